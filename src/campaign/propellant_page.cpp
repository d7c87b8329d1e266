/*
 * Turns finished propellant groups into one page section. The text lines of each group are parsed
 * back into figures or kept as notes, the firing rows become a grid, and the curves become charts.
 * Curves pass through reduced, which thins them, and then through SparseChart, which puts series
 * with different x values on one shared axis. Groups that could not be fitted keep their figure
 * table but get no grid, warnings or charts.
 */
#include "campaign/propellant_page.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "campaign/curve_reduction.hpp"
#include "page/page_numbers.hpp"
#include "textio/cp1252.hpp"

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
// Points of each firing's series on the page: its rates, its pressures.
constexpr std::size_t kRatePoints = 800, kPressurePoints = 400;

// Each stretch of readings gives its extremes, about two points, so the stretch length is n over
// points / 2, rounded up. For 10000 readings and 800 points it is (10000 + 399) / 400 = 25
// readings, in 400 stretches. An empty curve gives length 0 but adds no reading.
std::vector<CurvePoint> reduced(const std::vector<double>& x, const std::vector<double>& y,
                                std::size_t points) {
  const std::size_t n = std::min(x.size(), y.size());
  CurveReduction reduction((n + points / 2 - 1) / (points / 2));
  for (std::size_t i = 0; i < n; ++i) reduction.add(x[i], y[i]);
  return reduction.finish();
}

// Series that each have values at their own x: the chart's x are all of
// them, and each series has NaN at the others'.
struct SparseChart {
  PageChart chart;
  // values[k] holds the points of chart.series[k]; add extends both lists together, and finish
  // relies on that pairing. A map keeps one value for each x, so of two points at the same x the
  // later one stays.
  std::vector<std::map<double, double>> values;

  void add(PageSeries series, const std::vector<CurvePoint>& points) {
    chart.series.push_back(std::move(series));
    values.emplace_back();
    for (const CurvePoint& q : points) values.back()[q.t] = q.value;
  }
  // Call it once, after the last add: it moves the chart out. With one series at x 1 and 3 and
  // another at 2 and 3, the axis becomes 1, 2, 3 and the series get values, NaN, value and NaN,
  // value, value in turn.
  PageChart finish() {
    for (const auto& v : values)
      for (const auto& [x, y] : v) chart.x.push_back(x);
    std::sort(chart.x.begin(), chart.x.end());
    chart.x.erase(std::unique(chart.x.begin(), chart.x.end()), chart.x.end());
    for (std::size_t k = 0; k < values.size(); ++k)
      for (double x : chart.x) {
        // Looking up a double exactly works here because the axis values are copies of these same
        // map keys.
        const auto it = values[k].find(x);
        chart.series[k].y.push_back(it == values[k].end() ? kNone : it->second);
      }
    return std::move(chart);
  }
};

// Gives 41 points spaced by a constant ratio, hence evenly on the chart's log scale: from 1 to 16
// MPa the middle one (i = 20) is at 4 MPa. Both pressures must be above 0.
std::vector<CurvePoint> law_points(double a, double n, double p0, double p1) {
  std::vector<CurvePoint> out;
  for (int i = 0; i <= 40; ++i) {
    const double p = p0 * std::pow(p1 / p0, i / 40.0);
    out.push_back({p, a * std::pow(p, n)});
  }
  return out;
}

// The case name is stored as Windows-1252 and the page text is UTF-8, so only that part is
// converted.
std::string label(const Firing& f) {
  return f.folder + " (" + cp1252_to_utf8(f.caso) + ")";
}

PageChart rates_chart(const std::vector<PropellantGroup>& groups) {
  SparseChart c;
  c.chart.id = "campanha_queima";
  c.chart.title = "Taxa de queima contra a pressão (campanha_queima.png)";
  c.chart.x_label = "pressão (MPa)";
  c.chart.y_label = "r (mm/s)";
  c.chart.log_scales = true;
  c.chart.full_data = "o _queima.csv de cada caso";
  for (const PropellantGroup& g : groups) {
    if (!g.fitted()) continue;
    std::vector<CurvePoint> nakka;
    for (const FiringResult& r : g.firings) {
      c.add({label(r.firing), "mm/s", {}, 0, SeriesStyle::points},
            reduced(r.firing.points.p, r.firing.points.r, kRatePoints));
      nakka.push_back({r.firing.p_nakka, r.firing.r_nakka});
    }
    std::sort(nakka.begin(), nakka.end(),
              [](const CurvePoint& a, const CurvePoint& b) { return a.t < b.t; });
    c.add({"pontos de Nakka (" + g.name + ")", "mm/s", {}, 0, SeriesStyle::hollow_points}, nakka);
    // fit_group clears this flag for a group at one central pressure, which then shows its points
    // without a pooled line.
    if (g.pooled.defined)
      c.add({"lei conjunta (" + g.name + ")", "mm/s", {}, 0, SeriesStyle::cycle},
            law_points(g.pooled.a, g.pooled.n, g.pooled.p_min, g.pooled.p_max));
    // Each piece is a series of its own, drawn just over its own pressure range, so that the
    // legend can switch it separately.
    for (std::size_t i = 0; i < g.pieces.pieces.size(); ++i) {
      const LawPiece& piece = g.pieces.pieces[i];
      c.add({"peça " + std::to_string(i + 1) + " (" + g.name + ")",
             "mm/s",
             {},
             0,
             SeriesStyle::cycle},
            law_points(piece.a, piece.n, piece.p_min, piece.p_max));
    }
  }
  c.chart.note =
      "Os pontos do ajuste de cada ensaio, reduzidos aos extremos de cada trecho; os pontos de "
      "Nakka vazados; a lei conjunta e as peças da lei por faixas em linhas (cada uma ligada e "
      "desligada na legenda).";
  return c.finish();
}

