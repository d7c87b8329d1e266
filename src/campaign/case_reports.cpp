/*
 * Collects the figures of one finished case from the files in its folder. The general data names
 * the case file, and the Caso read from that names the reports. Report A decides whether there is
 * a result at all, and its nc sets how strongly the curves of report B are reduced. Figures are
 * stored as they are read, so a false return or a RunError leaves the struct partly filled.
 */
#include "campaign/case_reports.hpp"

#include <charconv>
#include <filesystem>
#include <map>

#include "campaign/curve_reduction.hpp"
#include "campaign/report_fields.hpp"
#include "inputs/input_files.hpp"
#include "run/paths.hpp"
#include "run/run_error.hpp"
#include "textio/line_source.hpp"

namespace {

namespace fs = std::filesystem;

// The numbers of the line of `label` in report A's table of statistics.
std::vector<double> table_row(const std::string& path, std::string_view label) {
  // The first line that starts with the label, leading blanks aside, is the one used. A field that
  // report_number refuses is skipped, so an index into the result counts numbers, not fields.
  LineSource source(path);
  std::string_view line;
  while (source.next(line)) {
    const std::string_view t = trimmed(line);
    if (t.substr(0, label.size()) != label) continue;
    std::vector<double> out;
    std::string_view rest = t.substr(label.size());
    while (!(rest = trimmed(rest)).empty()) {
      const std::size_t end = rest.find_first_of(" \t");
      if (const auto v = report_number(rest.substr(0, end))) out.push_back(*v);
      if (end == std::string_view::npos) break;
      rest = rest.substr(end);
    }
    return out;
  }
  throw RunError(path, "não tem a linha " + std::string(label));
}

// The first `n` blank-separated fields of `line`.
std::size_t split(std::string_view line, std::string_view* out, std::size_t n) {
  // The fields are views into the text of `line`, not copies. A short line returns fewer than `n`
  // and leaves the rest of `out` untouched.
  std::size_t k = 0;
  while (k < n) {
    const std::size_t a = line.find_first_not_of(" \t");
    if (a == std::string_view::npos) break;
    line = line.substr(a);
    const std::size_t end = line.find_first_of(" \t");
    out[k++] = line.substr(0, end);
    if (end == std::string_view::npos) break;
    line = line.substr(end);
  }
  return k;
}

void read_curves(const std::string& path, std::size_t points, std::size_t chart_points,
                 CaseFigures& f) {
  LineSource source(path);
  if (source.missing())
    throw RunError(path, "o caso terminou sem erro mas não escreveu este arquivo");
  // Rows per bucket: the points divided by half of chart_points, rounded up. For 10000 points and
  // chart_points 2000 that is (10000 + 1000 - 1) / 1000 = 10. The inner test avoids a division by
  // zero when chart_points is 0 or 1.
  const std::size_t bucket =
      (points + chart_points / 2 - 1) / (chart_points / 2 ? chart_points / 2 : 1);
  CurveReduction thrust(bucket), pressure(bucket);
  std::string_view line;
  bool first = true;
  double t0 = 0;
  while (source.next(line)) {
    if (!line.empty() && line[0] == '#') continue;
    std::string_view fields[5];
    if (split(line, fields, 5) < 5) continue;
    const auto t = report_number(fields[0]), F = report_number(fields[1]),
               P0 = report_number(fields[4]);
    if (!t) continue;
    // Time zero is the first row with a readable time, even if its thrust or pressure is not
    // readable, so both curves share the same origin.
    if (first) t0 = *t, first = false;
    if (F) thrust.add(*t - t0, *F);
    if (P0) pressure.add(*t - t0, *P0);
  }
  f.thrust = thrust.finish();
  f.pressure = pressure.finish();
}

}  // namespace

bool read_case_reports(const std::string& folder, std::chrono::system_clock::time_point started,
                       std::size_t chart_points, CaseFigures& f) {
  const std::string base = folder + "/";
  GeneralData general;
  {
    // substr(2) drops the first two characters of the path, so that the rest can follow the case's
    // own folder. The paths below are joined the same way.
    LineSource source(base + std::string(kGeneralDataPath).substr(2));
    general = read_general_data(source);
  }
  CaseData in;
  {
    LineSource source(base + input_path(general.case_file).substr(2));
    in = read_case_file(source, general.auto_switch);
  }
  // Only the copy kept for the comparison is trimmed; result_path is given Caso as it was read.
  f.caso = std::string(trim_blanks(in.Caso));
  f.value[kDg] = in.Dg;

  // A file counts only when this run wrote it: one left by an earlier run is
  // older than the case (with a margin for coarse file times).
  const auto since = fs::file_time_type::clock::from_sys(started) - std::chrono::seconds(2);
  // With the margin, a case started at 10:00:05 accepts files from 10:00:03 on. A missing file
  // sets ec instead of throwing, and so counts as not written.
  auto written_by_the_case = [&since](const std::string& path) {
    std::error_code ec;
    const auto written = fs::last_write_time(fs::path(path), ec);
    return !ec && written >= since;
  };
  const std::string a = base + result_path(in.Caso, "_saida_A.txt").substr(2);
  if (!written_by_the_case(a)) return false;
  const auto report_a = report_fields(a);
  f.value[kIt] = report_field(report_a, "It", a);
  f.value[kFmed] = report_field(report_a, "Fmed", a);
  f.value[kTq] = report_field(report_a, "tq", a);
  f.value[kIs] = report_field(report_a, "Is", a);
  f.value[kPmax] = report_field(report_a, "pmax", a);
  f.value[kPmed] = report_field(report_a, "pmed", a);
  f.value[kM] = report_field(report_a, "M", a);
  const auto classe = report_a.find("classe");
  if (classe == report_a.end()) throw RunError(a, "não tem a linha de classe");
  f.classe = classe->second;
  const std::vector<double> stats = table_row(a, "F real [N] .....");
  // The maximum is the second number of the row, so a row with fewer than two is an error rather
  // than an empty figure.
  if (stats.size() < 2) throw RunError(a, "a linha F real [N] não tem o empuxo máximo");
  f.value[kFmax] = stats[1];
  const double nc = report_field(report_a, "nc", a);

  const std::string cert = base + result_path(in.Caso, "_certificacao.txt").substr(2);
  // Without a certification report from this run, Fmed5, tq5 and classe5 stay empty and the case
  // is still a success.
  if (written_by_the_case(cert)) {
    const auto c = report_fields(cert);
    f.value[kFmed5] = report_field(c, "Fmed5", cert);
    f.value[kTq5] = report_field(c, "tq5", cert);
    const auto classe5 = c.find("classe5");
    if (classe5 != c.end()) f.classe5 = classe5->second;
  }

  f.has_page = written_by_the_case(base + result_path(in.Caso, "_relatorio.html").substr(2));
  // An nc that is zero, negative or not a number counts as one point, because converting a
  // negative or NaN double to size_t is undefined.
  read_curves(base + result_path(in.Caso, "_saida_B.txt").substr(2),
              nc > 0 ? static_cast<std::size_t>(nc) : 1, chart_points, f);
  return true;
}
