#include "campaign/propellant_fit.hpp"

#include <optional>

#include "campaign/burn_rate_overlay.hpp"
#include "campaign/firing_files.hpp"
#include "campaign/group_motor_file.hpp"
#include "campaign/propellant_groups.hpp"
#include "campaign/propellant_page.hpp"
#include "campaign/published_file.hpp"
#include "evaluation/parallel_jobs.hpp"
#include "reports/ric_writer.hpp"
#include "run/run_error.hpp"
#include "textio/cp1252.hpp"

PropellantOutputs write_propellant_files(const std::vector<CaseRun>& runs, const Comparison& c,
                                         const std::string& dir, std::size_t threads,
                                         ChartPlotter& plotter) {
  PropellantOutputs out;
  const std::size_t n = std::min(runs.size(), c.cases.size());
  std::vector<std::optional<Firing>> read(n);
  std::vector<std::string> why(n);
  run_parallel(n, threads, [&](std::size_t i, std::size_t) {
    if (!c.cases[i].succeeded()) return;
    try {
      read[i] = read_firing(runs[i].folder, runs[i].started, c.cases[i]);
    } catch (const RunError& e) {
      why[i] = "ERRO: arquivo " + cp1252_to_utf8(e.file) + ": " + e.what();
    }
  });
  std::vector<Firing> firings;
  for (std::size_t i = 0; i < n; ++i) {
    if (read[i]) firings.push_back(std::move(*read[i]));
    if (!why[i].empty()) out.left_out.push_back({c.cases[i].folder, why[i]});
  }
  if (firings.empty() && out.left_out.empty()) return out;

  std::vector<PropellantGroup> groups = propellant_groups(std::move(firings), threads);
  for (PropellantGroup& g : groups)
    if (g.fitted()) g.motor = group_motor(g, g.no_motor);
  publish_whole_file(dir + "/campanha_propelente.txt", propellant_report(groups, out.left_out));
  out.files.push_back("campanha_propelente.txt");
  publish_whole_file(dir + "/campanha_propelente.csv", propellant_csv(groups));
  out.files.push_back("campanha_propelente.csv");
  bool fitted = false;
  for (const PropellantGroup& g : groups) fitted = fitted || g.fitted();
  if (fitted) {
    make_burn_rate_chart(groups, dir, plotter);
    out.files.push_back("campanha_queima.png");
    out.files.push_back("campanha_queima.gnu");
  }
  for (std::size_t k = 0; k < groups.size(); ++k) {
    if (!groups[k].motor) continue;
    const std::string name = group_motor_name(k + 1);
    publish_whole_file(dir + "/" + name, ric_text(*groups[k].motor));
    out.files.push_back(name);
  }
  out.sections.push_back(propellant_section(groups, out.left_out));
  return out;
}

std::vector<std::string> propellant_file_names() {
  return {"campanha_propelente.txt", "campanha_propelente.csv", "campanha_queima.gnu",
          "campanha_queima.png"};
}
