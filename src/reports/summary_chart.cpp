#include "reports/summary_chart.hpp"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "figures/chamber_figures.hpp"
#include "reports/chart_plotter.hpp"
#include "run/paths.hpp"
#include "textio/cp1252.hpp"
#include "textio/format.hpp"
#include "textio/output_file.hpp"
#include "textio/shortest_number.hpp"

namespace {

const char* const kScriptPath = "./gnu/propulsigraf_3p0_resumo.gnu";

// The page, in screen fractions: the plot on the left, the box of figures on
// the right, the legend under the plot.
constexpr double kPlotLeft = 0.075, kPlotRight = 0.695, kPlotBottom = 0.175, kPlotTop = 0.90;
constexpr double kBoxLeft = 0.765, kBoxRight = 0.985, kBoxTop = 0.90;
// Head room over the curves for the marks' texts: the thrust peak sits at
// 1/kRoom of the height, the pressure peak lower, at 1/kPressureRoom, so
// that the two curves, much alike in shape, do not lie on each other.
constexpr double kRoom = 1.4, kPressureRoom = 1.9;

// The number a report prints for `value` with `format`, as a plain decimal:
// 1.332400E+02 -> "133.24". A field that is not a number stays as printed.
std::string report_number(const Format& format, double value) {
  std::string field;
  format.write(field, {value}, "");
  const std::string_view text = trim_blanks(field);
  const std::string digits(text);
  char* end = nullptr;
  const double printed = std::strtod(digits.c_str(), &end);
  if (digits.empty() || end != digits.c_str() + digits.size()) return digits;
  return shortest(printed);
}

std::string e6(double value) {
  static const Format kE6 = Format::parse("(1PE15.6)");
  return report_number(kE6, value);
}

std::string e7(double value) {
  static const Format kE7 = Format::parse("(1PE15.7)");
  return report_number(kE7, value);
}

// Words of `text` in lines of at most `width` characters (a longer word gets
// a line of its own).
std::vector<std::string> wrapped(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t j = i;
    while (j < text.size() && text[j] != ' ') ++j;
    if (j == i) break;
    const std::string_view word = text.substr(i, j - i);
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    i = j;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

class Script {
 public:
  // Pieces in UTF-8 (the program's text) ...
  Script& operator<<(std::string_view utf8) {
    text_ += to_cp1252(utf8);
    return *this;
  }
  // ... and case text, already Windows-1252, quoted for a '...' string.
  Script& text(std::string_view cp1252_text) {
    text_ += gnuplot_quoted(cp1252_text);
    return *this;
  }
  Script& num(double value) {
    text_ += shortest(value);
    return *this;
  }
  void end() { text_ += "\r\n"; }
  std::string text_;
};

bool positive(double v) {
  return std::isfinite(v) && v > 0;
}

}  // namespace

double report_b_time(const RunState& s, double record_time) {
  // As report B writes its column 1.
  const double ti = s.in.ti;
  const double T = s.in.time_origin == 1 ? record_time + ti : record_time;
  return T - ti;
}

std::string summary_chart_script(const RunState& s, const CertificationFigures& c) {
  const CaseData& in = s.in;
  const std::string caso(trim_blanks(in.Caso));
  const std::string b = "./resultados/" + gnuplot_quoted(caso) + "_saida_B.txt";
  const ChamberPressure p = chamber_pressure(s);
  const bool measured = s.options.pressao_arquivo.has_value();

  // The processed curve on report B's axis, with a margin on each side.
  double x0 = report_b_time(s, s.T[s.first]);
  double x1 = report_b_time(s, s.T[s.last]);
  const double t5i = report_b_time(s, c.t5i + c.t_zero);
  const double t5f = report_b_time(s, c.t5f + c.t_zero);
  double span = x1 - x0;
  if (!(span > 0)) span = s.dt > 0 ? s.dt : 1;
  const double xlo = x0 - 0.08 * span, xhi = x1 + 0.08 * span;

  Script sc;
  sc << "set encoding cp1252";
  sc.end();
  sc << "set term pngcairo noenhanced size 1600,900 font 'Sans,13'";
  sc.end();
  sc << "set out './resultados/";
  sc.text(image_stem(in.original)) << "_resumo.png'";
  sc.end();

  if (measured) {
    // The measured pressure, moved to report B's time axis.
    sc << "set datafile separator ','";
    sc.end();
    sc << "set table $medida";
    sc.end();
    sc << "plot './resultados/";
    sc.text(caso) << "_pressao.csv' skip 1 using ";
    if (in.time_origin == 1) {
      sc << "(($1+";
      sc.num(in.ti) << ")-";
      sc.num(in.ti) << ")";
    } else {
      sc << "($1-";
      sc.num(in.ti) << ")";
    }
    sc << ":3 with lines";
    sc.end();
    sc << "unset table";
    sc.end();
    sc << "set datafile separator whitespace";
    sc.end();
  }

  sc << "set lmargin at screen ";
  sc.num(kPlotLeft).end();
  sc << "set rmargin at screen ";
  sc.num(kPlotRight).end();
  sc << "set bmargin at screen ";
  sc.num(kPlotBottom).end();
  sc << "set tmargin at screen ";
  sc.num(kPlotTop).end();
  sc << "set label 1 'Ensaio ";
  sc.text(caso) << ": empuxo e pressão de estagnação (registro ";
  sc.text(trim_blanks(in.original)) << ")' at screen ";
  sc.num(kPlotLeft) << ", 0.955 left font ',16'";
  sc.end();

  sc << (in.time_origin == 1 ? "set xlabel 'tempo (s), contado do início do registro'"
                             : "set xlabel 'tempo (s), contado de ti'");
  sc.end();
  sc << "set ylabel 'empuxo (N)'";
  sc.end();
  sc << "set y2label 'pressão de estagnação (bar)'";
  sc.end();
  sc << "set xrange [";
  sc.num(xlo) << ":";
  sc.num(xhi) << "]";
  sc.end();
  if (positive(s.Fmax)) {
    sc << "set yrange [0:";
    sc.num(kRoom * s.Fmax) << "]";
  } else {
    sc << "set yrange [0:*]";
  }
  sc.end();
  if (measured) {
    sc << "stats $medida using 2 nooutput";
    sc.end();
    sc << "ptop = STATS_max > ";
    sc.num(positive(p.pmax_bar) ? p.pmax_bar : 0) << " ? STATS_max : ";
    sc.num(positive(p.pmax_bar) ? p.pmax_bar : 0);
    sc.end();
    sc << "if (ptop > 0) set y2range [0:";
    sc.num(kPressureRoom) << "*ptop]; else set y2range [0:*]";
  } else if (positive(p.pmax_bar)) {
    sc << "set y2range [0:";
    sc.num(kPressureRoom * p.pmax_bar) << "]";
  } else {
    sc << "set y2range [0:*]";
  }
  sc.end();
  sc << "set xtics nomirror out";
  sc.end();
  sc << "set ytics nomirror out";
  sc.end();
  sc << "set y2tics nomirror out";
  sc.end();
  sc << "set mxtics";
  sc.end();
  sc << "set grid xtics ytics lc rgb '#b4b4b4' lw 1 dt 1";
  sc.end();
  sc << "set border 11 lw 1.5";
  sc.end();

  // The processed curve, shaded; its name over it, in the head room.
  sc << "set object 1 rectangle from first ";
  sc.num(x0) << ", graph 0 to first ";
  sc.num(x1) << ", graph 1 behind fillcolor rgb '#ebebeb' fillstyle solid 1.0 noborder";
  sc.end();
  sc << "set label 2 'curva processada' at first ";
  sc.num(x0 + 0.5 * (x1 - x0)) << ", graph 0.965 center";
  sc.end();

  // t5i and t5f: a dotted line each, the names outside the burn.
  sc << "set arrow 1 from first ";
  sc.num(t5i) << ", graph 0 to first ";
  sc.num(t5i) << ", graph 0.91 nohead dt 3 lw 2 lc rgb '#000000' back";
  sc.end();
  sc << "set arrow 2 from first ";
  sc.num(t5f) << ", graph 0 to first ";
  sc.num(t5f) << ", graph 0.91 nohead dt 3 lw 2 lc rgb '#000000' back";
  sc.end();
  sc << "set label 3 't5i ' at first ";
  sc.num(t5i) << ", graph 0.89 right";
  sc.end();
  sc << "set label 4 ' t5f' at first ";
  sc.num(t5f) << ", graph 0.89 left";
  sc.end();

  // The peak thrust: a point and its value over it.
  for (std::int32_t i = s.first; i <= s.last; ++i) {
    if (s.F[i] != s.Fmax) continue;
    // Centred over the point, or beside it near an end of the curve, so
    // that the text stays inside the plot.
    const double at = report_b_time(s, s.T[i]);
    const double where = (at - x0) / span;
    sc << "set label 5 'Fmax = ";
    sc << e6(s.Fmax) << " N' at first ";
    sc.num(at) << ", first ";
    sc.num(s.Fmax) << (where < 0.15   ? " left offset -1,1.3"
                       : where > 0.85 ? " right offset 1,1.3"
                                      : " center offset 0,1.3")
                   << " point pt 7 ps 1.6 lc rgb '#000000' front";
    sc.end();
    break;
  }

  // The box of figures.
  sc << "set object 2 rectangle from screen ";
  sc.num(kBoxLeft) << ", ";
  const double row = 0.04, small_row = 0.03;
  const std::vector<std::string> title = wrapped(trim_blanks(in.Titulo), 30);
  double y = kBoxTop - 0.035;
  struct Figure {
    const char* name;
    std::string value;  // Windows-1252
  };
  const std::vector<std::pair<const char*, std::vector<Figure>>> groups = {
      {"Ensaio",
       {{"It, impulso total", e6(s.It) + " N.s"},
        {"Fmed, empuxo médio", e6(s.Fmed) + " N"},
        {"tq, tempo de queima", e7(s.tq) + " s"},
        {"Is, impulso específico", e6(s.Is) + " s"}}},
      {"Certificação (5 % do pico)",
       {{"Fmed5, empuxo médio", e6(c.Fmed5) + " N"},
        {"tq5, tempo de queima", e6(c.tq5) + " s"},
        {"classe5", c.classe5}}},
      {"Pressão reconstruída",
       {{"pmax, máxima", e6(p.pmax_bar) + " bar"}, {"pmed, média", e6(p.pmed_bar) + " bar"}}},
  };
  std::size_t rows = 0;
  for (const auto& g : groups) rows += 1 + g.second.size();
  const double box_bottom = kBoxTop - 0.035 - row - small_row * static_cast<double>(title.size()) -
                            row * static_cast<double>(rows) -
                            0.02 * static_cast<double>(groups.size()) - 0.01;
  sc.num(box_bottom) << " to screen ";
  sc.num(kBoxRight) << ", ";
  sc.num(kBoxTop)
      << " front fillcolor rgb '#ffffff' fillstyle solid 1.0 border lc rgb '#000000' lw 1.5";
  sc.end();

  int tag = 10;
  const double left = kBoxLeft + 0.01, right = kBoxRight - 0.01;
  auto label = [&](std::string_view utf8_head, std::string_view cp1252_text, double x,
                   const char* align, const char* font) {
    sc << "set label " << std::to_string(tag++) << " '" << utf8_head;
    sc.text(cp1252_text) << "' at screen ";
    sc.num(x) << ", ";
    sc.num(y) << " " << align << " front" << font;
    sc.end();
  };
  label("Título", "", left, "left", " font ':Bold,13'");
  y -= small_row;
  for (const std::string& line : title) {
    label("", line, left, "left", "");
    y -= small_row;
  }
  y -= row - small_row;
  for (const auto& g : groups) {
    y -= 0.02;
    label(g.first, "", left, "left", " font ':Bold,13'");
    y -= row;
    for (const Figure& f : g.second) {
      label(f.name, "", left, "left", "");
      label("", f.value, right, "right", "");
      y -= row;
    }
  }

  // The legend under the plot, clear of the curves.
  sc << "set key at screen ";
  sc.num(0.5 * (kPlotLeft + kPlotRight)) << ", 0.045 center center horizontal box "
                                            "spacing 1.1 samplen 3 width 1";
  sc.end();

  sc << "plot '" << b
     << "' using 1:2 axes x1y1 with lines lw 2.5 dt 1 lc rgb '#000000' "
        "title 'empuxo (N)', \\";
  sc.end();
  sc << "     '" << b
     << "' using 1:5 axes x1y2 with lines lw 2 dt 2 lc rgb '#2a5caa' "
        "title 'pressão reconstruída (bar)', \\";
  sc.end();
  if (measured) {
    sc << "     $medida using 1:2 axes x1y2 with lines lw 3 dt 4 lc rgb '#d07a1a' "
          "title 'pressão medida (bar)', \\";
    sc.end();
  }
  sc << "     NaN with lines lw 2 dt 3 lc rgb '#000000' title 't5i e t5f (5 % de Fmax)', \\";
  sc.end();
  sc << "     NaN with boxes fillstyle solid 1.0 noborder lc rgb '#ebebeb' title 'curva "
        "processada'";
  sc.end();
  return sc.text_;
}

void make_summary_chart(const RunState& s, const CertificationFigures& cert,
                        ChartPlotter& plotter) {
  write_and_render_chart(kScriptPath, summary_chart_script(s, cert), plotter);
}
