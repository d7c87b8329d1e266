// Whole runs with the record import (registro_* keys): the core files are
// those of a plain run on the imported record, byte for byte, and the
// import's two files follow every other; a record or a key refused ends the
// run before any file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "support/motor_case.hpp"
#include "support/run_outputs.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

const std::string kOptions = "entrada/propulsigraf_3p0_opcoes.txt";
const std::string kImported = "resultados/c01_registro_importado.txt";
const std::string kReport = "resultados/c01_importacao.txt";

// The synthetic burn as a logger writes it: a heading, a record tag, ms since
// power-on with uneven steps and repeated stamps, grams with an offset of
// 35 g, and one wild reading.
std::string logger_file() {
  std::string text = "STARTING NEW RUN\r\ntag,grams,millis\r\n";
  const std::vector<std::string> lines = synthetic_record(800, 1000);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    double t = 0, F = 0;
    std::sscanf(lines[i].c_str(), "%lf %lf", &t, &F);
    const double ms = 73000 + 1000 * t + (i % 3 == 1 ? 0.4 : 0);
    const double grams = i == 300 ? 90000 : F / 9.80665 * 1000 + 35;
    char line[80];
    std::snprintf(line, sizeof line, "d,%.3f,%.1f\r\n", grams, ms);
    text += line;
    if (i % 97 == 5) text += line;  // the same stamp twice
  }
  return text;
}

const std::string kLoggerOptions =
    "registro_coluna_empuxo = 2\r\nregistro_coluna_tempo = 3\r\nregistro_unidade_tempo = ms\r\n"
    "registro_unidade_empuxo = g\r\nregistro_tara = inicio\r\nregistro_picos = mediana\r\n"
    "registro_filtro_hz = 150\r\n";

TEST(RecordImportRun, CoreFilesAreThoseOfAPlainRunOnTheImportedRecord) {
  MotorCase c;
  c.set(kCharts, "1");
  WorkDir dir;
  c.install(dir);
  dir.write("entrada/motor.txt", logger_file());
  dir.write(kOptions, kLoggerOptions + "certificacao = 1\r\n");
  const RunResult r = dir.run();
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  EXPECT_EQ(r.err, "");
  const auto files = dir.output_bytes();
  ASSERT_TRUE(files.count(kImported) && files.count(kReport));

  // The imported record, put in place of the logger's file without the
  // registro_* keys, gives every core file byte for byte.
  WorkDir plain;
  c.install(plain);
  plain.write("entrada/motor.txt", files.at(kImported));
  plain.write(kOptions, "certificacao = 1\r\n");
  const RunResult p = plain.run();
  ASSERT_EQ(p.exit_code, 0) << describe(p);
  EXPECT_TRUE(without(files, {kImported, kReport}) == plain.output_bytes());
  // The import's files come after every other one: the certification
  // report is written before them (the plotter was called as in the plain run).
  EXPECT_EQ(dir.plotter_calls(), plain.plotter_calls());

  // The imported record: the grid from the first stamp at w, thrust in N.
  const std::vector<std::string> lines = crlf_lines(files.at(kImported));
  EXPECT_EQ(lines.front().substr(0, 2), "0 ");
  EXPECT_EQ(lines[1].substr(0, 6), "0.001 ");
  EXPECT_EQ(lines.size(), 800u);
  const std::string report = files.at(kReport);
  for (const char* figure :
       {"   cabecalho = linhas puladas antes da primeira amostra = 2 (as que não são amostras)",
        "   coluna do empuxo = coluna do empuxo (contada de 1) = 2",
        "   repetidos = amostras de tempo repetido, tomadas pela média com a anterior = 9",
        "   picos = amostras isoladas trocadas pela mediana das vizinhas = 1",
        "   pontos = amostras na grade de passo 1/w (antes de nmax) = 800"})
    EXPECT_NE(report.find(cp1252(figure)), std::string::npos) << figure;
  // The offset of 35 g is the start tare.
  const std::size_t at = report.find(cp1252("nível em repouso antes da ignição (N) = "));
  ASSERT_NE(at, std::string::npos);
  EXPECT_NEAR(std::stod(report.substr(at + 41, 15)), 0.035 * 9.80665, 0.01);
}

TEST(RecordImportRun, NmaxLimitsTheImportedSamples) {
  MotorCase c;
  c.set(kNmax, "600");
  WorkDir dir;
  c.install(dir);
  // The plain record's times are not read: the samples are at w, as plain.
  dir.write(kOptions, "registro_coluna_tempo = 0\r\n");
  ASSERT_EQ(dir.run().exit_code, 0);
  EXPECT_EQ(crlf_lines(dir.read(kImported)).size(), 600u);
  WorkDir plain;
  c.install(plain);
  ASSERT_EQ(plain.run().exit_code, 0);
  EXPECT_TRUE(without(dir.output_bytes(), {kImported, kReport}) == plain.output_bytes());
}

