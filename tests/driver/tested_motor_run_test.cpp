// Whole runs with ric = 1: the tested motor's .ric comes after the burn
// rate's files and before the uncertainty report, every other file keeping its
// bytes; its tab is the burn rate's law in absolute pressure (the gauge fit's
// points fitted again), its k and m those of the reconstruction, its name the
// one given; a firing without a law, or a value openMotor would replace, ends
// the run with an error naming the file, the files before it whole.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figures/power_law_fit.hpp"
#include "inputs/ric_file.hpp"
#include "support/motor_case.hpp"
#include "support/report_figures.hpp"
#include "support/run_outputs.hpp"
#include "support/simulated_firing.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

const std::string kRic = "resultados/c01.ric";

// The firing of a tube 40 mm outside, 15 mm core, 150 mm long burning by
// r = 5·p^0.4 (support/simulated_firing.hpp), and its grain's keys: a motor
// whose law openMotor takes with any reasonable propellant.
const SimulatedMotor kSimulated{equal_segments(1, {40, 15, 150, 2}), 5.0, 0.4, 1800, 0.0095};
const std::string kSimulatedTube =
    "grao_segmentos = 1\r\ngrao_diametro_externo_mm = 40\r\ngrao_diametro_interno_mm = 15\r\n"
    "grao_comprimento_mm = 150\r\ngrao_faces_inibidas = 2\r\n";

// The written files in the order the page lists them.
std::vector<std::string> listed_files(const std::string& page) {
  std::vector<std::string> out;
  const std::string mark = "<li><a href=\"";
  for (std::size_t at = page.find(mark); at != std::string::npos; at = page.find(mark, at + 1)) {
    const std::size_t from = at + mark.size();
    out.push_back(page.substr(from, page.find('"', from) - from));
  }
  return out;
}

std::size_t position(const std::vector<std::string>& list, const std::string& name) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == name) return i;
  ADD_FAILURE() << name << " not listed";
  return list.size();
}

TEST(TestedMotorRun, AfterTheBurnRateBeforeTheUncertaintyReportOthersUnchanged) {
  const std::string others = kTubeKeys + "incerteza_celula_pct = 0.5\r\nrelatorio_html = 1\r\n";
  const RunFiles plain = run_case(MotorCase(), others);
  const RunFiles r = run_case(MotorCase(), others + "ric = 1\r\n");
  ASSERT_EQ(r.result.exit_code, 0) << describe(r.result);
  EXPECT_EQ(r.result.out, plain.result.out);
  EXPECT_EQ(r.result.err, plain.result.err);
  const std::string page = "resultados/c01_relatorio.html";
  EXPECT_EQ(without(r.files, {kRic, page}), without(plain.files, {page}));
  ASSERT_TRUE(r.files.count(kRic));

  const std::vector<std::string> listed = listed_files(r.files.at(page));
  EXPECT_LT(position(listed, "c01_queima.txt"), position(listed, "c01.ric"));
  EXPECT_LT(position(listed, "c01.ric"), position(listed, "c01_incerteza.txt"));
  EXPECT_NE(r.files.at(page).find("Motor ensaiado para o openMotor (ric = 1)"), std::string::npos);
  EXPECT_NE(r.files.at(page).find("<a href=\"c01.ric\">c01.ric</a>"), std::string::npos);

  // The motor: the tube, the case's nozzle, the law of the burn rate's report.
  const RicMotor m = read_ric_text("c01.ric", r.files.at(kRic));
  ASSERT_EQ(m.grains.size(), 1u);
  EXPECT_EQ(m.grains[0].diameter, 0.02);
  EXPECT_EQ(m.grains[0].core_diameter, 0.008);
  EXPECT_EQ(m.grains[0].length, 0.04);
  EXPECT_EQ(m.grains[0].inhibited, "Both");
  EXPECT_EQ(m.nozzle.throat, 0.006);
  EXPECT_EQ(m.nozzle.exit, 0.015);  // mode 2: De
  EXPECT_EQ(m.config.amb_pressure, 93000);
  EXPECT_EQ(m.propellant_name, "propelente 0");
  const std::string report = r.files.at("resultados/c01_queima.txt");
  ASSERT_EQ(m.tabs.size(), 1u);
  EXPECT_NEAR(m.tabs[0].a, figure_number(report, "a_si"), 1e-6 * m.tabs[0].a);
  EXPECT_NEAR(m.tabs[0].n, figure_number(report, "n"), 1e-6);
  EXPECT_NEAR(m.density, figure_number(report, "densidade"), 1e-6 * m.density);
  EXPECT_EQ(m.tabs[0].min_pressure, 0);
}

