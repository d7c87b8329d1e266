/*
 * Carries the propellant from the cases' reports to the campaign's files. read_case_firing takes
 * one case at a time, fit_propellant then groups and fits all of them, and the remaining functions
 * only read the resulting PropellantFit. A group's position in `groups`, plus one, is its number
 * in the report and in its motor file's name, so the order must not change after the fit.
 */
#include "campaign/propellant_fit.hpp"

#include "campaign/burn_rate_overlay.hpp"
#include "campaign/group_motor_file.hpp"
#include "campaign/published_file.hpp"
#include "output/warnings.hpp"
#include "platform/process.hpp"
#include "reports/ric_writer.hpp"
#include "run/run_error.hpp"
#include "textio/cp1252.hpp"

// A failed case gives neither a firing nor a reason. A RunError becomes the reason, so one
// unreadable file leaves out its case instead of ending the campaign; other exceptions pass
// through.
CaseFiring read_case_firing(const CaseRun& run, const CaseFigures& f) {
  CaseFiring out;
  if (!f.succeeded()) return out;
  try {
    out.firing = read_firing(run.folder, run.started, f);
  } catch (const RunError& e) {
    out.why = "ERRO: arquivo " + cp1252_to_utf8(e.file) + ": " + e.what();
  }
  return out;
}

PropellantFit fit_propellant(std::vector<CaseFiring> read, const Comparison& c,
                             std::size_t threads) {
  PropellantFit fit;
  std::vector<Firing> firings;
  // The index ties read[i] to c.cases[i], which supplies the folder's name; the loop stops at the
  // shorter of the two.
  for (std::size_t i = 0; i < read.size() && i < c.cases.size(); ++i) {
    if (read[i].firing) firings.push_back(std::move(*read[i].firing));
    if (!read[i].why.empty()) fit.left_out.push_back({c.cases[i].folder, read[i].why});
  }
  fit.groups = propellant_groups(std::move(firings), threads);
  // Done after the fit, since only a fitted group gets a motor; `no_motor` holds the reason that
  // the report prints when `motor` stays empty.
  for (PropellantGroup& g : fit.groups)
    if (g.fitted()) g.motor = group_motor(g, g.no_motor);
  return fit;
}

std::optional<ComparisonChart> propellant_chart(const PropellantFit& fit, const std::string& dir) {
  bool fitted = false;
  for (const PropellantGroup& g : fit.groups) fitted = fitted || g.fitted();
  if (!fitted) return std::nullopt;
  ComparisonChart chart;
  chart.stem = dir + "/campanha_queima";
  // Both functions hold `fit` by reference, so it must outlive the chart and stay where it is;
  // `dir` is copied into `before`.
  chart.script = [&fit](const std::string& png) { return burn_rate_script(fit.groups, png); };
  chart.before = [&fit, dir] { publish_propellant_tables(fit, dir); };
  return chart;
}

void publish_propellant_tables(const PropellantFit& fit, const std::string& dir) {
  if (!fit.any()) return;
  publish_whole_file(dir + "/campanha_propelente.txt", propellant_report(fit.groups, fit.left_out));
  publish_whole_file(dir + "/campanha_propelente.csv", propellant_csv(fit.groups));
}

// Numbers come from the position in `groups`, not from a count of files: if the second of three
// groups has no motor, files 1 and 3 are written, matching GRUPO 1 and GRUPO 3 in the report.
void publish_propellant_motors(const PropellantFit& fit, const std::string& dir) {
  for (std::size_t k = 0; k < fit.groups.size(); ++k)
    if (fit.groups[k].motor)
      publish_whole_file(dir + "/" + group_motor_name(k + 1), ric_text(*fit.groups[k].motor));
}

void warn_propellant(const PropellantFit& fit, const std::string& dir) {
  const std::string where = argument_as_utf8(dir) + "/campanha_propelente.txt";
  for (const PropellantGroup& g : fit.groups)
    for (const std::string& w : g.warnings) warn("propelente " + g.name + " (" + where + "): " + w);
}

std::vector<std::string> propellant_file_names(const PropellantFit& fit) {
  std::vector<std::string> names;
  if (!fit.any()) return names;
  names = {"campanha_propelente.txt", "campanha_propelente.csv", "campanha_queima.png",
           "campanha_queima.gnu"};
  for (std::size_t k = 0; k < fit.groups.size(); ++k)
    if (fit.groups[k].motor) names.push_back(group_motor_name(k + 1));
  return names;
}
