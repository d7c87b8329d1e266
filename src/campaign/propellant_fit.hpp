#pragma once
#include <optional>
#include <string>
#include <vector>

#include "campaign/case_runs.hpp"
#include "campaign/comparison.hpp"
#include "campaign/comparison_charts.hpp"
#include "campaign/firing_files.hpp"
#include "campaign/propellant_files.hpp"
#include "campaign/propellant_groups.hpp"

// The propellant across a campaign's firings, in the campaign's order: each
// case's burn rate read as the case ends, then the groups fitted, then the
// files, after the comparison's own and before campanha.html:
// campanha_propelente.txt, campanha_propelente.csv, campanha_queima.gnu (and
// .png, drawn with the overlay charts), campanha_propelente_<k>.ric. Without
// a case whose burn rate ran nothing of this is written.

/// A case's burn rate as the campaign read it: the firing, none (its burn
/// rate did not run, or the case failed), or why its files could not be read
/// (UTF-8, the message naming the file).
struct CaseFiring {
  std::optional<Firing> firing;
  std::string why;
};

/// Reads the burn rate of the case that ran as `run` with the figures `f`.
CaseFiring read_case_firing(const CaseRun& run, const CaseFigures& f);

/// The groups of the firings read, fitted and predicted on up to `threads`
/// threads, and the cases left out (`read` in the order of `c.cases`).
struct PropellantFit {
  std::vector<PropellantGroup> groups;
  std::vector<LeftOutFiring> left_out;
  bool any() const { return !groups.empty() || !left_out.empty(); }
};
PropellantFit fit_propellant(std::vector<CaseFiring> read, const Comparison& c,
                             std::size_t threads);

/// campanha_queima in `dir`, when a group was fitted: the chart whose
/// `before` puts campanha_propelente.txt and .csv in place (they come before
/// it); nullopt otherwise.
std::optional<ComparisonChart> propellant_chart(const PropellantFit& fit, const std::string& dir);

/// Puts campanha_propelente.txt and .csv in place (when there is something to write).
void publish_propellant_tables(const PropellantFit& fit, const std::string& dir);

/// Puts each fitted group's campanha_propelente_<k>.ric in place.
void publish_propellant_motors(const PropellantFit& fit, const std::string& dir);

/// Each group's warnings on standard error, one line each:
/// "AVISO: propelente <grupo> (<dir>/campanha_propelente.txt): <aviso>".
void warn_propellant(const PropellantFit& fit, const std::string& dir);

/// The names of the propellant's files that the fit writes, in their order.
std::vector<std::string> propellant_file_names(const PropellantFit& fit);