PageChart pressure_chart(const PropellantGroup& g, std::size_t k) {
  SparseChart c;
  // k is the position among all groups, so the id agrees with the "Grupo" number of the table. If
  // the second of three groups is not fitted, the ids end in 1 and 3.
  c.chart.id = "campanha_previsao_" + std::to_string(k + 1);
  c.chart.title = "Pressão prevista e reconstruída (grupo " + g.name + ")";
  c.chart.x_label = "tempo desde o início da queima (s)";
  c.chart.y_label = g.gauge ? "pressão manométrica (MPa)" : "pressão (MPa)";
  c.chart.full_data = "o _queima.csv de cada caso";
  for (const FiringResult& r : g.firings) {
    c.add({label(r.firing) + " reconstruída", "MPa", {}, 0, SeriesStyle::cycle},
          reduced(r.firing.t, r.firing.p, kPressurePoints));
    // A firing without a prediction still shows its reconstructed curve.
    if (r.predicted.done)
      c.add({label(r.firing) + " prevista", "MPa", {}, 0, SeriesStyle::cycle},
            reduced(r.predicted.t, r.predicted.p, kPressurePoints));
  }
  c.chart.note =
      "Cada ensaio a partir do início da sua curva processada; a prevista, com a lei "
      "por faixas do grupo, até o fim da alma.";
  return c.finish();
}

// A "   name = description = value" line as a page figure.
bool as_figure(const std::string& line, PageFigure& f) {
  // The first and the last separator bound the description, so one that itself contains " = "
  // stays whole. A line with fewer than two separators is no figure.
  const std::size_t first = line.find(" = "), last = line.rfind(" = ");
  if (first == std::string::npos || first == last) return false;
  // "   n = expoente = 0.35" has its separators at 4 and 15 and gives "n", "expoente" and "0.35".
  // The name is cut from column 3, so the lines must keep their indent of three blanks.
  f = {line.substr(3, first - 3), line.substr(first + 3, last - first - 3), "",
       line.substr(last + 3)};
  return true;
}

}  // namespace

PageSection propellant_section(const std::vector<PropellantGroup>& groups,
                               const std::vector<LeftOutFiring>& left_out) {
  PageSection s;
  s.id = "propelente";
  s.title = "O propelente nos ensaios (campanha_propelente.txt)";
  s.notes.push_back(
      "Cada grupo: os casos com o mesmo propelente_nome (ou o nome do propelente do .ric); r em "
      "mm/s, p em MPa. A lei conjunta pesa cada ensaio igualmente; a lei por faixas é contínua "
      "nas quebras; cada ensaio é previsto com ela a partir do seu próprio motor.");
  for (const LeftOutFiring& l : left_out)
    s.notes.push_back("Deixado de fora: " + l.folder + ": " + l.why);
  bool any = false;
  for (std::size_t k = 0; k < groups.size(); ++k) {
    const PropellantGroup& g = groups[k];
    PageTable table{"Grupo " + std::to_string(k + 1) + ": " + g.name, {}};
    for (const std::string& line : group_figure_lines(g, k + 1)) {
      PageFigure f;
      if (as_figure(line, f))
        table.figures.push_back(f);
      else
        s.notes.push_back("Grupo " + std::to_string(k + 1) + ": " +
                          line.substr(line.find_first_not_of(' ')));
    }
    s.tables.push_back(std::move(table));
    // The figure table is already stored at this point, so an unfitted group still appears on the
    // page.
    if (!g.fitted()) continue;
    any = true;
    PageGrid grid{"Ensaios do grupo " + g.name, firing_table_headings(), {}, {}};
    for (const std::vector<std::string>& row : firing_table_rows(g)) {
      std::vector<PageCell> cells;
      // The folder and Caso are texts; the other cells numbers for people.
      for (std::size_t i = 0; i < row.size(); ++i)
        cells.push_back(i < 2 ? PageCell{row[i], ""} : number_cell(row[i]));
      grid.rows.push_back(std::move(cells));
    }
    s.grids.push_back(std::move(grid));
    for (const std::string& w : g.warnings) s.notes.push_back("AVISO (" + g.name + "): " + w);
  }
  // rates_chart skips unfitted groups, so without this test it would add an empty chart.
  if (any) {
    s.charts.push_back(rates_chart(groups));
    for (std::size_t k = 0; k < groups.size(); ++k)
      if (groups[k].fitted()) s.charts.push_back(pressure_chart(groups[k], k));
  }
  return s;
}
