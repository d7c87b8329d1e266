#include "campaign/overlay_charts.hpp"

#include "reports/chart_plotter.hpp"
#include "textio/cp1252.hpp"
#include "textio/shortest_number.hpp"

namespace {

// Twelve styles that differ in dash pattern and width as well as in colour,
// so that the curves are told apart in grey print too: six dash patterns,
// each once thick and once thin, over the Okabe-Ito colours (readable with
// colour blindness) and six darker ones. Looked at with 2, 5 and 12 cases:
// a thin line under 1.5 got lost in a noisy curve, and a width of 3 hid the
// curves drawn before it.
struct Style {
  const char* colour;
  const char* dash;
  const char* width;
};
const Style kStyles[12] = {
    {"#000000", "1", "2.5"},      {"#D55E00", "(14,6)", "2.5"},
    {"#0072B2", "(3,5)", "3"},    {"#009E73", "(14,5,3,5)", "2.5"},
    {"#CC79A7", "(28,8)", "2.5"}, {"#E69F00", "(8,4,3,4,3,4)", "2.5"},
    {"#56B4E9", "1", "1.5"},      {"#7F3C00", "(14,6)", "1.5"},
    {"#555555", "(3,5)", "1.8"},  {"#004D33", "(14,5,3,5)", "1.5"},
    {"#8A2B70", "(28,8)", "1.5"}, {"#0040A0", "(8,4,3,4,3,4)", "1.5"},
};

}  // namespace

const char* overlay_colour(std::size_t i) {
  return kStyles[i % 12].colour;
}

namespace {

const char* kind_name(Overlay which) {
  return which == Overlay::Thrust ? "empuxo" : "pressao";
}

}  // namespace

std::string overlay_script(const Comparison& c, Overlay which, const std::string& png_path) {
  const bool thrust = which == Overlay::Thrust;
  std::string s;
  s += thrust
           ? "# propulsigraf_3p0: as curvas de empuxo dos casos da campanha\n"
           : "# propulsigraf_3p0: as pressões de estagnação reconstruídas dos casos da campanha\n";
  s += "# (cada curva a partir do início da sua queima, reduzida aos extremos de cada trecho)\n";
  s += "set encoding cp1252\n";
  s += "set terminal pngcairo size 1600,900 noenhanced font 'Sans,13' linewidth 1\n";
  // The output's name stays in the file system's bytes; every other text is
  // UTF-8 here, and Windows-1252 in the file.
  std::string out = to_cp1252(s);
  out += "set output '" + gnuplot_quoted(png_path) + "'\n";
  s.clear();
  s += thrust ? "set title 'Campanha: empuxo a partir do início da queima'\n"
              : "set title 'Campanha: pressão de estagnação reconstruída a partir do início da "
                "queima'\n";
  s += "set xlabel 'tempo desde o início da queima (s)'\n";
  s += thrust ? "set ylabel 'empuxo (N)'\n" : "set ylabel 'pressão de estagnação (bar)'\n";
  // A solid light grid behind the curves; the legend right of the plot, the
  // line's sample before its text, long enough to show the dash pattern.
  s += "set grid back lt 1 lc rgb '#DDDDDD' lw 1\n";
  s += "set key outside right top vertical Left reverse spacing 1.4 samplen 7 box title 'pasta "
       "(Caso)'\n";
  s += "set border lw 1.5\n";
  s += "set xrange [0:*]\n";
  s += "set yrange [0:*]\n";

  std::string plot;
  std::size_t n = 0;
  for (std::size_t i = 0; i < c.cases.size(); ++i) {
    const CaseFigures& f = c.cases[i];
    const std::vector<CurvePoint>& curve = thrust ? f.thrust : f.pressure;
    if (!f.succeeded() || curve.empty()) continue;
    const std::string block = "$caso" + std::to_string(i + 1);
    s += block + " << EOD\n";
    for (const CurvePoint& p : curve) {
      append_shortest(s, p.t);
      s += ' ';
      append_shortest(s, p.value);
      s += '\n';
    }
    s += "EOD\n";
    const Style& st = kStyles[n % 12];
    plot += n == 0 ? "plot " : ", \\\n     ";
    plot += block + " with lines lc rgb '" + st.colour + "' dt " + st.dash + " lw " + st.width +
            " title '" + gnuplot_quoted(f.folder + " (" + cp1252_to_utf8(f.caso) + ")") + "'";
    ++n;
  }
  s += plot + "\n";
  out += to_cp1252(s);
  return crlf_lines(out);
}

std::optional<ComparisonChart> overlay_chart(const Comparison& c, Overlay which,
                                             const std::string& dir) {
  bool any = false;
  for (const CaseFigures& f : c.cases)
    any = any || (f.succeeded() && !(which == Overlay::Thrust ? f.thrust : f.pressure).empty());
  if (!any) return std::nullopt;
  return ComparisonChart{
      dir + "/campanha_" + kind_name(which),
      [&c, which](const std::string& png) { return overlay_script(c, which, png); },
      {}};
}
