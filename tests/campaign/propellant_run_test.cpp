// The propellant across a campaign's firings, end to end on firings simulated
// from a known law: the law and its pieces come back, each firing is predicted
// within its own impulse and burn time, groups by name, a group of one, mixed
// fit references, and burn-rate files that cannot be read.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "campaign/campaign_fixture.hpp"
#include "campaign/propellant_fit.hpp"
#include "campaign/propellant_groups.hpp"
#include "support/firing_simulator.hpp"
#include "support/motor_case.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

namespace fs = std::filesystem;

// The value after the last '=' of the line of `key` in the block of group
// `group` of campanha_propelente.txt; NaN for "-" or no such line.
double group_value(const std::string& report, const std::string& group, const std::string& key) {
  bool in = false;
  for (const std::string& line : crlf_lines(report)) {
    if (line.rfind("   grupo = ", 0) == 0) in = line.substr(line.rfind('=') + 2) == group;
    if (in && line.rfind("   " + key + " = ", 0) == 0) {
      const std::string v = line.substr(line.rfind('=') + 2);
      return v == "-" ? NAN : std::strtod(v.c_str(), nullptr);
    }
  }
  return NAN;
}

// The CSV's rows as field lists (no quoted fields in these tests).
std::vector<std::vector<std::string>> csv_rows(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : crlf_lines(csv)) {
    if (line.empty()) continue;
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
      const std::size_t comma = line.find(',', from);
      fields.push_back(line.substr(from, comma == std::string::npos ? comma : comma - from));
      if (comma == std::string::npos) break;
      from = comma + 1;
    }
    rows.push_back(fields);
  }
  return rows;
}

// A firing at about `p_mpa` at ignition, installed in `folder` with its grain's options.
void install_firing(const WorkDir& dir, const std::string& folder, SimulatedFiring f, double p_mpa,
                    const std::string& more_options = "") {
  f.Dg = throat_for_pressure(f, p_mpa);
  install_case(dir, folder, simulated_case(f, folder));
  dir.write(folder + "/entrada/propulsigraf_3p0_opcoes.txt",
            grain_options(f.grain.kinds[0], more_options));
}

RunResult run_campaign(const WorkDir& dir, const std::vector<std::string>& folders) {
  RunOptions o;
  o.args = folders;
  o.timeout_seconds = 120;
  return dir.run(o);
}

TEST(CampaignPropellant, OneLawFromFourFiringsAndEachPredicted) {
  WorkDir dir;
  SimulatedFiring f;
  f.law = power_law(5.0, 0.35);
  const std::vector<std::string> folders = {"e1", "e2", "e3", "e4"};
  const double pressures[] = {2, 3.5, 5, 7};
  for (int i = 0; i < 4; ++i)
    install_firing(dir, folders[i], f, pressures[i], "propelente_nome = KNSB\r\n");
  const RunResult r = run_campaign(dir, folders);
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  const std::string report = dir.read("campanha/campanha_propelente.txt");
  EXPECT_NEAR(group_value(report, "KNSB", "a"), 5.0, 0.05);
  EXPECT_NEAR(group_value(report, "KNSB", "n"), 0.35, 0.01);
  EXPECT_EQ(group_value(report, "KNSB", "pecas"), 1);
  EXPECT_EQ(group_value(report, "KNSB", "ensaios"), 4);

  // The same law by hand from the cases' own CSVs: ln r on ln p over the
  // rows with no_ajuste = 1, each firing's rows of total weight 1.
  double sw = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (const std::string& folder : folders) {
    const auto csv = csv_rows(dir.read(folder + "/resultados/" + folder + "_queima.csv"));
    std::vector<std::pair<double, double>> fit;
    for (std::size_t i = 1; i < csv.size(); ++i)
      if (csv[i][6] == "1")
        fit.emplace_back(std::log(std::stod(csv[i][4])), std::log(std::stod(csv[i][5])));
    for (const auto& [x, y] : fit) {
      const double w = 1.0 / fit.size();
      sw += w, sx += w * x, sy += w * y, sxx += w * x * x, sxy += w * x * y;
    }
  }
  const double n = (sxy - sx * sy / sw) / (sxx - sx * sx / sw);
  const double a = std::exp((sy - n * sx) / sw);
  EXPECT_NEAR(group_value(report, "KNSB", "n"), n, 1e-6 * n);
  EXPECT_NEAR(group_value(report, "KNSB", "a"), a, 1e-6 * a);

  // Each firing's predicted pressure follows its reconstructed one over the
  // burn (the last column of its row in the report's table), the point at
  // rest before ignition left out.
  for (const std::string& line : crlf_lines(report)) {
    if (line.rfind("  e", 0) != 0) continue;
    std::istringstream fields(line);
    std::vector<std::string> cells;
    for (std::string cell; fields >> cell;) cells.push_back(cell);
    ASSERT_EQ(cells.size(), 15u) << line;
    EXPECT_LT(std::stod(cells[14]), 0.002 * std::stod(cells[3])) << line;
  }

  const auto rows = csv_rows(dir.read("campanha/campanha_propelente.csv"));
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].size(), 15u);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].size(), 15u);
    const double it = std::stod(rows[i][11]), it_pred = std::stod(rows[i][12]);
    const double tq5 = std::stod(rows[i][13]), tq5_pred = std::stod(rows[i][14]);
    EXPECT_NEAR(it_pred, it, 0.01 * it) << rows[i][1];
    EXPECT_NEAR(tq5_pred, tq5, 0.02 * tq5) << rows[i][1];
  }
}

