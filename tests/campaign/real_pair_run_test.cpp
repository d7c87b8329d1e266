// A propellant across two firings of one public motor: openMotor's O3100
// firing (../shared/real/openmotor-o3100, see its SOURCES.md; skipped when it
// is not around) and a second firing of the same motor simulated with a
// smaller throat and the first firing's own law. The law through the two
// Nakka points is the one their reports print, and the pooled law takes the
// two firings as one propellant.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "campaign/campaign_fixture.hpp"
#include "support/firing_simulator.hpp"
#include "support/motor_case.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

namespace fs = std::filesystem;

const fs::path kMotor =
    fs::path(PROPULSIGRAF_SOURCE_DIR) / ".." / "shared" / "real" / "openmotor-o3100";

std::string read_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The number after the last '=' of the first line starting with "   <key> = ".
double value_of(const std::string& report, const std::string& key) {
  for (const std::string& line : crlf_lines(report))
    if (line.rfind("   " + key + " = ", 0) == 0)
      return std::strtod(line.substr(line.rfind('=') + 1).c_str(), nullptr);
  ADD_FAILURE() << "no line " << key << " in\n" << report;
  return NAN;
}

TEST(CampaignRealPair, NakkaLawFromTheTwoReportsAndOnePooledLaw) {
  if (!fs::exists(kMotor / "223.csv")) GTEST_SKIP() << kMotor << " is not there";
  WorkDir dir;
  // The public firing, its record imported as written, its motor file read.
  MotorCase real;
  real.record_file = "223.csv";
  real.set(kOriginal, "'223.csv'").set(kTi, "0").set(kTf, "0").set(kFcor, "100.0");
  real.set(kM, "15.51").set(kW, "40").set(kDg, "0.034468").set(kPa, "101325");
  real.set(kMode, "2").set(kDe, "0.1016").set(kCaso, "'o3100'").set(kFcormin, "5");
  install_case(dir, "o3100", real);
  dir.write("o3100/entrada/223.csv", read_bytes(kMotor / "223.csv"));
  dir.write("o3100/entrada/motor.ric", read_bytes(kMotor / "motor.ric"));
  dir.write("o3100/entrada/propulsigraf_3p0_opcoes.txt",
            "registro_coluna_tempo = 1\r\nregistro_coluna_empuxo = 2\r\n"
            "ric_arquivo = 'motor.ric'\r\npropelente_ric = 1\r\n");
  RunOptions alone;
  alone.start_dir = dir.work() / "o3100";
  ASSERT_EQ(dir.run(alone).exit_code, 0);
  const std::string own = dir.read("o3100/resultados/o3100_queima.txt");

  // The same motor with a 29.2 mm throat, burning by the first firing's law,
  // its grain as dense as the nozzle model's flow made the first one
  // (massa_modelo over M), so that the same law holds for both.
  SimulatedFiring f;
  f.grain = {{{4, 0.12735585471170943, 0.04368808737617476, 0.20955041910083821, 0}}};
  f.density = 1650 * value_of(own, "massa_modelo_M");
  f.mode = 2;
  f.De = 0.1016;
  f.Dg = 0.0292;
  f.propellant = {0, true, 1.25, 3500, 8314.462618 / 23.67, 0};
  f.law = power_law(value_of(own, "a"), value_of(own, "n"));
  install_case(dir, "o3800", simulated_case(f, "o3800"));
  dir.write("o3800/entrada/propulsigraf_3p0_opcoes.txt",
            grain_options(f.grain.kinds[0],
                          "propelente_k = 1.25\r\npropelente_t0_k = 3500\r\n"
                          "propelente_massa_molar = 23.67\r\n"
                          "propelente_nome = 'MIT - Ocean Water'\r\n"));

  RunOptions o;
  o.args = {"o3100", "o3800"};
  o.timeout_seconds = 60;
  const RunResult r = dir.run(o);
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  const std::string report = dir.read("campanha/campanha_propelente.txt");
  const std::string second = dir.read("o3800/resultados/o3800_queima.txt");
  EXPECT_NE(report.find("grupo = nome do grupo = MIT - Ocean Water"), std::string::npos) << report;
  EXPECT_EQ(value_of(report, "ensaios"), 2);
  // The line through the two Nakka points the reports print.
  const double n_nakka = std::log(value_of(second, "r_nakka") / value_of(own, "r_nakka")) /
                         std::log(value_of(second, "p_nakka") / value_of(own, "p_nakka"));
  EXPECT_NEAR(value_of(report, "n_nakka"), n_nakka, 5e-7 * std::fabs(n_nakka));
  // Two firings: no jackknife, and a line saying why.
  EXPECT_NE(report.find("   u_n = incerteza padr\xE3o de n, jackknife por ensaio = -"),
            std::string::npos);
  EXPECT_NE(report.find("pede tr\xEAs ensaios ou mais"), std::string::npos);
  EXPECT_GT(value_of(report, "p_max"), value_of(own, "p_max"));
}

}  // namespace
}  // namespace pgtest
