// Whole runs with an options file: one that switches nothing on leaves the
// plain run's files and console byte for byte; a refused one ends the run
// before any file is written, naming the options file and the line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/motor_case.hpp"
#include "support/run_outputs.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

const std::string kOptions = "entrada/propulsigraf_3p0_opcoes.txt";

// Holds copies of the outputs, so they outlive the working directory that plain_run creates.
struct Plain {
  std::map<std::string, std::string> files;
  RunResult result;
};

// Does not check the exit code itself; the caller asserts it before using the files as a
// reference.
Plain plain_run(const MotorCase& c) {
  WorkDir dir;
  c.install(dir);
  Plain p;
  p.result = dir.run();
  p.files = dir.output_bytes();
  return p;
}

// Each row repeats the plain run's case with an options file added, so the row's text is the only
// difference. Charts are on to cover the plotter calls as well.
TEST(OptionsRun, OptionsThatSwitchNothingOnLeaveThePlainRunsFilesAndConsole) {
  MotorCase c;
  c.set(kCharts, "1");
  const Plain plain = plain_run(c);
  ASSERT_EQ(plain.result.exit_code, 0) << describe(plain.result);

  struct Row {
    const char* name;
    std::string options;
    std::string err;  // standard error of the run
  };
  const std::vector<Row> rows = {
      {"comments and blank lines only", "! opções\r\n\r\n   ! nada ligado\r\n", ""},
      {"empty file", "", ""},
      {"every switch at 0", "certificacao = 0\neng = 0\nrse = 0\ncsv = 0\ngrafico_resumo = 0\n",
       ""},
      {"a key without effect: a warning on standard error only", "pressao_unidade = psi\n",
       "AVISO: arquivo ./entrada/propulsigraf_3p0_opcoes.txt: linha 1: a chave pressao_unidade "
       "não tem efeito sem pressao_arquivo\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WorkDir dir;
    c.install(dir);
    dir.write(kOptions, row.options);
    const RunResult r = dir.run();
    EXPECT_EQ(r.exit_code, 0) << describe(r);
    EXPECT_EQ(r.out, plain.result.out);
    // Compared whole, so the first three rows also prove that no warning is given, while the last
    // must give its warning and nothing more.
    EXPECT_EQ(r.err, row.err);
    EXPECT_EQ(dir.output_bytes(), plain.files);
    // The file comparison alone would not show an extra plotter call, so the calls are counted
    // too.
    EXPECT_EQ(dir.plotter_calls().size(), 8u);
  }
}

TEST(OptionsRun, RefusedOptionsEndTheRunBeforeAnyFileIsWritten) {
  const std::vector<RefusedOptions> rows = {
      {"! ok\r\ngrafico_resumoo = 1\r\n",
       "linha 2: chave desconhecida 'grafico_resumoo' (seria 'grafico_resumo'?)\n"},
      {"eng = 1\r\n", "linha 1: eng = 1 pede também a chave motor_diametro_mm\n"},
      {"csv = sim\n", "linha 1: csv = 'sim': deve ser 0 ou 1\n"},
      {"certificacao = 0\r\n= 1\r\n",
       "linha 2: falta a chave antes do sinal = (cada linha é chave = valor)\n"},
      {"eng_pontos_max = +-0\n", "linha 1: eng_pontos_max = '+-0': deve ser um número inteiro\n"},
      {"motor_nome = 'G80\n", "linha 1: apóstrofo sem fechamento no valor de motor_nome\n"},
      {"press\xE3o = 1\r\n",
       "linha 1: chave inválida 'pressão': só letras minúsculas sem acento, algarismos e _\n"},
      {"motor_massa_total_kg = 0.001\n",
       "linha 1: motor_massa_total_kg é a massa do motor carregado e não pode ser menor que a "
       "massa de propelente M (item 5 do caso)\n"},
  };
  for (const RefusedOptions& row : rows) expect_options_refused(row);
}

}  // namespace
}  // namespace pgtest