TEST(CampaignPropellant, GaugePressureFiringsArePredictedOnTheStableRoot) {
  // Fitted in gauge pressure the law has a second balance just above pa; the
  // predictions take the stable one and give each firing back.
  WorkDir dir;
  SimulatedFiring f;
  f.law = power_law(5.0, 0.35);
  const std::vector<std::string> folders = {"e1", "e2", "e3"};
  const double pressures[] = {1.5, 3.0, 6.0};
  for (int i = 0; i < 3; ++i)
    install_firing(dir, folders[i], f, pressures[i], "queima_pressao = manometrica\r\n");
  const RunResult r = run_campaign(dir, folders);
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  const std::string report = dir.read("campanha/campanha_propelente.txt");
  EXPECT_NE(report.find("press\xF5"
                        "es manom\xE9tricas"),
            std::string::npos)
      << report;
  const auto rows = csv_rows(dir.read("campanha/campanha_propelente.csv"));
  ASSERT_EQ(rows.size(), 4u) << report;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    ASSERT_FALSE(rows[i][12].empty()) << report;
    EXPECT_NEAR(std::stod(rows[i][12]), std::stod(rows[i][11]), 0.01 * std::stod(rows[i][11]));
    EXPECT_NEAR(std::stod(rows[i][14]), std::stod(rows[i][13]), 0.02 * std::stod(rows[i][13]));
  }
}

TEST(CampaignPropellant, TwoRegimesGiveTwoPiecesWithTheBreakBetweenThem) {
  WorkDir dir;
  SimulatedFiring f;
  f.law = two_regime_law(4.0, 0.6, 0.2, 3.0);
  const std::vector<std::string> folders = {"e1", "e2", "e3", "e4"};
  const double pressures[] = {1.6, 2.4, 4.2, 6.5};
  for (int i = 0; i < 4; ++i) install_firing(dir, folders[i], f, pressures[i]);
  const RunResult r = run_campaign(dir, folders);
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  const std::string report = dir.read("campanha/campanha_propelente.txt");
  const std::string group = "sem nome";
  ASSERT_EQ(group_value(report, group, "pecas"), 2) << report;
  EXPECT_NEAR(group_value(report, group, "peca_1_p_max"), 3.0, 0.3);
  EXPECT_EQ(group_value(report, group, "peca_1_p_max"), group_value(report, group, "peca_2_p_min"));
  EXPECT_NEAR(group_value(report, group, "peca_1_n"), 0.6, 0.03);
  EXPECT_NEAR(group_value(report, group, "peca_2_n"), 0.2, 0.03);
  EXPECT_TRUE(std::isnan(group_value(report, group, "peca_3_n")));
  // The group's motor file has a tab per piece.
  const std::string ric = dir.read("campanha/campanha_propelente_1.ric");
  std::size_t tabs = 0;
  for (std::size_t at = 0; (at = ric.find("\n    - a: ", at)) != std::string::npos; ++at) ++tabs;
  EXPECT_EQ(tabs, 2u) << ric;
  EXPECT_TRUE(dir.exists("campanha/campanha_queima.gnu"));
  // Written after the comparison's files, before the page, which links them.
  EXPECT_NE(dir.read("campanha/campanha.html").find("campanha_propelente_1.ric"),
            std::string::npos);
}

