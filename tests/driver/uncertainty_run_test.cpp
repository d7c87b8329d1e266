// Whole runs with the incerteza_* keys: the uncertainty report is added and
// every other file and the console keep their bytes; the same inputs give the
// same report; refused keys end the run before any file is written, naming
// the options file and the line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "support/motor_case.hpp"
#include "support/report_figures.hpp"
#include "support/run_outputs.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

// Relative to the WorkDir root. The run reports this path with "./" in front, and the warning
// expected in AbsentSourcesAndWarnings spells it out in full, so the two must change together.
const std::string kOptions = "entrada/propulsigraf_3p0_opcoes.txt";
const std::string kReport = "resultados/c01_incerteza.txt";

// The value after the last '=' of the line that starts with "   <name> = ".
std::string value_of(const std::string& bytes, const std::string& name) {
  // The text keeps the space after '=', which is why the expectations below read " E" or " 50".
  // For an absent line the fallback carries the name, so a failed comparison shows which figure
  // was missing.
  return figure_field(bytes, name).value_or("(no line " + name + ")");
}

bool has_line(const std::string& bytes, const std::string& name) {
  // Tests for the fallback of value_of at position 0. A value from the report starts with a space,
  // so it cannot be mistaken for it.
  return value_of(bytes, name).rfind("(no line", 0) != 0;
}

TEST(UncertaintyRun, AddsTheReportAndLeavesEveryOtherFileAndTheConsole) {
  MotorCase c;
  c.set(kCharts, "1");
  WorkDir plain;
  c.install(plain);
  // certificacao is on here too, so both runs write the certification report and the incerteza_*
  // keys are the only difference between them.
  plain.write(kOptions, "certificacao = 1\r\n");
  const RunResult p = plain.run();
  ASSERT_EQ(p.exit_code, 0) << describe(p);

  const std::string options =
      "certificacao = 1\r\nincerteza_celula_pct = 0.5\r\nincerteza_zero_n = 0.2\r\n"
      "incerteza_massa_kg = 0.001\r\nincerteza_dg_mm = 0.05\r\nincerteza_de_mm = 0.1\r\n"
      "incerteza_relogio_ppm = 50\r\nincerteza_monte_carlo = 50\r\n";
  std::string first;
  // Each pass uses a fresh directory, so the second report cannot be a leftover of the first. Pass
  // 0 stores its report, pass 1 compares with it.
  for (int run = 0; run < 2; ++run) {
    WorkDir dir;
    c.install(dir);
    dir.write(kOptions, options);
    const RunResult r = dir.run();
    ASSERT_EQ(r.exit_code, 0) << describe(r);
    EXPECT_EQ(r.out, p.out);
    EXPECT_EQ(r.err, "");
    std::map<std::string, std::string> files = dir.output_bytes();
    ASSERT_TRUE(files.count(kReport));
    const std::string report = files[kReport];
    // With the one new file taken out, the map must equal the plain run's exactly, which catches
    // extra and missing files as well as changed bytes.
    files.erase(kReport);
    EXPECT_EQ(files, plain.output_bytes());
    EXPECT_EQ(dir.plotter_calls(), plain.plotter_calls());
    if (run == 1) {
      EXPECT_EQ(report, first) << "the Monte Carlo series starts from a fixed seed";
      break;
    }
    first = report;
  }

  // The figures are report A's and the certification report's, to the digit.
  const std::string a = plain.read("resultados/c01_saida_A.txt");
  const std::string cert = plain.read("resultados/c01_certificacao.txt");
  EXPECT_EQ(value_of(first, "It"), value_of(cert, "It"));
  EXPECT_EQ(value_of(first, "Fmax"), value_of(cert, "Fmax"));
  EXPECT_EQ(value_of(first, "I5"), value_of(cert, "I5"));
  EXPECT_EQ(value_of(first, "Fmed"), value_of(cert, "Fmed"));
  // Report A is searched in Windows-1252 bytes, so the accented label has to be converted first.
  // The leading space kept by value_of completes the "= " before the number.
  EXPECT_NE(a.find(cp1252("pmax = pressão máxima (Bar) =") + value_of(first, "pmax")),
            std::string::npos);
  // Every figure with its uncertainties and the whole budget; the class lines.
  for (const char* f :
       {"It", "Fmed", "tq", "Is", "Fmax", "pmax", "pmed", "t5i", "t5f", "tq5", "I5", "Fmed5"}) {
    const std::string n = f;
    // Ten lines for each of twelve figures. A source that is given has its line even where it
    // cannot move the figure, such as the mass on It.
    for (const std::string& line : {"u_" + n, "U_" + n, "u_" + n + "_mc", "u_" + n + "_celula",
                                    "u_" + n + "_zero", "u_" + n + "_ruido", "u_" + n + "_relogio",
                                    "u_" + n + "_massa", "u_" + n + "_dg", "u_" + n + "_de"})
      EXPECT_TRUE(has_line(first, line)) << line;
    const double U = std::strtod(value_of(first, "U_" + n).c_str(), nullptr);
    // The expanded uncertainty is twice the standard one. The tolerance is relative, so a U of 0.4
    // allows 4e-7, and a U of 0 requires u to be exactly 0.
    EXPECT_NEAR(U, 2 * std::strtod(value_of(first, "u_" + n).c_str(), nullptr), 1e-6 * U) << n;
  }
  // The report covers the motor's own class, E, and its neighbours on either side, D and F.
  EXPECT_TRUE(has_line(first, "p_classe_F"));
  EXPECT_TRUE(has_line(first, "p_classe_D"));
  EXPECT_TRUE(has_line(first, "p_classe_E"));
  EXPECT_EQ(value_of(first, "classe"), " E");
  EXPECT_EQ(value_of(first, "p_letra"), value_of(first, "p_classe_E"));
  EXPECT_EQ(value_of(first, "n_mc"), " 50");
}

