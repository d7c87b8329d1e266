/*
 * Rebuilds one firing from the files its run read and wrote, so that the propellant can be fitted
 * across the campaign. read_firing() follows the chain a run depends on: the general data name the
 * case file, whose Caso names the results. Once the results prove fresh, the options settle grain
 * and propellant, the text report gives the firing's own law, and read_rows() takes the curve and
 * the fit points from the CSV. Broken burn-rate files raise RunError rather than give a shortened
 * firing.
 */
#include "campaign/firing_files.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "campaign/report_fields.hpp"
#include "figures/burn_rate.hpp"
#include "figures/firing_prediction.hpp"
#include "figures/propellant_choice.hpp"
#include "inputs/input_files.hpp"
#include "inputs/options_file.hpp"
#include "inputs/ric_file.hpp"
#include "platform/platform.hpp"
#include "run/paths.hpp"
#include "run/run_error.hpp"
#include "textio/cp1252.hpp"
#include "textio/line_source.hpp"

namespace {

namespace fs = std::filesystem;

// A finite number, blanks around it allowed.
std::optional<double> number(std::string_view text) {
  const std::optional<double> v = report_number(trimmed(text));
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

// Whether the file's last byte ends a line: a file cut in the middle of a
// line (a disk that filled, an editor) does not.
bool ends_in_line_end(const std::string& path) {
  // Binary mode lets the last byte be read as it is on disk. An empty file fails the seek and
  // counts as not ended.
  std::FILE* f = open_file(path, "rb");
  if (!f) return false;
  char last = 0;
  const bool read = std::fseek(f, -1, SEEK_END) == 0 && std::fread(&last, 1, 1, f) == 1;
  std::fclose(f);
  return read && last == '\n';
}

// A finite figure of the burn rate's report.
double field(const std::map<std::string, std::string>& fields, const char* key,
             const std::string& path) {
  const double v = report_field(fields, key, path);
  if (!std::isfinite(v))
    throw RunError(path,
                   std::string("o valor de ") + key + " não é um número finito: " + fields.at(key));
  return v;
}

// The rows of the burn rate's CSV: every number finite, no_ajuste 0 or 1,
// each line whole.
void read_rows(const std::string& path, std::size_t fit_points, Firing& f) {
  // Checked before parsing, because a line cut right after its last digit would still read as
  // seven valid numbers.
  if (!ends_in_line_end(path))
    throw RunError(path, "a última linha não tem o seu fim: o arquivo termina no meio da linha");
  LineSource source(path);
  std::string_view line;
  // The heading must match exactly, since the columns are then taken by position: v[0] is the
  // time, v[4] the pressure, v[5] the rate, v[6] the fit flag.
  if (!source.next(line) || line != "t_s,s_mm,ab_mm2,kn,p0_mpa,r_mm_s,no_ajuste")
    throw RunError(path,
                   "a primeira linha não é o cabeçalho t_s,s_mm,ab_mm2,kn,p0_mpa,r_mm_s,"
                   "no_ajuste");
  double t0 = 0;
  while (source.next(line)) {
    auto where = [&source] { return "linha " + std::to_string(source.line_number()); };
    double v[7];
    std::size_t k = 0, from = 0;
    for (;; ++k) {
      // The last field has no comma after it: find() gives npos and min() turns that into the
      // line's end. The loop leaves k at the index of the last field, so seven fields end with k
      // == 6.
      const std::size_t comma = std::min(line.find(',', from), line.size());
      // This must come before v[k] is written, as v has room for seven numbers.
      if (k == 7) throw RunError(path, where() + ": tem mais de 7 campos");
      const std::optional<double> x = number(line.substr(from, comma - from));
      if (!x)
        throw RunError(path,
                       where() + ", campo " + std::to_string(k + 1) + ": não é um número finito");
      v[k] = *x;
      if (comma == line.size()) break;
      from = comma + 1;
    }
    if (k != 6 || !(v[6] == 0 || v[6] == 1))
      throw RunError(path, where() + ": não tem os 7 números de uma linha (o último 0 ou 1)");
    // Times count from the first row, whatever its own t_s: rows at 0.31 and 0.32 are stored as 0
    // and 0.01.
    if (f.t.empty()) t0 = v[0];
    f.t.push_back(v[0] - t0);
    f.p.push_back(v[4]);
    if (v[6] == 1 && v[4] > 0 && v[5] > 0) {
      f.points.p.push_back(v[4]);
      f.points.r.push_back(v[5]);
    }
  }
  // A file cut exactly between two lines passes the last-byte test; lost fit rows show up here,
  // against the count the report gives.
  if (f.points.p.size() != fit_points)
    throw RunError(path, "tem " + std::to_string(f.points.p.size()) +
                             " pontos do ajuste e o relatório da taxa de queima diz " +
                             std::to_string(fit_points) + ": o arquivo termina antes");
}

}  // namespace

double report_b_burn_time(const std::string& path) {
  LineSource source(path);
  std::vector<double> t, F;
  std::string_view line;
  while (source.next(line)) {
    if (!line.empty() && line[0] == '#') continue;
    const std::string_view rest = trimmed(line);
    const std::size_t gap = rest.find_first_of(" \t");
    // A line that does not start with two numbers, such as a heading, is passed over without an
    // error.
    if (gap == std::string_view::npos) continue;
    const std::string_view second = trimmed(rest.substr(gap));
    const auto a = number(rest.substr(0, gap));
    const auto b = number(second.substr(0, second.find_first_of(" \t")));
    if (!a || !b) continue;
    t.push_back(*a);
    F.push_back(*b);
  }
  return five_percent_burn_time(t, F);
}

std::optional<Firing> read_firing(const std::string& folder,
                                  std::chrono::system_clock::time_point started,
                                  const CaseFigures& figures) {
  const std::string base = folder + "/";
  Firing f;
  f.folder = figures.folder;
  GeneralData general;
  {
    // substr(2) drops the leading "./" so that the path can be put under the case's folder instead
    // of the current one.
    LineSource source(base + std::string(kGeneralDataPath).substr(2));
    general = read_general_data(source);
  }
  {
    LineSource source(base + input_path(general.case_file).substr(2));
    f.in = read_case_file(source, general.auto_switch);
  }
  f.caso = std::string(trim_blanks(f.in.Caso));

  // Only files this run wrote count (with a margin for coarse file times).
  const auto since = fs::file_time_type::clock::from_sys(started) - std::chrono::seconds(2);
  auto fresh = [&since](const std::string& path) {
    std::error_code ec;
    const auto written = fs::last_write_time(fs::path(path), ec);
    return !ec && written >= since;
  };
  const std::string csv = base + result_path(f.in.Caso, "_queima.csv").substr(2);
  const std::string txt = base + result_path(f.in.Caso, "_queima.txt").substr(2);
  // Leaves before the options are read, so a case without a burn rate cannot fail on them here.
  if (!fresh(csv) || !fresh(txt)) return std::nullopt;

  {
    LineSource source(base + std::string(kOptionsPath).substr(2));
    f.options = parse_options_file(source);
  }
  f.gauge = f.options.queima_pressao == "manometrica";
  if (f.options.propelente_nome) f.group = cp1252_to_utf8(*f.options.propelente_nome);
  if (f.options.ric_arquivo) {
    const RicMotor m = read_ric_file(base + input_path(*f.options.ric_arquivo).substr(2));
    // The motor file's gas replaces the propelente_* values inside the options, so this has to
    // happen before propellant_of() reads them below.
    if (f.options.propelente_ric && !m.tabs.empty()) {
      f.options.propelente_k = m.tabs.front().k;
      f.options.propelente_t0_k = m.tabs.front().t;
      f.options.propelente_massa_molar = m.tabs.front().m;
    }
    // The name given in the options wins; the motor file's is a fallback.
    if (f.group.empty()) f.group = m.propellant_name;
    f.grain = grain_of(m);
    f.grains = m.grains;
  } else if (f.options.burn_rate()) {
    f.grain = grain_of(f.options);
    f.grains = motor_segments_of(f.options);
  }
  f.propellant = propellant_of(f.in, f.options);

  const auto report = report_fields(txt);
  f.model_mass_g = field(report, "massa_modelo", txt);
  f.r_nakka = field(report, "r_nakka", txt);
  f.p_nakka = field(report, "p_nakka", txt);
  const double fit_points = field(report, "pontos", txt);
  // A report without "a" is valid: the firing keeps its points and its law figures stay 0, so law
  // must be tested before they are used.
  f.law = report.count("a") > 0;
  if (f.law) {
    f.a = field(report, "a", txt);
    f.n = field(report, "n", txt);
    f.r2 = field(report, "r2", txt);
    f.p_c = field(report, "p_c", txt);
    f.r_c = field(report, "r_c", txt);
  }
  read_rows(csv, static_cast<std::size_t>(fit_points), f);

  f.It = figures.value[kIt];
  f.tq5 = figures.value[kTq5];
  // The certification's own figure comes first; report B is read only when the case has none.
  if (!f.tq5) f.tq5 = report_b_burn_time(base + result_path(f.in.Caso, "_saida_B.txt").substr(2));
  return f;
}
