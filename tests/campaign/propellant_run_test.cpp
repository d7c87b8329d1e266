// The propellant across a campaign's firings, end to end on firings simulated
// from a known law: the law and its pieces come back, each firing is predicted
// within its own impulse and burn time, groups by name, a group of one, mixed
// fit references, and burn-rate files that cannot be read.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "campaign/campaign_fixture.hpp"
#include "support/firing_simulator.hpp"
#include "support/motor_case.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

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
  dir.write(folder + "/entrada/propulsigraf_3p0_opcoes.txt", grain_options(f.grain.kinds[0], more_options));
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
  std::cerr << report;
  EXPECT_NEAR(group_value(report, "KNSB", "a"), 5.0, 0.05);
  EXPECT_NEAR(group_value(report, "KNSB", "n"), 0.35, 0.01);
  EXPECT_EQ(group_value(report, "KNSB", "pecas"), 1);
  EXPECT_EQ(group_value(report, "KNSB", "ensaios"), 4);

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

}  // namespace
}  // namespace pgtest
