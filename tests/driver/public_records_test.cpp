// Runs on the public static-fire data beside the project (../shared/real, see
// its SOURCES.md), read there at test time; skipped when it is not around.
// Certified motor files are turned into a load-cell record as a user would
// (linear interpolation at 1 kHz between their points); the certification
// report must agree with the published figures, and the motor files written
// for real records must follow their readers' rules.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "inputs/ric_file.hpp"
#include "support/motor_case.hpp"
#include "support/motor_file_rules.hpp"
#include "support/report_figures.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

namespace fs = std::filesystem;

const fs::path kReal = fs::path(PROPULSIGRAF_SOURCE_DIR) / ".." / "shared" / "real";

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct EngFile {
  std::string name;  // first header field
  double M = 0;      // kg
  std::vector<std::pair<double, double>> points;
};

EngFile read_eng(const fs::path& p) {
  EngFile e;
  std::istringstream in(read_file(p));
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    std::istringstream fields(line);
    if (e.name.empty()) {
      std::string dia, len, delays, total;
      fields >> e.name >> dia >> len >> delays >> e.M >> total;
      continue;
    }
    double t = 0, f = 0;
    if (fields >> t >> f) e.points.push_back({t, f});
  }
  return e;
}

double trapezoid_from_origin(const std::vector<std::pair<double, double>>& p) {
  double I = 0, t = 0, f = 0;
  for (auto [tt, ff] : p) {
    I += (tt - t) * (f + ff) / 2;
    t = tt;
    f = ff;
  }
  return I;
}

// The record lines of the file's curve from (0, 0) at 1 kHz, with 50 ms of
// zero thrust before and after.
std::vector<std::string> record_of(const EngFile& e) {
  std::vector<std::pair<double, double>> p = e.points;
  if (p.front().first > 0) p.insert(p.begin(), {0.0, 0.0});
  std::vector<std::string> lines;
  int k = 0;
  auto add = [&](double f) { lines.push_back(number_text(k++ / 1000.0) + " " + number_text(f)); };
  for (int i = 0; i < 50; ++i) add(0);
  const int n = static_cast<int>(std::ceil(p.back().first * 1000));
  std::size_t j = 0;
  for (int i = 0; i <= n; ++i) {
    const double t = i / 1000.0;
    while (j + 1 < p.size() && p[j + 1].first < t) ++j;
    double f = 0;
    if (j + 1 < p.size()) {
      const auto [ta, fa] = p[j];
      const auto [tb, fb] = p[j + 1];
      f = fa + (fb - fa) * (t - ta) / (tb - ta);
    }
    add(std::max(f, 0.0));
  }
  for (int i = 0; i < 50; ++i) add(0);
  return lines;
}

// A case for a record of peak `Fmax` N: a throat for about 50 bar, optimal expansion.
MotorCase case_for(std::vector<std::string> record, double M, int w, double Fmax) {
  MotorCase c;
  c.record = std::move(record);
  c.set(kM, number_text(M));
  c.set(kW, std::to_string(w));
  c.set(kDg, number_text(std::sqrt(4 * Fmax / (3.14159 * 1.4 * 5e6))));
  c.set(kMode, "1");
  return c;
}

double figure(const std::string& report, const std::string& name) {
  if (figure_field(report, name)) return figure_number(report, name);
  ADD_FAILURE() << "no figure " << name;
  return 0;
}

std::string designation(const std::string& report) {
  for (const std::string& line : crlf_lines(report))
    if (line.rfind("   classe5 = ", 0) == 0) return line.substr(line.rfind("= ") + 2);
  return "";
}

const std::string kMotorOptions =
    "certificacao = 1\neng = 1\nrse = 1\ncsv = 1\nmotor_diametro_mm = 29\n"
    "motor_comprimento_mm = 124\nmotor_massa_total_kg = 20\n";

