/*
 * Runs a set of case folders as parallel processes and publishes one comparison of them: text
 * tables, charts, propellant files and a web page. As each case ends, its result is turned into
 * figures and a firing, stored at the case's index; the statistics, the propellant fit and the
 * files are made only after all the runs. The exit status is the worst seen, and a failed case
 * still gets its place in the comparison. An interrupt during the runs stops the work before any
 * comparison file is replaced.
 */
#include "campaign/campaign.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "campaign/case_reports.hpp"
#include "campaign/case_runs.hpp"
#include "campaign/comparison_charts.hpp"
#include "campaign/comparison_files.hpp"
#include "campaign/comparison_page.hpp"
#include "campaign/new_folder.hpp"
#include "campaign/overlay_charts.hpp"
#include "campaign/propellant_fit.hpp"
#include "campaign/propellant_page.hpp"
#include "campaign/published_file.hpp"
#include "platform/platform.hpp"
#include "platform/process.hpp"
#include "reports/chart_plotter.hpp"
#include "run/run_error.hpp"
#include "textio/cp1252.hpp"
#include "textio/output_file.hpp"

namespace {

namespace fs = std::filesystem;

// About this many points of each curve go into an overlay chart.
constexpr std::size_t kChartPoints = 4000;

// The folder after resolving ".", ".." and links; as written when it does not exist.
fs::path resolved(const std::string& folder) {
  // weakly_canonical resolves the part of the path that exists and tidies the rest by text alone,
  // so a folder yet to be created can still be compared. The fallback follows no links.
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::absolute(fs::path(folder), ec), ec);
  if (ec) p = fs::absolute(fs::path(folder), ec).lexically_normal();
  return p;
}

// Compares resolved paths, so "a" and "./a" count as the same folder. seen[i] belongs to
// folders[i], which lets the message quote both spellings as they were given. The UsageError is
// not caught in run_campaign and goes on to its caller.
void refuse_repeated_folders(const std::vector<std::string>& folders) {
  std::vector<fs::path> seen;
  for (const std::string& folder : folders) {
    const fs::path p = resolved(folder);
    for (std::size_t i = 0; i < seen.size(); ++i)
      if (seen[i] == p)
        throw UsageError("a mesma pasta foi dada duas vezes: " + argument_as_utf8(folders[i]) +
                         " e " + argument_as_utf8(folder));
    seen.push_back(p);
  }
}

// The first line of the case's console that starts with "ERRO", without its line end.
std::string first_error_line(const std::string& console) {
  // Takes LF or CR LF ends and a last line with no end at all. Leading spaces are skipped and
  // dropped: "  ERRO: x\r\n" gives "ERRO: x".
  std::size_t start = 0;
  while (start < console.size()) {
    std::size_t end = console.find('\n', start);
    if (end == std::string::npos) end = console.size();
    std::string line = console.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t text = line.find_first_not_of(' ');
    if (text != std::string::npos && line.compare(text, 4, "ERRO") == 0) return line.substr(text);
    start = end + 1;
  }
  return "(o caso não escreveu nenhuma linha de ERRO)";
}

// Sorts a run into one of three outcomes: died, where the reason comes from the runner; ended with
// a non-zero status, where it comes from the console; or ended with 0, where the reports are read.
// That last one can still turn into a failure here, with status 3 or 1.
CaseFigures figures_of(const CaseRun& run) {
  CaseFigures f;
  f.folder = argument_as_utf8(run.folder);
  f.status = run.status;
  f.died = run.died;
  if (run.died) {
    f.error = run.how;
  } else if (run.status != 0) {
    f.error = first_error_line(run.console);
  } else {
    try {
      if (!read_case_reports(run.folder, run.started, kChartPoints, f)) {
        // The reset drops any figures already filled in, so a failed case does not show half of
        // its values.
        f = CaseFigures{};
        f.folder = argument_as_utf8(run.folder);
        f.status = 3;
        f.died = true;
        f.error = "terminou sem escrever o relatório A (o processo foi encerrado de fora)";
      }
    } catch (const RunError& e) {
      // Ended well, but its files cannot be read for the comparison.
      f = CaseFigures{};
      f.folder = argument_as_utf8(run.folder);
      f.status = 1;
      f.error = "ERRO: arquivo " + argument_as_utf8(e.file) + ": " + e.what();
    }
  }
  return f;
}

// Removes only the partial names, so files already published stay. The per-case console files are
// numbered from 1, and cases = 0 leaves them out.
void remove_scratch(const std::string& dir, std::size_t cases) {
  for (const char* name :
       {"campanha_console.txt", "campanha.txt", "campanha.csv", "campanha_empuxo.gnu",
        "campanha_empuxo.png", "campanha_pressao.gnu", "campanha_pressao.png", "campanha.html"})
    remove_file(partial_path(dir + "/" + name));
  for (std::size_t i = 0; i < cases; ++i)
    remove_file(partial_path(dir + "/campanha_console.txt") + ".caso" + std::to_string(i + 1));
}