TEST(RecordImportRun, RefusalsEndTheRunBeforeAnyFile) {
  struct Row {
    const char* name;
    std::string record, options, file, message;
  };
  const std::string opts = "./entrada/propulsigraf_3p0_opcoes.txt";
  const std::string rec = "./entrada/motor.txt";
  const std::vector<Row> rows = {
      {"a field that is not a number", "0;1\r\n0,001;1.5\r\n", "registro_tara = nenhuma\r\n", rec,
       "linha 2: o empuxo '1.5' (coluna 2) não é um número: a marca decimal do arquivo é a "
       "vírgula (registro_decimal)"},
      {"fewer fields than the columns", "1 2 3\r\n4 5\r\n", "registro_coluna_empuxo = 3\r\n", rec,
       "linha 2: a linha tem 2 campo(s), mas a coluna 3 é lida (separador: espaços, tabulações ou "
       "vírgula)"},
      {"a time that goes back", "0 1\r\n0.002 1\r\n0.001 1\r\n", "registro_tara = nenhuma\r\n", rec,
       "linha 3: o tempo 0.001 s é menor que o da amostra anterior (0.002 s, linha 2): os tempos "
       "não podem voltar"},
      {"infinity", "0 1\r\n0.001 -inf\r\n", "registro_tara = nenhuma\r\n", rec,
       "linha 2: o empuxo '-inf' (coluna 2) não é um número finito (NaN e infinito não são "
       "aceitos)"},
      {"no file", "", "registro_tara = nenhuma\r\n", rec, "o arquivo do registro não existe"},
      {"a unit not in the list", "", "registro_unidade_empuxo = lb\r\n", opts,
       "linha 1: registro_unidade_empuxo = 'lb': deve ser um destes: N, kN, kgf, kg, gf, g, lbf, "
       "V, mV"},
      {"a separator not in the list", "", "registro_separador = espaco\r\n", opts,
       "linha 1: registro_separador = 'espaco': deve ser um destes: auto, virgula, "
       "ponto_e_virgula, tab, brancos"},
      {"volts without a calibration", "", "registro_unidade_empuxo = V\r\n", opts,
       "linha 1: leituras em volts pedem a calibração da célula de carga (a calibração é linear, "
       "com celula_fator_n_por_v e celula_zero_v, ou a da folha de dados da célula, com "
       "celula_capacidade_kgf, celula_sensibilidade_mv_v, celula_excitacao_v e, se houver, "
       "amplificador_ganho)"},
      {"an incomplete calibration", "",
       "registro_unidade_empuxo = mV\r\ncelula_capacidade_kgf = 50\r\ncelula_excitacao_v = 10\r\n",
       opts,
       "linha 2: a calibração da chave celula_capacidade_kgf está incompleta: falta "
       "celula_sensibilidade_mv_v (a calibração é linear, com celula_fator_n_por_v e "
       "celula_zero_v, ou a da folha de dados da célula, com celula_capacidade_kgf, "
       "celula_sensibilidade_mv_v, celula_excitacao_v e, se houver, amplificador_ganho)"},
      {"a mixed calibration", "",
       "registro_unidade_empuxo = V\r\ncelula_fator_n_por_v = 100\r\ncelula_zero_v = 0\r\n"
       "amplificador_ganho = 10\r\n",
       opts,
       "linha 4: a chave amplificador_ganho mistura as duas formas de calibração (a calibração é "
       "linear, com celula_fator_n_por_v e celula_zero_v, ou a da folha de dados da célula, com "
       "celula_capacidade_kgf, celula_sensibilidade_mv_v, celula_excitacao_v e, se houver, "
       "amplificador_ganho)"},
      {"a filter frequency too high", "", "registro_filtro_hz = 500\r\n", opts,
       "linha 1: a frequência de corte do filtro deve ser menor que a metade da frequência de "
       "aquisição w (item 6 do caso: 1000 Hz)"},
      {"a decimal comma with the comma separator", "",
       "registro_separador = virgula\r\nregistro_decimal = virgula\r\n", opts,
       "linha 2: registro_decimal = virgula pede um separador que não seja a vírgula "
       "(registro_separador = ponto_e_virgula, tab ou brancos)"},
      {"too few idle samples", "", "\r\nregistro_tara = inicio\r\ntara_ate_s = 0.002\r\n", opts,
       "linha 2: registro_tara = inicio: só 3 amostra(s) em repouso antes da ignição no registro "
       "(são precisas ao menos 5); dê tara_ate_s, o tempo (no relógio do registro) em que termina "
       "a parte em repouso antes da ignição"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WorkDir dir;
    MotorCase c;
    c.install(dir);
    if (row.message == "o arquivo do registro não existe") dir.remove("entrada/motor.txt");
    if (!row.record.empty()) dir.write("entrada/motor.txt", row.record);
    dir.write(kOptions, row.options);
    const RunResult r = dir.run();
    EXPECT_EQ(r.exit_code, 1) << describe(r);
    EXPECT_EQ(r.err, error_prefix(row.file) + row.message + "\n");
    EXPECT_EQ(dir.outputs(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace pgtest
