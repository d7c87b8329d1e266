/*
 * Turns the burn rate's and the uncertainty's results into page sections, with tables made from
 * the same figure lines as the text reports. The burn rate's section is built and returned, and it
 * is the caller who places it. The uncertainty's is appended to the page directly, after its
 * figures have been used to change the summary "resumo". That section must therefore be in the
 * page, with its tables, before add_uncertainty_to_page() is called; otherwise the summary shows
 * no uncertainties.
 */
#include "page/page_more_sections.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>

#include "page/page_sections.hpp"
#include "reports/burn_rate_files.hpp"
#include "reports/figure_lines.hpp"
#include "reports/uncertainty_report.hpp"
#include "run/paths.hpp"
#include "textio/cp1252.hpp"
#include "textio/shortest_number.hpp"

namespace {

// Marks a point where a series has no value; chart_json() writes it as null.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

std::string caso(const RunState& s) {
  return cp1252_to_utf8(trim_blanks(s.in.Caso));
}

PageChart burn_rate_chart(const RunState& s, const BurnRate& b) {
  PageChart c;
  c.id = "queima";
  c.title = "Taxa de queima contra a pressão";
  c.x_label = b.gauge ? "pressão manométrica (MPa)" : "pressão absoluta (MPa)";
  c.y_label = "taxa de queima (mm/s)";
  c.full_data = "o arquivo " + caso(s) + "_queima.csv";
  c.log_scales = true;
  // The points in order of pressure (a chart's x increases), those with a
  // rate and a pressure above 0 (the scales are logarithmic).
  std::vector<std::size_t> order;
  // Stops at the shorter of the two vectors, so a pressure without a rate is left out.
  for (std::size_t i = 0; i < b.p_mpa.size() && i < b.r_mm_s.size(); ++i)
    if (b.p_mpa[i] > 0 && b.r_mm_s[i] > 0 && std::isfinite(b.p_mpa[i]) &&
        std::isfinite(b.r_mm_s[i]))
      order.push_back(i);
  // Sorts indices and not values, so that pressure, rate and in_fit stay matched. Points of equal
  // pressure keep their measured order.
  std::stable_sort(order.begin(), order.end(),
                   [&b](std::size_t i, std::size_t j) { return b.p_mpa[i] < b.p_mpa[j]; });
  PageSeries in{"r, pontos do ajuste", "mm/s", {}, 0, SeriesStyle::points};
  PageSeries out{"r, fora do ajuste", "mm/s", {}, 0, SeriesStyle::hollow_points};
  PageSeries law{"lei ajustada r = a·p^n", "mm/s", {}, 0, SeriesStyle::dashed};
  for (std::size_t i : order) {
    // A point beyond the end of in_fit counts as outside the fit.
    const bool fit = i < b.in_fit.size() && b.in_fit[i];
    c.x.push_back(b.p_mpa[i]);
    // Each point goes to one of the two series and leaves a gap in the other, which keeps every y
    // as long as x.
    in.y.push_back(fit ? b.r_mm_s[i] : kNone);
    out.y.push_back(fit ? kNone : b.r_mm_s[i]);
    // The law is taken at the points' own pressures: with a = 3 and n = 0.5, a point at 4 MPa
    // gives 3 · 4^0.5 = 6 mm/s. The filter above keeps pow() to pressures above 0.
    law.y.push_back(b.law.fitted ? b.law.a * std::pow(b.p_mpa[i], b.law.n) : kNone);
  }
  c.series = {std::move(in), std::move(out)};
  // Without a fit, the law holds nothing but gaps and is left out, legend entry included.
  if (b.law.fitted) c.series.push_back(std::move(law));
  return c;
}

// The figure lines of the burn rate's report, as it prints them.
std::vector<FigureBlock> burn_rate_blocks(const BurnRate& b) {
  std::vector<FigureBlock> blocks;
  for (const BurnSection& section : burn_rate_sections(b)) {
    FigureBlock block{" ---------- " + section.title + " ----------", {}};
    // A count is printed in its shortest form, the other values through figure().
    for (const BurnFigure& f : section.figures)
      block.lines.push_back(f.count ? figure_text(f.name, f.description, shortest(f.value))
                                    : figure(f.name, f.description, f.value));
    blocks.push_back(std::move(block));
  }
  return blocks;
}

// The motor file of the tested motor (ric = 1): where its grain and its
// propellant come from, and the link to it.
PageGrid tested_motor_grid(const RunState& s) {
  const Options& o = s.options;
  // A grain file takes precedence; the grao_* keys are named only when there is none.
  const std::string grain =
      o.ric_arquivo ? "os grãos de ric_arquivo (" + cp1252_to_utf8(*o.ric_arquivo) + ")"
                    : "as chaves grao_* (" + std::to_string(o.grao_segmentos.value_or(0)) +
                          " segmento(s) iguais)";
  PageGrid g{
      "Motor ensaiado para o openMotor (ric = 1)", {"arquivo", "grão", "propelente"}, {}, {}};
  // The link is the bare file name, so it resolves to the page's own folder.
  g.rows.push_back({{caso(s) + ".ric", caso(s) + ".ric"},
                    {grain, ""},
                    {"a e n da lei em pressão absoluta, k e m do modelo em p_c, t do c* do "
                     "ensaio; a eficiência da tubeira dá o Cf do modelo em p_c",
                     ""}});
  return g;
}

}  // namespace

