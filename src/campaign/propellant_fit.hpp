#pragma once
#include <string>
#include <vector>

#include "campaign/case_runs.hpp"
#include "campaign/comparison.hpp"
#include "campaign/propellant_files.hpp"
#include "page/page_model.hpp"

class ChartPlotter;

/// What the propellant's part of a campaign wrote.
struct PropellantOutputs {
  std::vector<std::string> files;     // names in the comparison folder, in the order written
  std::vector<PageSection> sections;  // for campanha.html: none when nothing was written
  std::vector<LeftOutFiring> left_out;
};

/// The propellant across the campaign's firings: reads the burn rate of every
/// successful case whose burn rate ran (`runs` and `c` in the same order), on
/// up to `threads` threads, groups and fits them, and writes into `dir`
/// campanha_propelente.txt, campanha_propelente.csv and campanha_queima.gnu
/// (and .png), each put in place whole. When no case's burn rate ran nothing
/// is written. A case whose burn-rate files cannot be read is left out (in
/// `left_out`, with the message naming its file). Throws RunError naming a
/// file that cannot be written.
PropellantOutputs write_propellant_files(const std::vector<CaseRun>& runs, const Comparison& c,
                                         const std::string& dir, std::size_t threads,
                                         ChartPlotter& plotter);

/// The names of the propellant's files, for a scratch clean-up.
std::vector<std::string> propellant_file_names();