TEST(CampaignPropellant, GroupsByNameAGroupOfOneMixedReferencesAndACaseWithoutALaw) {
  WorkDir dir;
  SimulatedFiring f;
  f.law = power_law(5.0, 0.35);
  // A key without effect: the case warns once, in its console; the campaign
  // reads its options again without a word.
  install_firing(dir, "a1", f, 2.5,
                 "propelente_nome = 'KNSB, lote 2'\r\nmotor_tipo = reloadable\r\n");
  install_firing(dir, "b1", f, 3.0, "propelente_nome = KNDX\r\n");
  install_firing(dir, "a2", f, 5.0, "propelente_nome = 'KNSB, lote 2'\r\n");
  install_firing(dir, "c1", f, 2.5, "propelente_nome = RCANDY\r\n");
  install_firing(dir, "c2", f, 5.0, "propelente_nome = RCANDY\r\nqueima_pressao = manometrica\r\n");
  // A band above every pressure of the burn: no law.
  install_firing(dir, "a3", f, 4.0,
                 "propelente_nome = 'KNSB, lote 2'\r\nqueima_pressao_min_mpa = 50\r\n");
  install_case(dir, "plain", MotorCase());
  const RunResult r = run_campaign(dir, {"a1", "b1", "a2", "c1", "c2", "a3", "plain"});
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  EXPECT_EQ(r.err.find("motor_tipo"), std::string::npos) << r.err;
  EXPECT_NE(dir.read("campanha/campanha_console.txt").find("motor_tipo"), std::string::npos);
  const std::string report = dir.read("campanha/campanha_propelente.txt");
  EXPECT_EQ(group_value(report, "KNSB, lote 2", "ensaios"), 2) << report;
  EXPECT_NEAR(group_value(report, "KNSB, lote 2", "n"), 0.35, 0.01);
  EXPECT_NE(report.find("a3: a taxa de queima do caso n\xE3o achou a lei"), std::string::npos);
  EXPECT_EQ(group_value(report, "KNDX", "ensaios"), 1);
  EXPECT_TRUE(std::isnan(group_value(report, "KNDX", "a")));
  EXPECT_NE(report.find("precisa de ao menos dois ensaios"), std::string::npos);
  EXPECT_EQ(group_value(report, "RCANDY", "ensaios"), 2);
  EXPECT_TRUE(std::isnan(group_value(report, "RCANDY", "a")));
  EXPECT_NE(report.find("diferem na press\xE3o do ajuste"), std::string::npos);
  // The case without a burn rate is in no group.
  EXPECT_EQ(report.find("plain"), std::string::npos);
  EXPECT_EQ(report.find(std::string("grupo = nome do grupo = ") + kNoName), std::string::npos);

  // Only the fitted group's motor file, the first group's; the CSV quotes the comma.
  EXPECT_TRUE(dir.exists("campanha/campanha_propelente_1.ric"));
  EXPECT_FALSE(dir.exists("campanha/campanha_propelente_2.ric"));
  EXPECT_FALSE(dir.exists("campanha/campanha_propelente_3.ric"));
  const std::string csv = dir.read("campanha/campanha_propelente.csv");
  EXPECT_EQ(crlf_lines(csv)[0],
            "grupo,pasta,caso,dg_mm,p_c_mpa,r_c_mm_s,a,n,r2,p_nakka_mpa,r_nakka_mm_s,it,"
            "it_previsto,tq5,tq5_previsto");
  EXPECT_EQ(csv.find("\"KNSB, lote 2\",a1,a1,"), crlf_lines(csv)[0].size() + 2) << csv;
  EXPECT_EQ(csv.find("KNDX"), std::string::npos);
}

TEST(CampaignPropellant, FiringsAtOnePressureLeaveTheExponentUndetermined) {
  WorkDir dir;
  SimulatedFiring f;
  f.law = power_law(5.0, 0.35);
  // The same motor twice: every firing's points at the same pressures.
  install_firing(dir, "e1", f, 4.0);
  install_firing(dir, "e2", f, 4.0);
  const RunResult r = run_campaign(dir, {"e1", "e2"});
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  const std::string report = dir.read("campanha/campanha_propelente.txt");
  for (const char* key : {"a", "n", "n_nakka", "n_central", "u_n", "pecas"})
    EXPECT_TRUE(std::isnan(group_value(report, "sem nome", key))) << key << "\n" << report;
  EXPECT_NE(report.find("numa s\xF3 press\xE3o (a menos de 5 %"), std::string::npos);
  EXPECT_EQ(report.find("nan"), std::string::npos);
  EXPECT_EQ(report.find("inf"), std::string::npos);
}