PageSection burn_rate_page_section(const RunState& s, const BurnRate& b) {
  PageSection sec;
  sec.id = "queima";
  sec.title = "Taxa de queima (" + caso(s) + "_queima.txt)";
  for (const std::string& w : b.warnings) sec.notes.push_back("AVISO: " + w);
  sec.tables = page_tables(burn_rate_blocks(b));
  sec.charts.push_back(burn_rate_chart(s, b));
  if (s.options.ric) sec.grids.push_back(tested_motor_grid(s));
  return sec;
}

void add_uncertainty_to_page(WebPage& page, const RunState& s, const UncertaintyFigures& u) {
  PageSection sec;
  sec.id = "incerteza";
  sec.title = "Incerteza de medição (" + caso(s) + "_incerteza.txt)";
  sec.notes.push_back(
      "Incertezas-padrão u de cada figura, a expandida U = 2 u (k = 2) e o orçamento por fonte; "
      "as probabilidades da classe com It em distribuição normal de média It e desvio-padrão "
      "u_It.");
  // The steps below depend on their order: the percent marks come before the copy into the
  // summary, and the section joins the page last.
  sec.tables = page_tables(uncertainty_blocks(s, u));

  // The probabilities of the class as percentages.
  const std::string fraction = " (de 0 a 1)";
  // The values stay fractions; only the way they are shown changes. The ending " (de 0 a 1)" is
  // cut from the description, as it would contradict a value shown as a percentage.
  for (PageTable& t : sec.tables)
    for (PageFigure& f : t.figures)
      if (f.name == "p_letra" || f.name.starts_with("p_classe_")) {
        f.shown = FigureShown::percent;
        if (f.description.ends_with(fraction))
          f.description.resize(f.description.size() - fraction.size());
      }
  // The expanded uncertainty U_<name> of each figure, by its name.
  std::map<std::string, std::string> expanded;
  // Keyed by the name without its first two characters: the value of "U_It" is stored under "It",
  // the name the summary's figure has.
  for (const PageTable& t : sec.tables)
    for (const PageFigure& f : t.figures)
      if (f.name.starts_with("U_")) expanded[f.name.substr(2)] = f.value;

  // The summary: each figure as value ± U, and how sure the letter is.
  PageTable head{"Incerteza (relatório de incerteza)", {}};
  // These are copies, so p_letra brings along the percent form set above.
  for (const PageTable& t : sec.tables)
    for (const PageFigure& f : t.figures)
      if (f.name == "classe" || f.name == "p_letra") head.figures.push_back(f);
  for (PageSection& p : page.sections)
    if (p.id == "resumo") {
      p.notes.push_back(
          "Com a incerteza de medição, cada figura que a tem aparece como valor ± U, a incerteza "
          "expandida (k = 2) do relatório de incerteza.");
      // Only names found in the map are changed; the count() test also keeps operator[] from
      // adding empty entries. The new table is inserted after this loop, because an insertion
      // during it would invalidate the reference t.
      for (PageTable& t : p.tables)
        for (PageFigure& f : t.figures)
          if (expanded.count(f.name)) f.uncertainty = expanded[f.name];
      // Right after report A's It, Fmed, tq and Is.
      p.tables.insert(p.tables.begin() + (p.tables.empty() ? 0 : 1), std::move(head));
    }
  // Appended after the loop over page.sections for the same reason: growing the vector may move
  // its elements.
  page.sections.push_back(std::move(sec));
}