TEST(PublicRecords, CertifiedMotorsGiveTheirPublishedFigures) {
  if (!fs::exists(kReal / "openrocket-eng")) GTEST_SKIP() << kReal << " is not there";
  struct Row {
    const char* file;
    std::string letter;
    double It, Fmed5, tq5;  // published (0: not checked)
  };
  const std::vector<Row> rows = {
      {"AeroTech_G80.eng", "G", 133.24, 77.99, 1.707},
      {"Estes_A8.eng", "A", 0, 0, 0},
      {"Estes_B4.eng", "B", 0, 0, 0},
      {"Cesaroni_M1670.eng", "M", 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    const EngFile e = read_eng(kReal / "openrocket-eng" / row.file);
    ASSERT_GT(e.points.size(), 5u);
    double Fmax = 0;
    for (auto [t, f] : e.points) Fmax = std::max(Fmax, f);
    WorkDir dir;
    case_for(record_of(e), e.M, 1000, Fmax).install(dir);
    dir.write("entrada/propulsigraf_3p0_opcoes.txt", "certificacao = 1\n");
    const RunResult r = dir.run();
    ASSERT_EQ(r.exit_code, 0) << describe(r);
    const std::string report = dir.read("resultados/c01_certificacao.txt");
    const double It = figure(report, "It"), I5 = figure(report, "I5");
    const double Fmed5 = figure(report, "Fmed5"), tq5 = figure(report, "tq5");
    const std::string classe5 = designation(report);
    const double points = trapezoid_from_origin(e.points);
    std::cout << "[figures] " << row.file << ": It " << It << " I5 " << I5 << " Fmed5 " << Fmed5
              << " tq5 " << tq5 << " classe5 " << classe5 << "; points' impulse " << points << "\n";
    EXPECT_EQ(classe5.substr(0, classe5.find_first_of("0123456789")), row.letter);
    EXPECT_NEAR(It, points, 0.01 * points);
    if (row.It > 0) {
      EXPECT_NEAR(It, row.It, 0.01 * row.It);
      EXPECT_NEAR(I5, row.It, 0.01 * row.It);
      EXPECT_NEAR(Fmed5, row.Fmed5, 0.01 * row.Fmed5);
      EXPECT_NEAR(tq5, row.tq5, 0.01 * row.tq5);
    }
  }
}

// Real records as a user turns them into load-cell records.
std::vector<std::string> hanaro_record() {
  std::istringstream in(read_file(kReal / "hanaro-sft" / "KNSB_250220_thrust.csv"));
  std::string line;
  std::getline(in, line);  // heading
  std::vector<std::string> out;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    line[line.find(',')] = ' ';
    out.push_back(line);
  }
  return out;
}

std::vector<std::string> olemiss_record() {
  // Pounds-force at 2000 Hz, with the tare (the mean of the first 1000
  // samples, before ignition) taken off.
  std::istringstream in(read_file(kReal / "olemiss-srm" / "Force_Test2.csv"));
  std::vector<double> lbf;
  std::string line;
  while (std::getline(in, line)) lbf.push_back(std::stod(line));
  double tare = 0;
  for (int i = 0; i < 1000; ++i) tare += lbf[i] / 1000;
  std::vector<std::string> out;
  for (std::size_t i = 0; i < lbf.size(); ++i)
    out.push_back(number_text(i / 2000.0) + " " + number_text((lbf[i] - tare) * 4.4482216152605));
  return out;
}

TEST(PublicRecords, MotorFilesOfRealRecordsFollowTheRules) {
  if (!fs::exists(kReal / "hanaro-sft")) GTEST_SKIP() << kReal << " is not there";
  struct Row {
    const char* name;
    std::vector<std::string> record;
    double M;
    int w;
  };
  const std::vector<Row> rows = {
      {"hanaro KNSB 250220", hanaro_record(), 4.9963, 100},
      {"olemiss L1420R test 2", olemiss_record(), 2.56, 2000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    double Fmax = 0;
    for (const std::string& l : row.record) Fmax = std::max(Fmax, std::stod(l.substr(l.find(' '))));
    WorkDir dir;
    case_for(row.record, row.M, row.w, Fmax).install(dir);
    dir.write("entrada/propulsigraf_3p0_opcoes.txt", kMotorOptions);
    const RunResult r = dir.run();
    ASSERT_EQ(r.exit_code, 0) << describe(r);
    const std::string classe5 = designation(dir.read("resultados/c01_certificacao.txt"));
    MotorFileExpect e{"c01", classe5, "c01", "29 124 P " + number_text(row.M) + " 20",
                      29,    124,     row.M, 20};
    const MotorImpulses got = expect_motor_files_follow_rules(dir, e);
    std::cout << "[figures] " << row.name << ": classe5 " << classe5 << " It(A) "
              << report_a_impulse(dir, "c01") << " eng " << got.eng << " (" << got.eng_points
              << " points) rse " << got.rse << " csv " << got.csv << " (" << got.csv_points
              << " points)\n";
  }
}

}  // namespace
}  // namespace pgtest

