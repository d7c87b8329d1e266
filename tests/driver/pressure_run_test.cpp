// Whole runs with a measured pressure record: the core files keep their bytes
// and the three pressure files follow them; a record refused when read ends
// the run before any file; one that cannot be aligned with the processed
// curve ends it after the core files, with none of the pressure files.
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
const std::vector<std::string> kPressureFiles = {
    "gnu/propulsigraf_3p0_pressao.gnu", "resultados/c01_pressao.csv", "resultados/c01_pressao.txt"};

// A logger's record of the synthetic burn (about 0.1 .. 0.52 s on the load-cell
// axis), 500 Hz on its own clock, which runs 0.25 s ahead; in bar, absolute.
std::string pressure_record() {
  std::string text = "tempo,pressao\r\n";
  for (int j = 0; j < 600; ++j) {
    const double t = 0.002 * j;  // logger time
    const double u = t - 0.25;   // load-cell time
    double p = 0.93;
    if (u > 0.1 && u < 0.52) p += 20 * std::min({1.0, (u - 0.1) / 0.05, (0.52 - u) / 0.02});
    char line[64];
    std::snprintf(line, sizeof line, "%.6f,%.6f\r\n", t, p);
    text += line;
  }
  return text;
}

TEST(PressureRun, CoreFilesKeepTheirBytesAndThePressureFilesFollow) {
  MotorCase c;
  c.set(kCharts, "1");
  WorkDir plain;
  c.install(plain);
  ASSERT_EQ(plain.run().exit_code, 0);

  WorkDir dir;
  c.install(dir);
  dir.write("entrada/pressao.csv", pressure_record());
  dir.write(kOptions, "pressao_arquivo = pressao.csv\r\n");
  const RunResult r = dir.run();
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  EXPECT_EQ(r.err, "");
  const auto files = dir.output_bytes();
  EXPECT_EQ(without(files, kPressureFiles), plain.output_bytes());
  for (const auto& name : kPressureFiles) EXPECT_TRUE(files.count(name)) << name;
  ASSERT_EQ(dir.plotter_calls().size(), 9u);  // the chart of the measured pressure is the last
  EXPECT_EQ(dir.plotter_calls().back().rfind("./gnu/propulsigraf_3p0_pressao.gnu", 0), 0u);

  // The CSV and the report agree: the offset found is the logger's lateness,
  // and the report counts the CSV's lines.
  std::vector<std::string> csv = crlf_lines(files.at("resultados/c01_pressao.csv"));
  if (!csv.empty() && csv.back().empty()) csv.pop_back();
  EXPECT_EQ(csv.front(), "t_s,p0_reconstruida_bar,p_medida_bar,diferenca_bar");
  const std::string report = files.at("resultados/c01_pressao.txt");
  EXPECT_NE(report.find(cp1252("   n = pontos da curva processada comparados = ") +
                        std::to_string(csv.size() - 1)),
            std::string::npos);
  const std::size_t at = report.find(cp1252("eixo do registro de empuxo (s) = "));
  ASSERT_NE(at, std::string::npos);
  const double offset = std::stod(report.substr(at + 33, 15));
  EXPECT_NEAR(offset, -0.25, 0.01);  // the logger's ramps are not quite the reconstruction's
}

TEST(PressureRun, RecordsRefusedWhenReadEndTheRunBeforeAnyFile) {
  struct Row {
    const char* name;
    std::string record;  // empty: no file
    std::string message;
    std::string options = "";  // beyond pressao_arquivo
  };
  const std::vector<Row> rows = {
      {"missing", "", "o arquivo do registro de pressão não existe"},
      {"letters", "0 1\r\n0.1 x2\r\n",
       "linha 2: o valor de pressão 'x2' não é um número (cada linha: tempo em s e pressão, "
       "separados por espaços, tabulações ou vírgula com ponto decimal, ou por ; com vírgula "
       "decimal)"},
      {"times that go back", "0 1\r\n0.2 1\r\n0.1 1\r\n",
       "linha 3: o tempo 0.1 s não é maior que o da amostra anterior (0.2 s, linha 2): os tempos "
       "devem crescer"},
      {"only a heading", "tempo pressao\r\n",
       "o registro de pressão não tem nenhuma amostra (tempo e pressão)"},
      {"a pressure that leaves the doubles once in bar", "1e-4 1e308\r\n1e-2 -1e300\r\n",
       "linha 1: o valor de pressão '1e308' MPa, convertido para bar, não é um número finito "
       "(fora da faixa)",
       "pressao_unidade = MPa\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WorkDir dir;
    MotorCase c;
    c.install(dir);
    if (!row.record.empty()) dir.write("entrada/pressao.txt", row.record);
    dir.write(kOptions, "pressao_arquivo = pressao.txt\n" + row.options);
    const RunResult r = dir.run();
    EXPECT_EQ(r.exit_code, 1) << describe(r);
    EXPECT_EQ(r.err, error_prefix("./entrada/pressao.txt") + row.message + "\n");
    EXPECT_EQ(dir.outputs(), std::vector<std::string>{});
  }
}

TEST(PressureRun, RecordsThatMissTheCurveEndTheRunAfterTheCoreFiles) {
  MotorCase c;
  c.set(kCharts, "1");
  WorkDir plain;
  c.install(plain);
  ASSERT_EQ(plain.run().exit_code, 0);
  const std::string span = "a curva processada vai de 0.101 s a 0.518 s";
  struct Row {
    const char* name;
    std::string record, options, message;
  };
  const std::vector<Row> rows = {
      {"too short at any offset", "0 1\n0.1 2\n0.15 1\n", "",
       "o registro de pressão dura 0.15 s e não cobre metade da curva processada (" + span +
           ") em nenhum atraso"},
      {"the given offset misses the curve", pressure_record(), "pressao_atraso_s = 10\n",
       "com pressao_atraso_s = 10 s, o registro de pressão cobre 0 % da curva processada (" + span +
           "); é preciso cobrir ao menos metade dela"},
      {"one sample inside the curve", "0 1\n0.3 5\n0.6 1\n", "pressao_atraso_s = 0\n",
       "só 1 amostra(s) do registro de pressão caem na curva processada (" + span +
           "); são precisas ao menos 3"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WorkDir dir;
    c.install(dir);
    dir.write("entrada/pressao.txt", row.record);
    dir.write(kOptions, "pressao_arquivo = pressao.txt\n" + row.options);
    const RunResult r = dir.run();
    EXPECT_EQ(r.exit_code, 1) << describe(r);
    EXPECT_EQ(r.err, error_prefix("./entrada/pressao.txt") + row.message + "\n");
    EXPECT_EQ(dir.output_bytes(), plain.output_bytes());
  }
}

}  // namespace
}  // namespace pgtest