// The comparison files, in this order, each put in place whole: the text
// files, the charts (drawn at the same time), the propellant's files, and
// the web page.
void write_comparison(const Comparison& c, const std::vector<std::string>& consoles,
                      const PropellantFit& propellant, const std::string& dir) {
  publish_whole_file(dir + "/campanha_console.txt", campaign_console(c, consoles));
  publish_whole_file(dir + "/campanha.txt", comparison_table(c));
  publish_whole_file(dir + "/campanha.csv", comparison_csv(c));

  // Every chart of the comparison, drawn at the same time.
  std::vector<ComparisonChart> charts;
  // An overlay that has no chart to offer is skipped, so the list may hold fewer charts than there
  // are overlays.
  for (Overlay which : {Overlay::Thrust, Overlay::Pressure})
    if (std::optional<ComparisonChart> chart = overlay_chart(c, which, dir))
      charts.push_back(std::move(*chart));
  // The propellant's tables go in place just before its chart, or after the
  // overlays when it has none.
  std::optional<ComparisonChart> rates = propellant_chart(propellant, dir);
  if (rates) charts.push_back(std::move(*rates));
  ChartPlotter plotter;
  make_charts_at_once(charts, plotter);
  if (!rates) publish_propellant_tables(propellant, dir);
  publish_propellant_motors(propellant, dir);

  // The web page last, linking the files above that are there.
  std::vector<std::string> files = {"campanha.txt", "campanha.csv", "campanha_console.txt"};
  // These files may be absent, so each is looked up on disk before it is linked; the three in the
  // list above have just been published. An error in the lookup counts as absent.
  std::vector<std::string> more = {"campanha_empuxo.png", "campanha_empuxo.gnu",
                                   "campanha_pressao.png", "campanha_pressao.gnu"};
  for (const std::string& name : propellant_file_names(propellant)) more.push_back(name);
  for (const std::string& name : more) {
    std::error_code ec;
    if (fs::exists(fs::path(dir + "/" + name), ec)) files.push_back(name);
  }
  std::vector<PageSection> sections;
  if (propellant.any())
    sections.push_back(propellant_section(propellant.groups, propellant.left_out));
  publish_whole_file(dir + "/campanha.html",
                     comparison_page_html(c, argument_as_utf8(dir), files, sections));
}

}  // namespace

int run_campaign(const CampaignRequest& request) {
  // Done before the folder is created or a case started, so a repeated folder leaves nothing
  // behind.
  refuse_repeated_folders(request.folders);
  const std::string& dir = request.comparison_dir;
  {
    std::error_code ec;
    fs::create_directories(fs::path(dir), ec);
    if (ec || !fs::is_directory(fs::path(dir), ec)) {
      write_console(stderr, "ERRO: pasta da campanha " + argument_as_utf8(dir) +
                                ": não foi possível criá-la\n");
      return 1;
    }
  }
  // Must come before run_cases, which starts the child processes.
  tie_children_to_this_process();
  const unsigned jobs = request.jobs ? request.jobs : usable_processors();
  // Each case's figures are read from its files as soon as it ends, while
  // the others still run.
  Comparison c;
  // Sized beforehand because cases may end in any order: the callback writes by index, which keeps
  // the order of the request.
  c.cases.resize(request.folders.size());
  std::vector<CaseFiring> firings(request.folders.size());
  const std::vector<CaseRun> runs =
      run_cases(request.folders, jobs, partial_path(dir + "/campanha_console.txt"),
                [&c, &firings](std::size_t i, const CaseRun& run) {
                  c.cases[i] = figures_of(run);
                  // Needs the figures just stored in c.cases[i], so the two steps cannot be
                  // swapped.
                  firings[i] = read_case_firing(run, c.cases[i]);
                });
  if (interrupt_requested()) {
    remove_scratch(dir, runs.size());
    write_console(stderr,
                  "ERRO: campanha interrompida; os casos em andamento foram encerrados e "
                  "a comparação anterior ficou como estava\n");
    end_as_interrupted();
  }

  std::vector<std::string> consoles;
  int status = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    consoles.push_back(runs[i].console);
    // The highest status wins: cases ending with 0, 3 and 1 give 3.
    status = std::max(status, c.cases[i].status);
  }
  c.statistics = column_statistics(c.cases);
  std::string lines;
  for (const CaseFigures& f : c.cases) lines += case_console_line(f);
  write_console(stdout, lines);
  // Flushed so that the case lines come out before the warnings and errors written to stderr
  // below.
  std::fflush(stdout);

  const PropellantFit propellant = fit_propellant(std::move(firings), c, jobs);
  try {
    write_comparison(c, consoles, propellant, dir);
    warn_propellant(propellant, dir);
    for (const LeftOutFiring& l : propellant.left_out)
      write_console(stderr, l.why + " (o caso " + l.folder +
                                " ficou fora da lei do propelente da campanha)\n");
    // A firing left out of the law raises a status of 0 to 1 but does not lower a 3.
    if (!propellant.left_out.empty()) status = std::max(status, 1);
  } catch (const RunError& e) {
    // Files published before the error stay in place; only the partial ones are removed.
    remove_scratch(dir, 0);
    std::fflush(stdout);
    write_console(stderr, "ERRO: arquivo " + argument_as_utf8(e.file) + ": " + e.what() + "\n");
    return std::max(status, 1);
  }
  // Catches an interrupt that came after the first check, while the comparison was being made.
  if (interrupt_requested()) end_as_interrupted();
  return status;
}

int run_campaign_command(const CampaignCommand& command) {
  // Any kind other than Campaign creates a new working folder, and no case is run.
  if (command.kind == CampaignCommand::Kind::Campaign) return run_campaign(command.campaign);
  make_new_working_folder(command.new_folder);
  write_console(stdout, "Pasta de trabalho criada: " + argument_as_utf8(command.new_folder) +
                            "\nEdite os arquivos de entrada/ e rode: propulsigraf_3p0 " +
                            argument_as_utf8(command.new_folder) + "\n");
  return 0;
}