TEST(TestedMotorRun, AGaugeFitsPointsAreFittedAgainInAbsolutePressure) {
  const RunFiles r =
      run_case(MotorCase(), kTubeKeys + "queima_pressao = manometrica\r\nric = 1\r\n");
  ASSERT_EQ(r.result.exit_code, 0) << describe(r.result);
  // The CSV's fit points, their gauge pressure plus the case's 93000 Pa.
  std::vector<double> p, rate;
  for (const std::string& line : crlf_lines(r.files.at("resultados/c01_queima.csv"))) {
    if (line.empty() || line[0] == 't' || line.back() != '1') continue;
    std::vector<double> v;
    for (std::size_t at = 0, end; (end = line.find(',', at)) != std::string::npos; at = end + 1)
      v.push_back(std::stod(line.substr(at, end - at)));
    p.push_back(v[4] + 0.093);
    rate.push_back(v[5]);
  }
  const PowerLaw absolute = fit_power_law(p, rate);
  const RicMotor m = read_ric_text("c01.ric", r.files.at(kRic));
  EXPECT_NEAR(m.tabs[0].n, absolute.n, 1e-9);
  EXPECT_NEAR(m.tabs[0].a, absolute.a_si, 1e-8 * absolute.a_si);
  const double gauge_n = figure_number(r.files.at("resultados/c01_queima.txt"), "n");
  EXPECT_GT(std::fabs(m.tabs[0].n - gauge_n), 1e-3) << "not the gauge law";
}

TEST(TestedMotorRun, ThePropellantsNameAndItsOwnProperties) {
  const RunFiles named = run_case(
      MotorCase(), kTubeKeys + cp1252("propelente_nome = 'Açúcar e KNO3'\r\n") + "ric = 1\r\n");
  ASSERT_EQ(named.result.exit_code, 0) << describe(named.result);
  EXPECT_NE(named.files.at(kRic).find("    name: 'Acucar e KNO3'\n"), std::string::npos);

  const RunFiles own = run_case(simulated_motor_case(kSimulated),
                                kSimulatedTube +
                                    "propelente_k = 1.21\r\npropelente_t0_k = 3500\r\n"
                                    "propelente_massa_molar = 23.67\r\nric = 1\r\n");
  ASSERT_EQ(own.result.exit_code, 0) << describe(own.result);
  const RicMotor m = read_ric_text("c01.ric", own.files.at(kRic));
  EXPECT_EQ(m.tabs[0].k, 1.21);
  EXPECT_EQ(m.tabs[0].m, 23.67);
}

TEST(TestedMotorRun, AnAmbientPressureAboveOpenMotorsIsClampedWithAWarning) {
  MotorCase c;
  c.set(kPa, "110000.0");
  const RunFiles r = run_case(c, kTubeKeys + "ric = 1\r\n");
  ASSERT_EQ(r.result.exit_code, 0) << describe(r.result);
  EXPECT_NE(r.result.err.find("AVISO: arquivo do openMotor (./resultados/c01.ric): a pressão "
                              "ambiente pa = 110000 Pa passa do máximo que o openMotor aceita "
                              "(102000 Pa, acima disso ele simula o vácuo); ambPressure foi "
                              "escrito como 102000\n"),
            std::string::npos)
      << r.result.err;
  EXPECT_NE(r.files.at(kRic).find("    ambPressure: 102000\n"), std::string::npos);
}

TEST(TestedMotorRun, NoLawOrAValueOpenMotorWouldReplaceEndsTheRunAfterTheFilesBefore) {
  struct Row {
    const char* name;
    std::string options;
    std::string message;
  };
  const std::vector<Row> rows = {
      {"no point in the band", kSimulatedTube + "queima_pressao_min_mpa = 1000\r\n",
       "a taxa de queima não ajustou a lei r = a·p^n (0 ponto(s) na faixa do ajuste): sem ela não "
       "há propelente para o openMotor, e o arquivo não foi escrito"},
      {"a molar mass above openMotor's 100 g/mol",
       kSimulatedTube +
           "propelente_k = 1.2\r\npropelente_t0_k = 1600\r\npropelente_massa_molar = 150\r\n",
       "data.propellant.tabs[0].m = 150 (massa molar dos gases m da faixa 1 (g/mol)) está fora da "
       "faixa que o openMotor aceita, de 1e-06 a 100: ele trocaria esse valor pelo seu padrão sem "
       "aviso; o arquivo não foi escrito"},
  };
  const MotorCase simulated = simulated_motor_case(kSimulated);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string after = "incerteza_celula_pct = 0.5\r\nrelatorio_html = 1\r\n";
    const RunFiles plain = run_case(simulated, row.options + after);
    const RunFiles r = run_case(simulated, row.options + after + "ric = 1\r\n");
    EXPECT_EQ(r.result.exit_code, 1) << describe(r.result);
    const std::string error = error_prefix("./" + kRic) + row.message + "\n";
    ASSERT_GE(r.result.err.size(), error.size());
    EXPECT_EQ(r.result.err.substr(r.result.err.size() - error.size()), error) << r.result.err;
    // Every file before it, whole; none after it.
    EXPECT_EQ(r.files, without(plain.files,
                               {"resultados/c01_incerteza.txt", "resultados/c01_relatorio.html"}));
  }
}

}  // namespace
}  // namespace pgtest
