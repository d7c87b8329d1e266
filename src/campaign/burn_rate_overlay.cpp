/*
 * Builds a gnuplot script that draws burn rate against pressure on log axes for the fitted groups,
 * along with the thinned point lists it plots. Each group writes its data into the script as named
 * inline blocks while its plot items are gathered in three lists: laws, points and marks. One plot
 * command is joined from these lists at the end, so the blocks are defined before they are used
 * and the drawing order is independent of the group order.
 */
#include "campaign/burn_rate_overlay.hpp"

#include <cmath>

#include "campaign/curve_reduction.hpp"
#include "campaign/overlay_charts.hpp"
#include "reports/chart_plotter.hpp"
#include "textio/cp1252.hpp"
#include "textio/shortest_number.hpp"

namespace {

void point_line(std::string& s, double x, double y) {
  append_shortest(s, x);
  s += ' ';
  append_shortest(s, y);
  s += '\n';
}

// A law sampled evenly in ln p from p0 to p1.
void law_block(std::string& s, const std::string& name, double a, double n, double p0, double p1) {
  s += name + " << EOD\n";
  // i / 40.0 runs from 0 to 1, so p grows by the same factor at each of the 40 steps: from p0 = 1
  // to p1 = 4, i = 20 gives p = 2. Both pressures must be above zero.
  for (int i = 0; i <= 40; ++i) {
    const double p = p0 * std::pow(p1 / p0, i / 40.0);
    point_line(s, p, a * std::pow(p, n));
  }
  s += "EOD\n";
}

}  // namespace

std::vector<std::pair<double, double>> reduced_rates(const FiringPoints& points) {
  const std::size_t n = points.p.size();
  // The stretch length is n / 2000 rounded up, as a stretch yields up to two points: n = 10000
  // gives stretches of 5, hence 2000 stretches and about 4000 points.
  CurveReduction reduction((n + kBurnRatePoints / 2 - 1) / (kBurnRatePoints / 2));
  for (std::size_t i = 0; i < n; ++i) reduction.add(points.p[i], points.r[i]);
  std::vector<std::pair<double, double>> out;
  for (const CurvePoint& q : reduction.finish()) out.emplace_back(q.t, q.value);
  return out;
}

std::string burn_rate_script(const std::vector<PropellantGroup>& groups,
                             const std::string& png_path) {
  std::string s =
      "# propulsigraf_3p0: a taxa de queima dos ensaios da campanha contra a pressão, por grupo "
      "de propelente\n"
      "set encoding cp1252\n"
      "set terminal pngcairo size 1600,900 noenhanced font 'Sans,13' linewidth 1\n";
  // The path is added between the two conversions, so its bytes do not pass through to_cp1252 as
  // the Portuguese text does.
  std::string out = to_cp1252(s);
  out += "set output '" + gnuplot_quoted(png_path) + "'\n";
  s = "set title 'Campanha: taxa de queima contra a pressão'\n";
  s += "set xlabel 'pressão (MPa)'\nset ylabel 'r (mm/s)'\n";
  s += "set logscale xy\n";
  // The data's own range, a little wider, not whole decades.
  s += "set autoscale xfix\nset autoscale yfix\nset offsets graph 0.05, graph 0.05, graph 0.1, "
       "graph 0.1\n";
  // Ticks at round values: a range inside one decade has no decade tick.
  const char* ticks =
      "(0.1, 0.2, 0.3, 0.5, 0.7, 1, 1.5, 2, 3, 4, 5, 7, 10, 15, 20, 30, 40, 50, 70, 100)";
  s += std::string("set xtics ") + ticks + "\nset ytics " + ticks + "\n";
  s += "set grid back lt 1 lc rgb '#DDDDDD' lw 1\n";
  s += "set key outside right top vertical Left reverse spacing 1.4 box\n";
  s += "set border lw 1.5\n";
  // The laws first, the firings' points over them, the Nakka points on top.
  std::vector<std::string> laws, points, marks;
  const char* const kPieceColours[3] = {"#B00000", "#7F3C00", "#8A2B70"};
  std::size_t n = 0, block = 0;
  for (const PropellantGroup& g : groups) {
    if (!g.fitted()) continue;
    const std::string group = gnuplot_quoted(g.name);
    for (const FiringResult& r : g.firings) {
      const std::string name = "$ensaio" + std::to_string(++block);
      s += name + " << EOD\n";
      for (const auto& [p, rate] : reduced_rates(r.firing.points)) point_line(s, p, rate);
      s += "EOD\n";
      // caso is held in Windows-1252 and is brought to UTF-8 here because the whole text is
      // converted back at the end.
      points.push_back(
          name + " with points pt " + std::to_string(n % 12 + 1) + " ps 0.6 lc rgb '" +
          overlay_colour(n) + "' title '" +
          gnuplot_quoted(r.firing.folder + " (" + cp1252_to_utf8(r.firing.caso) + ")") + "'");
      ++n;
    }
    // block now holds the number of the group's last firing, so it can also name the group's own
    // blocks: a first group of two firings gets $nakka2, $lei2 and $peca2_1.
    const std::string nakka = "$nakka" + std::to_string(block);
    s += nakka + " << EOD\n";
    for (const FiringResult& r : g.firings) point_line(s, r.firing.p_nakka, r.firing.r_nakka);
    s += "EOD\n";
    marks.push_back(nakka + " with points pt 7 ps 2 lc rgb '#000000' title 'pontos de Nakka (" +
                    group + ")'");
    if (g.pooled.defined) {
      const std::string law = "$lei" + std::to_string(block);
      law_block(s, law, g.pooled.a, g.pooled.n, g.pooled.p_min, g.pooled.p_max);
      laws.push_back(law + " with lines dt (14,6) lw 2.5 lc rgb '#555555' title 'lei conjunta (" +
                     group + ")'");
    }
    for (std::size_t i = 0; i < g.pieces.pieces.size(); ++i) {
      const LawPiece& piece = g.pieces.pieces[i];
      const std::string name = "$peca" + std::to_string(block) + "_" + std::to_string(i + 1);
      law_block(s, name, piece.a, piece.n, piece.p_min, piece.p_max);
      // A fourth piece takes the first colour again.
      laws.push_back(name + " with lines lw 3 lc rgb '" + kPieceColours[i % 3] + "' title 'peça " +
                     std::to_string(i + 1) + " (" + group + ")'");
    }
  }
  std::string plot;
  // Later items are painted over earlier ones, so the order of the lists sets what stays visible.
  for (const auto* list : {&laws, &points, &marks})
    for (const std::string& item : *list) {
      plot += plot.empty() ? "plot " : ", \\\n     ";
      plot += item;
    }
  s += plot + "\n";
  out += to_cp1252(s);
  return crlf_lines(out);
}
