// Whole runs with the grain's geometry: the files written before keep their
// bytes and the burn rate's follow them last; refused keys end the run before
// any file; and motors simulated forward through the program's own nozzle
// relations and property fits, burning by a known law r = a·p^n, give that
// law back from their thrust alone.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "reports/ric_writer.hpp"
#include "support/motor_case.hpp"
#include "support/report_figures.hpp"
#include "support/run_outputs.hpp"
#include "support/simulated_firing.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

const std::string kOptions = "entrada/propulsigraf_3p0_opcoes.txt";
const std::vector<std::string> kBurnFiles = {
    "gnu/propulsigraf_3p0_queima.gnu", "resultados/c01_queima.csv", "resultados/c01_queima.txt"};

TEST(BurnRateRun, CoreFilesKeepTheirBytesAndTheBurnRateFilesFollow) {
  MotorCase c;
  c.set(kCharts, "1");
  WorkDir plain;
  c.install(plain);
  ASSERT_EQ(plain.run().exit_code, 0);

  WorkDir dir;
  c.install(dir);
  dir.write(kOptions, kTubeKeys);
  const RunResult r = dir.run();
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  const auto files = dir.output_bytes();
  EXPECT_EQ(without(files, kBurnFiles), plain.output_bytes());
  for (const auto& name : kBurnFiles) ASSERT_TRUE(files.count(name)) << name;
  ASSERT_EQ(dir.plotter_calls().size(), 9u);
  EXPECT_EQ(dir.plotter_calls().back().rfind("./gnu/propulsigraf_3p0_queima.gnu", 0), 0u);

  // One CSV line per point of the processed curve (0.101 s to 0.518 s at 1 kHz).
  std::vector<std::string> csv = crlf_lines(files.at("resultados/c01_queima.csv"));
  ASSERT_FALSE(csv.empty());
  if (csv.back().empty()) csv.pop_back();
  EXPECT_EQ(csv.front(), "t_s,s_mm,ab_mm2,kn,p0_mpa,r_mm_s,no_ajuste");
  EXPECT_EQ(csv.size(), 1u + 418u);
  EXPECT_EQ(csv[1].rfind("0.101,0,", 0), 0u) << csv[1];
  EXPECT_EQ(csv.back().rfind("0.518,6,", 0), 0u) << csv.back();  // the web, 6 mm, at the end

  // Every figure a script reads is there by name.
  const std::string report = files.at("resultados/c01_queima.txt");
  EXPECT_EQ(figure_number(report, "alma"), 6);
  for (const char* name :
       {"a", "n", "u_a", "u_n", "r2", "p_min", "p_max", "pontos", "p_c", "r_c", "a_si", "alma",
        "kn_inicial", "kn_max", "kn_final", "densidade", "massa_modelo", "r_nakka", "p_nakka"})
    EXPECT_TRUE(std::isfinite(figure_number(report, name))) << name;
  EXPECT_TRUE(std::isnan(figure_number(report, "a_medida")))
      << "no measured pressure, no measured fit";

  // Every warning on standard error is in the report, and only those.
  const std::string head = "AVISO: taxa de queima (./resultados/c01_queima.txt): ";
  std::size_t warnings = 0;
  for (std::size_t at = 0, end; (end = r.err.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = r.err.substr(at, end - at);
    ASSERT_EQ(line.rfind(head, 0), 0u) << line;
    EXPECT_NE(report.find(cp1252("   AVISO: " + line.substr(head.size()) + "\r\n")),
              std::string::npos)
        << line;
    ++warnings;
  }
  std::size_t in_report = 0;
  for (std::size_t at = 0; (at = report.find("   AVISO: ", at)) != std::string::npos; ++at)
    ++in_report;
  EXPECT_EQ(warnings, in_report);
}

TEST(BurnRateRun, AfterEveryOtherOptionalOutputWithTheMeasuredFitBeside) {
  MotorCase c;
  c.set(kCharts, "1");
  WorkDir dir;
  c.install(dir);
  // The reconstructed pressure, as a transducer would give it, from report B of a plain run.
  std::string record;
  {
    WorkDir plain;
    c.install(plain);
    ASSERT_EQ(plain.run().exit_code, 0);
    double first = std::nan("");
    for (const std::string& line : crlf_lines(plain.read("resultados/c01_saida_B.txt"))) {
      if (line.empty() || line[0] == '#') continue;
      const double t = std::stod(line.substr(0, 12)), p = std::stod(line.substr(57, 15));
      if (std::isnan(first)) first = t;
      record += number_text(t - first + 0.101) + " " + number_text(p) +
                "\r\n";  // the curve starts at 0.101 s
    }
  }
  dir.write("entrada/pressao.txt", record);
  dir.write(kOptions,
            "pressao_arquivo = pressao.txt\r\npressao_atraso_s = 0\r\n"
            "grafico_resumo = 1\r\ncertificacao = 1\r\n" +
                kTubeKeys);
  const RunResult r = dir.run();
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  const std::vector<std::string> calls = dir.plotter_calls();
  ASSERT_EQ(calls.size(), 11u);
  EXPECT_EQ(calls[8].rfind("./gnu/propulsigraf_3p0_pressao.gnu", 0), 0u);
  EXPECT_EQ(calls[9].rfind("./gnu/propulsigraf_3p0_resumo.gnu", 0), 0u);
  EXPECT_EQ(calls[10].rfind("./gnu/propulsigraf_3p0_queima.gnu", 0), 0u);
  // The measured pressure is the reconstructed one to report B's digits.
  const std::string report = dir.read("resultados/c01_queima.txt");
  for (const char* name : {"a", "n", "p_c", "r_c"}) {
    const double own = figure_number(report, name),
                 measured = figure_number(report, std::string(name) + "_medida");
    EXPECT_NEAR(measured, own, 1e-5 * std::fabs(own)) << name;
  }
}

TEST(BurnRateRun, NoPointInTheBandLeavesTheLawOutAndSaysWhy) {
  MotorCase c;
  WorkDir dir;
  c.install(dir);
  dir.write(kOptions, kTubeKeys + "queima_pressao_min_mpa = 1000\r\n");
  const RunResult r = dir.run();
  EXPECT_EQ(r.exit_code, 0) << describe(r);
  const std::string why =
      "só 0 ponto(s) na faixa do ajuste (são precisos ao menos 3 com pressões diferentes): a lei "
      "r = a·p^n não foi ajustada";
  EXPECT_NE(r.err.find("AVISO: taxa de queima (./resultados/c01_queima.txt): " + why + "\n"),
            std::string::npos)
      << r.err;
  const std::string report = dir.read("resultados/c01_queima.txt");
  EXPECT_NE(report.find(cp1252("   AVISO: " + why + "\r\n")), std::string::npos);
  EXPECT_EQ(figure_number(report, "pontos"), 0);
  for (const char* name : {"a", "n", "u_a", "u_n", "r2", "p_min", "p_c", "r_c", "a_si"})
    EXPECT_TRUE(std::isnan(figure_number(report, name))) << name;
  EXPECT_TRUE(std::isfinite(figure_number(report, "r_nakka")));
  EXPECT_EQ(crlf_lines(dir.read("resultados/c01_queima.csv")).size(), 1u + 418u);
}

TEST(BurnRateRun, TheBandsKeysWithoutTheGrainOnlyWarn) {
  MotorCase c;
  WorkDir plain;
  c.install(plain);
  ASSERT_EQ(plain.run().exit_code, 0);
  WorkDir dir;
  c.install(dir);
  dir.write(kOptions, "\r\nqueima_faixa_pressao = 0.5\r\n");
  const RunResult r = dir.run();
  EXPECT_EQ(r.exit_code, 0) << describe(r);
  EXPECT_EQ(r.err,
            "AVISO: arquivo ./entrada/propulsigraf_3p0_opcoes.txt: linha 2: a chave "
            "queima_faixa_pressao não tem efeito sem as chaves da geometria do grão "
            "(grao_segmentos, grao_diametro_externo_mm, grao_diametro_interno_mm, "
            "grao_comprimento_mm, grao_faces_inibidas)\n");
  EXPECT_EQ(dir.output_bytes(), plain.output_bytes());
}

TEST(BurnRateRun, RefusedKeysEndTheRunBeforeAnyFile) {
  const std::vector<RefusedOptions> rows = {
      {"grao_segmentos = 1\r\ngrao_diametro_externo_mm = 20\r\n",
       "linha 1: grao_segmentos liga a taxa de queima, que pede também a chave "
       "grao_diametro_interno_mm\n"},
      {"grao_faces_inibidas = 3\r\n",
       "linha 1: grao_faces_inibidas = '3': deve ser 0 (BATES), 1 ou 2 (tubo que queima só por "
       "dentro)\n"},
      {"! core too wide\r\n" + std::string(kTubeKeys).replace(kTubeKeys.find("= 8"), 3, "= 20"),
       "linha 3: grao_diametro_externo_mm deve ser maior que grao_diametro_interno_mm (linha 4)\n"},
      {std::string(kTubeKeys).replace(kTubeKeys.find("= 40"), 4, "= 10"),
       "linha 4: o grão é pequeno demais para a massa de propelente M (item 5 do caso): M dividido "
       "pelo volume do grão dá 7579 kg/m³, mais que 2500 kg/m³\n"},
      {kTubeKeys + "queima_pressao = gauge\r\n",
       "linha 6: queima_pressao = 'gauge': deve ser um destes: absoluta, manometrica\n"},
  };
  for (const RefusedOptions& row : rows) expect_options_refused(row);
}

// Motors simulated forward (support/simulated_firing.hpp): the grain burns
// by r = a·p^n (a in mm/s/MPa^n), the thrust of the program's own nozzle
// model sampled at 1 kHz.

// The grao_* keys of a motor of equal segments.
std::string grain_keys(const SimulatedMotor& m) {
  const SimulatedSegment& g = m.segments.front();
  return "grao_segmentos = " + std::to_string(m.segments.size()) +
         "\ngrao_diametro_externo_mm = " + number_text(g.outside_mm) +
         "\ngrao_diametro_interno_mm = " + number_text(g.core_mm) +
         "\ngrao_comprimento_mm = " + number_text(g.length_mm) +
         "\ngrao_faces_inibidas = " + std::to_string(g.inhibited) + "\n";
}

// The motor as an openMotor motor file, its segments as they are.
std::string motor_file(const SimulatedMotor& m) {
  RicMotor ric;
  for (const SimulatedSegment& g : m.segments)
    ric.grains.push_back({g.outside_mm / 1000, g.core_mm / 1000, g.length_mm / 1000, g.inhibited,
                          inhibited_ends_word(g.inhibited)});
  ric.nozzle.throat = ric.nozzle.exit = m.throat_m;
  ric.propellant_name = "simulado";
  ric.density = m.density;
  ric.tabs = {{0, 2e7, 1e-5, 0.4, 1.2, 1600, 40}};
  return ric_text(ric);
}

// The burn rate's report of the simulated motor's firing, its grain given
// by the grao_* keys or, with `from_file`, by its motor file (ric_arquivo).
std::string simulated_report(const SimulatedMotor& m, bool from_file = false) {
  const MotorCase c = simulated_motor_case(m);
  WorkDir dir;
  c.install(dir);
  if (from_file) {
    dir.write("entrada/motor.ric", motor_file(m));
    dir.write(kOptions, "ric_arquivo = motor.ric\n");
  } else {
    dir.write(kOptions, grain_keys(m));
  }
  const RunResult r = dir.run();
  EXPECT_EQ(r.exit_code, 0) << describe(r);
  if (from_file) {
    EXPECT_EQ(r.err, "") << "the file's throat is the case's: no warning";
  }
  return dir.read("resultados/c01_queima.txt");
}

TEST(BurnRateRun, ASimulatedTubeGivesItsLawBack) {
  // Kn from about 100 to 270: the band's pressures sweep 1.3 to 4.1 MPa.
  const SimulatedMotor tube{equal_segments(1, {40, 15, 150, 2}), 5.0, 0.4, 1800, 0.0095};
  const std::string report = simulated_report(tube);
  const double a = figure_number(report, "a"), n = figure_number(report, "n");
  std::cout << "[figures] simulated tube: a " << a << " n " << n << " p_min "
            << figure_number(report, "p_min") << " p_max " << figure_number(report, "p_max")
            << " massa_modelo_M " << figure_number(report, "massa_modelo_M") << "\n";
  EXPECT_NEAR(a, 5.0, 0.01 * 5.0);
  EXPECT_NEAR(n, 0.4, 0.01);
}

TEST(BurnRateRun, ASimulatedBatesMotorGivesItsRateAtTheCentralPressureBack) {
  const SimulatedMotor bates{equal_segments(3, {40, 15, 60, 0}), 8.0, 0.35, 1800, 0.0095};
  const std::string report = simulated_report(bates);
  const double p_c = figure_number(report, "p_c"), r_c = figure_number(report, "r_c");
  const double truth = 8.0 * std::pow(p_c, 0.35);
  std::cout << "[figures] simulated BATES: p_c " << p_c << " r_c " << r_c << " (law " << truth
            << ") a " << figure_number(report, "a") << " n " << figure_number(report, "n") << "\n";
  EXPECT_NEAR(r_c, truth, 0.01 * truth);
}

TEST(BurnRateRun, ASimulatedMotorOfSegmentsThatDifferGivesItsLawBack) {
  // From the motor file: a long BATES segment, one so short that its length
  // (6 mm of web) and not its wall (12.5 mm) sets its web, one with an
  // inhibited end, and one with a wider core; each burns out in its turn.
  const SimulatedMotor motor{
      {{40, 15, 60, 0}, {40, 15, 12, 0}, {40, 15, 50, 1}, {40, 20, 45, 0}}, 6.0, 0.4, 1800, 0.011};
  const std::string report = simulated_report(motor, true);
  const double a = figure_number(report, "a"), n = figure_number(report, "n");
  std::cout << "[figures] simulated segments that differ: a " << a << " n " << n << " p_min "
            << figure_number(report, "p_min") << " p_max " << figure_number(report, "p_max")
            << " alma " << figure_number(report, "alma") << "\n";
  EXPECT_EQ(figure_number(report, "alma"), 12.5);
  EXPECT_NEAR(a, 6.0, 0.01 * 6.0);
  EXPECT_NEAR(n, 0.4, 0.01);
}

}  // namespace
}  // namespace pgtest