// A burn-rate CSV that a person edited after its case ran: the case is left
// out, named with its file, the other firings fitted.
TEST(CampaignPropellant, ABurnRateFileThatCannotBeReadLeavesItsCaseOut) {
  struct Row {
    const char* what;
    std::function<std::string(std::string)> edit;
    const char* message;
  };
  auto fit_row = [](const std::string& csv) {
    const std::size_t end = csv.find(",1\r\n");
    return csv.rfind("\r\n", end) + 2;
  };
  const std::vector<Row> rows = {
      {"text",
       [&](std::string csv) {
         const std::size_t at = fit_row(csv);
         return csv.replace(at, csv.find(',', at) - at, "abc");
       },
       ", campo 1: n\xC3\xA3o \xC3\xA9 um n\xC3\xBAmero finito"},
      {"NaN",
       [&](std::string csv) {
         const std::size_t at = csv.find(',', csv.find(',', fit_row(csv)) + 1) + 1;
         return csv.replace(at, csv.find(',', at) - at, "nan");
       },
       ", campo 3: n\xC3\xA3o \xC3\xA9 um n\xC3\xBAmero finito"},
      {"cut in a line", [](std::string csv) { return csv.substr(0, csv.size() / 2); },
       ": o arquivo termina no meio da linha"},
      {"cut after a line",
       [](std::string csv) { return csv.substr(0, csv.rfind("\r\n", csv.size() / 2) + 2); },
       "o arquivo termina antes"},
  };
  WorkDir dir;
  SimulatedFiring f;
  f.law = power_law(5.0, 0.35);
  const std::vector<std::string> folders = {"e1", "e2", "e3"};
  const double pressures[] = {2.5, 4.0, 6.0};
  for (int i = 0; i < 3; ++i) install_firing(dir, folders[i], f, pressures[i]);
  const RunResult r = run_campaign(dir, folders);
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  const std::string kept = dir.read("e2/resultados/e2_queima.csv");

  const std::string work = dir.work().string() + "/";
  std::vector<CaseRun> runs;
  Comparison c;
  for (const std::string& folder : folders) {
    CaseRun run;
    run.folder = work + folder;
    run.started = std::chrono::system_clock::now() - std::chrono::hours(1);
    runs.push_back(run);
    CaseFigures figures;
    figures.folder = folder;
    figures.value[kIt] = 600;
    c.cases.push_back(figures);
  }
  for (const Row& row : rows) {
    dir.write("e2/resultados/e2_queima.csv", row.edit(kept));
    std::vector<CaseFiring> read;
    for (std::size_t i = 0; i < runs.size(); ++i)
      read.push_back(read_case_firing(runs[i], c.cases[i]));
    const PropellantFit out = fit_propellant(std::move(read), c, 2);
    publish_propellant_tables(out, work + "campanha");
    ASSERT_EQ(out.left_out.size(), 1u) << row.what;
    EXPECT_EQ(out.left_out[0].folder, "e2");
    EXPECT_NE(out.left_out[0].why.find("e2/resultados/e2_queima.csv: "), std::string::npos)
        << out.left_out[0].why;
    EXPECT_NE(out.left_out[0].why.find(row.message), std::string::npos) << out.left_out[0].why;
    const std::string report = dir.read("campanha/campanha_propelente.txt");
    EXPECT_EQ(group_value(report, "sem nome", "ensaios"), 2) << row.what;
    EXPECT_NE(report.find("CASOS DEIXADOS DE FORA"), std::string::npos);
  }
}

TEST(CampaignPropellant, AFullDiskAtEachPropellantFileEndsTheCampaignNamingIt) {
  // In the order they are put in place, before the page.
  const std::vector<std::string> files = {"campanha_propelente.txt", "campanha_propelente.csv",
                                          "campanha_queima.gnu", "campanha_propelente_1.ric",
                                          "campanha.html"};
  SimulatedFiring f;
  f.law = power_law(5.0, 0.35);
  for (std::size_t k = 0; k + 1 < files.size(); ++k) {
    SCOPED_TRACE(files[k]);
    WorkDir dir;
    install_firing(dir, "e1", f, 2.5);
    install_firing(dir, "e2", f, 5.0);
    ASSERT_EQ(run_campaign(dir, {"e1", "e2"}).exit_code, 0);
    std::map<std::string, std::string> before;
    for (const std::string& file : files) before[file] = dir.read("campanha/" + file);
    // The second campaign's files differ from the first's (the other order).
    fs::create_symlink("/dev/full", dir.work() / "campanha" / (files[k] + ".parcial"));
    const RunResult r = run_campaign(dir, {"e2", "e1"});
    EXPECT_EQ(r.exit_code, 1) << describe(r);
    EXPECT_EQ(r.err, "ERRO: arquivo campanha/" + files[k] +
                         ": erro de escrita no arquivo (sem espaço no disco)\n");
    for (std::size_t j = 0; j < files.size(); ++j) {
      const std::string after = dir.read("campanha/" + files[j]);
      if (j < k)
        EXPECT_NE(after, before[files[j]]) << files[j] << ": the new one";
      else
        EXPECT_EQ(after, before[files[j]]) << files[j] << ": the old one, whole";
    }
    fs::remove(dir.work() / "campanha" / (files[k] + ".parcial"));
    for (const auto& e : fs::directory_iterator(dir.work() / "campanha"))
      EXPECT_NE(e.path().extension(), ".parcial") << "no partial file left";
  }
}

}  // namespace
}  // namespace pgtest