namespace pgtest {
namespace {

// HANARO's firing as the case gives it (optimal expansion, 20 mm throat, sea
// level), and its grain of 5 BATES segments 90/30/104.5 mm as the grao_* keys.
MotorCase hanaro_case() {
  MotorCase c = case_for(hanaro_record(), 4.9963, 100, 1);
  c.set(kDg, "0.020");
  c.set(kPa, "101325");
  return c;
}
const std::string kHanaroGrain =
    "grao_segmentos = 5\ngrao_diametro_externo_mm = 90\ngrao_diametro_interno_mm = 30\n"
    "grao_comprimento_mm = 104.5\ngrao_faces_inibidas = 0\n";

// The burn rate of HANARO's firing from its thrust alone: 5 BATES segments
// 90/30/104.5 mm, optimal expansion, absolute pressure, the default band. The
// team's measured-pressure methods give 8.4 to 8.8 mm/s at 4 MPa.
TEST(PublicRecords, HanaroBurnRateAtFourMegapascalsIsTheMeasuredOnes) {
  if (!fs::exists(kReal / "hanaro-sft")) GTEST_SKIP() << kReal << " is not there";
  const MotorCase c = hanaro_case();
  WorkDir dir;
  c.install(dir);
  dir.write("entrada/propulsigraf_3p0_opcoes.txt", kHanaroGrain);
  const RunResult r = dir.run();
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  const std::string report = dir.read("resultados/c01_queima.txt");
  const double a = figure(report, "a"), n = figure(report, "n");
  const double at_4 = a * std::pow(4.0, n);
  std::cout << "[figures] hanaro burn rate: a " << a << " n " << n << " r(4 MPa) " << at_4
            << " r_c " << figure(report, "r_c") << " at p_c " << figure(report, "p_c")
            << " massa_modelo_M " << figure(report, "massa_modelo_M") << "\n";
  EXPECT_GE(at_4, 8.2);
  EXPECT_LE(at_4, 9.0);
}

// The same firing with its motor described in an openMotor motor file: the
// same files, byte for byte, as the grain's keys with the file's density.
TEST(PublicRecords, HanaroFromItsMotorFileGivesTheKeysBurnRate) {
  if (!fs::exists(kReal / "hanaro-sft")) GTEST_SKIP() << kReal << " is not there";
  const MotorCase c = hanaro_case();
  WorkDir keys;
  c.install(keys);
  keys.write("entrada/propulsigraf_3p0_opcoes.txt", kHanaroGrain + "grao_densidade_kg_m3 = 1691\n");
  ASSERT_EQ(keys.run().exit_code, 0);

  std::string ric = "data:\n  config: {ambPressure: 101325.0}\n  grains:\n";
  for (int i = 0; i < 5; ++i)
    ric +=
        "  - properties: {coreDiameter: 0.03, diameter: 0.09, inhibitedEnds: Neither, length: "
        "0.1045}\n    type: BATES\n";
  ric +=
      "  nozzle: {exit: 0.05, throat: 0.02, efficiency: 0.95}\n  propellant:\n    density: "
      "1691.0\n    name: KNSB\n    tabs:\n    - {a: 1.0e-05, k: 1.13, m: 39.9, maxPressure: "
      "10000000.0, minPressure: 0.0, n: 0.42, t: 1600.0}\n"
      "type: !!python/object/apply:builtins.getattr [!!python/name:uilib.fileIO.fileTypes '', "
      "MOTOR]\nversion: !!python/tuple [0, 5, 0]\n";
  WorkDir dir;
  c.install(dir);
  dir.write("entrada/hanaro.ric", ric);
  dir.write("entrada/propulsigraf_3p0_opcoes.txt", "ric_arquivo = 'hanaro.ric'\n");
  const RunResult r = dir.run();
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  EXPECT_EQ(dir.output_bytes(), keys.output_bytes());
}

// openMotor's o3100 firing (thrust, 0.024 s steps, imported at 100 Hz; 4 BATES
// grains 127.36/43.69/209.55 mm, throat 34.47 mm, exit 101.6 mm, 15.51 kg)
// read with its own motor file: the burn rate is the one of the same grain
// given by the grao_* keys; and the tested motor's .ric holds the file's grains.
TEST(PublicRecords, TheO3100FiringReadWithItsOwnMotorFile) {
  const fs::path folder = kReal / "openmotor-o3100";
  if (!fs::exists(folder)) GTEST_SKIP() << folder << " is not there";
  MotorCase c;
  c.set(kOriginal, "'223.csv'").set(kW, "100").set(kNmax, "10000000");
  c.set(kM, "15.51").set(kDg, "0.034467868935737875").set(kDe, "0.10160020320040641");
  c.set(kPa, "101325");
  c.record_file = "223.csv";
  const std::string import = "registro_separador = auto\nregistro_coluna_empuxo = 2\n";
  auto run = [&](const std::string& options) {
    WorkDir dir;
    c.install(dir);
    dir.write("entrada/223.csv", read_file(folder / "223.csv"));
    dir.write("entrada/motor.ric", read_file(folder / "motor.ric"));
    dir.write("entrada/propulsigraf_3p0_opcoes.txt", import + options);
    const RunResult r = dir.run();
    EXPECT_EQ(r.exit_code, 0) << describe(r);
    return dir.output_bytes();
  };
  const auto file = run("ric_arquivo = motor.ric\nric = 1\n");
  const auto keys =
      run("grao_segmentos = 4\ngrao_diametro_externo_mm = 127.35585471170943\n"
          "grao_diametro_interno_mm = 43.68808737617476\ngrao_comprimento_mm = 209.5504191008382\n"
          "grao_faces_inibidas = 0\nric = 1\n");
  EXPECT_EQ(file.at("resultados/c01_queima.csv"), keys.at("resultados/c01_queima.csv"));
  const std::string a = file.at("resultados/c01_queima.txt"),
                    b = keys.at("resultados/c01_queima.txt");
  for (const char* name : {"alma", "kn_inicial", "kn_max", "massa_modelo", "pontos", "a", "n",
                           "p_c", "r_c", "a_si", "r_nakka", "p_nakka"})
    EXPECT_EQ(figure_field(a, name), figure_field(b, name)) << name;
  EXPECT_EQ(figure(a, "densidade"), 1650) << "the motor file's density";
  std::cout << "[figures] o3100 from its motor file: a " << figure(a, "a") << " n "
            << figure(a, "n") << " r_c " << figure(a, "r_c") << " at p_c " << figure(a, "p_c")
            << " massa_modelo_M " << figure(a, "massa_modelo_M") << "\n";

  const RicMotor tested = read_ric_text("c01.ric", file.at("resultados/c01.ric"));
  const RicMotor own = read_ric_text("motor.ric", read_file(folder / "motor.ric"));
  ASSERT_EQ(tested.grains.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(tested.grains[i].diameter, own.grains[i].diameter);
    EXPECT_EQ(tested.grains[i].core_diameter, own.grains[i].core_diameter);
    EXPECT_EQ(tested.grains[i].length, own.grains[i].length);
    EXPECT_EQ(tested.grains[i].inhibited, "Neither");
  }
  EXPECT_EQ(tested.propellant_name, "MIT - Ocean Water");
  EXPECT_EQ(tested.nozzle.exit, 0.10160020320040641);

  // With the file's propellant as the propellant of one's own, the tab keeps its k and m.
  const auto own_gas = run("ric_arquivo = motor.ric\npropelente_ric = 1\nric = 1\n");
  const RicMotor again = read_ric_text("c01.ric", own_gas.at("resultados/c01.ric"));
  EXPECT_EQ(again.tabs.at(0).k, 1.25);
  EXPECT_EQ(again.tabs.at(0).m, 23.67);
}

// HANARO's tested motor (mode 1, 20 mm throat): the efficiency that gives the
// model's thrust coefficient at p_c with openMotor's losses, and the
// temperature of the firing's own c*.
TEST(PublicRecords, HanarosTestedMotorForOpenMotor) {
  if (!fs::exists(kReal / "hanaro-sft")) GTEST_SKIP() << kReal << " is not there";
  const MotorCase c = hanaro_case();
  WorkDir dir;
  c.install(dir);
  dir.write("entrada/propulsigraf_3p0_opcoes.txt", kHanaroGrain + "ric = 1\n");
  const RunResult r = dir.run();
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  const RicMotor m = read_ric_text("c01.ric", dir.read("resultados/c01.ric"));
  const std::string report = dir.read("resultados/c01_queima.txt");
  std::cout << "[figures] hanaro .ric: efficiency " << m.nozzle.efficiency << " exit "
            << m.nozzle.exit << " t " << m.tabs.at(0).t << " k " << m.tabs.at(0).k << " m "
            << m.tabs.at(0).m << " density " << m.density << "\n";
  EXPECT_EQ(m.grains.size(), 5u);
  EXPECT_NEAR(m.nozzle.efficiency, 0.964, 0.002);
  EXPECT_NEAR(m.tabs.at(0).t, 1428, 5);
  EXPECT_NEAR(m.density, figure(report, "densidade"), 1e-3);
  EXPECT_NEAR(m.tabs.at(0).a, figure(report, "a_si"), 1e-6 * m.tabs.at(0).a);
  EXPECT_NEAR(m.tabs.at(0).n, figure(report, "n"), 1e-6);
  EXPECT_GT(m.nozzle.exit, 0.05);
  EXPECT_LT(m.nozzle.exit, 0.06);
}

}  // namespace
}  // namespace pgtest