// An absent source adds no budget line; a key without effect is a warning;
// too few idle samples leave the noise out, with a warning.
TEST(UncertaintyRun, AbsentSourcesAndWarnings) {
  {
    WorkDir dir;
    MotorCase c;
    c.set(kMode, "0");
    c.install(dir);
    dir.write(kOptions, "incerteza_celula_pct = 1\r\nincerteza_de_mm = 0.1\r\n");
    const RunResult r = dir.run();
    ASSERT_EQ(r.exit_code, 0) << describe(r);
    EXPECT_EQ(r.err,
              "AVISO: arquivo ./entrada/propulsigraf_3p0_opcoes.txt: linha 2: a chave "
              "incerteza_de_mm só tem efeito no modo de expansão 2\n");
    const std::string report = dir.read(kReport);
    EXPECT_TRUE(has_line(report, "u_It_celula"));
    EXPECT_TRUE(has_line(report, "u_It_ruido"));
    // The zero and mass keys are not given, the exit diameter is ignored in mode 0, no Monte Carlo
    // was asked for, and t5i needs certificacao. The noise line above needs no key, as it comes
    // from the record.
    for (const char* absent : {"u_It_zero", "u_It_massa", "u_It_de", "u_It_mc", "t5i"})
      EXPECT_FALSE(has_line(report, absent)) << absent;
  }
  {
    WorkDir dir;
    MotorCase c;
    // 8 idle samples, an ignition peak of 80 N, a burn at 60 N.
    c.record.clear();
    for (int k = 0; k < 400; ++k) {
      // Samples 0 to 7 alternate between 0.1 and -0.1 N, 8 to 11 climb 20, 40, 60, 80 N, 12 to 299
      // hold 60 N, and the rest are 0.
      const double F = k < 8 ? (k % 2 ? -0.1 : 0.1) : k < 12 ? 20 * (k - 7) : k < 300 ? 60 : 0;
      c.record.push_back(std::to_string(k * 0.001) + " " + std::to_string(F));
    }
    c.install(dir);
    // The value 0 asks for no draws, yet giving the key is enough to have the report written.
    dir.write(kOptions, "incerteza_monte_carlo = 0\r\n");
    const RunResult r = dir.run();
    ASSERT_EQ(r.exit_code, 0) << describe(r);
    EXPECT_NE(r.err.find("AVISO: incerteza: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("menos de 10"), std::string::npos) << r.err;
    const std::string report = dir.read(kReport);
    EXPECT_FALSE(has_line(report, "u_It_ruido"));
    // The count is still reported when the noise is left out.
    EXPECT_EQ(value_of(report, "n_parado"), " 8");
    // About 60 N over 0.29 s gives some 17.5 N s, class D (10 to 20), so E appears here as the
    // class above.
    EXPECT_TRUE(has_line(report, "p_classe_E"));
  }
}

TEST(UncertaintyRun, RefusedKeysEndTheRunBeforeAnyFileIsWritten) {
  // Line numbers count from 1 and include comment lines, as the "! ok" row shows. The limits of a
  // tenth depend on the mass and diameters of the default MotorCase, so changing those can make a
  // row acceptable. When two keys together exceed a limit, the later line is named.
  const std::vector<RefusedOptions> rows = {
      {"incerteza_celula_pct = -0.5\r\n",
       "linha 1: incerteza_celula_pct = '-0.5': deve ser maior ou igual a 0\n"},
      {"incerteza_celula_pct = 12\r\n",
       "linha 1: incerteza_celula_pct = '12': deve ser no máximo 10 (%)\n"},
      {"! ok\r\nincerteza_zero_n = um\r\n",
       "linha 2: incerteza_zero_n = 'um': deve ser um número real (ponto decimal; expoente com E "
       "ou D)\n"},
      {"incerteza_relogio_ppm = 2e5\r\n",
       "linha 1: incerteza_relogio_ppm = '2e5': deve ser no máximo 100000 (10 %)\n"},
      {"incerteza_monte_carlo = 1.5\r\n",
       "linha 1: incerteza_monte_carlo = '1.5': deve ser um número inteiro\n"},
      {"incerteza_monte_carlo = 1\r\n",
       "linha 1: incerteza_monte_carlo = '1': deve ser 0 ou de 2 a 1000000\n"},
      {"incerteza_zero = 1\r\n",
       "linha 1: chave desconhecida 'incerteza_zero' (seria 'incerteza_zero_n'?)\n"},
      {"incerteza_dg_mm = 0.05\r\nincerteza_massa_kg = 0.0025\r\n",
       "linha 2: incerteza_massa_kg deve ser no máximo um décimo de M (item 5 do caso)\n"},
      {"incerteza_dg_mm = 0.7\r\n",
       "linha 1: incerteza_dg_mm deve ser no máximo um décimo de Dg (item 11 do caso, em mm)\n"},
      {"incerteza_de_mm = 1\r\n",
       "linha 1: no modo 2, incerteza_dg_mm + incerteza_de_mm deve ser no máximo um décimo de De "
       "- Dg (itens 14 e 11 do caso, em mm)\n"},
      {"incerteza_dg_mm = 0.5\r\nincerteza_de_mm = 0.5\r\n",
       "linha 2: no modo 2, incerteza_dg_mm + incerteza_de_mm deve ser no máximo um décimo de De "
       "- Dg (itens 14 e 11 do caso, em mm)\n"},
      {"incerteza_massa_kg = 0.001\r\nincerteza_massa_kg = 0.001\r\n",
       "linha 2: a chave incerteza_massa_kg se repete (já foi dada na linha 1)\n"},
  };
  for (const RefusedOptions& row : rows) expect_options_refused(row);
}

}  // namespace
}  // namespace pgtest
