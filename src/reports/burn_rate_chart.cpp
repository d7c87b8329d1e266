/*
 * Builds a gnuplot script as one string that draws two plots, one above the other, into a single
 * PNG, and hands it to write_and_render_chart. The curves are not in the script: gnuplot reads
 * them from the case's _queima.csv by column number, so that file has to be on disk before the
 * script runs. The fitted law, Nakka's point and the axis limits come straight from BurnRate.
 */
#include "reports/burn_rate_chart.hpp"

#include <algorithm>

#include "run/paths.hpp"
#include "textio/cp1252.hpp"
#include "textio/shortest_number.hpp"

std::string burn_rate_chart_script(const RunState& s, const BurnRate& b) {
  const std::string csv =
      "'./resultados/" + gnuplot_quoted(trim_blanks(s.in.Caso)) + "_queima.csv'";
  // Already converted here, so the lines that contain it are added with raw(); line() would
  // convert the accented letters twice.
  const std::string pressure =
      to_cp1252(b.gauge ? "pressão manométrica (MPa)" : "pressão absoluta (MPa)");
  std::string out;
  // Program text is UTF-8 and goes through to_cp1252; the case's names are
  // already Windows-1252 and are added as they are.
  auto line = [&out](std::string_view utf8) {
    out += to_cp1252(utf8);
    out += "\r\n";
  };
  auto raw = [&out](const std::string& cp1252_text) {
    out += cp1252_text;
    out += "\r\n";
  };
  line("set encoding cp1252");
  line("set term pngcairo noenhanced size 1280,1100 font 'Sans,12'");
  // image_of() in chart_plotter.cpp searches the script for "set out '" to learn the image's name,
  // so the line has to keep this form.
  out += "set out './resultados/" + gnuplot_quoted(image_stem(s.in.original)) + "_queima.png'\r\n";
  line("set datafile separator ','");
  line("set multiplot");

  // Above: the law.
  line("set lmargin at screen 0.09");
  line("set rmargin at screen 0.91");
  line("set tmargin at screen 0.93");
  line("set bmargin at screen 0.47");
  out += "set title '" + gnuplot_quoted(trim_blanks(s.in.Titulo)) + "' font ',14'\r\n";
  line("set logscale xy");
  raw("set xlabel '" + pressure + "'");
  line("set ylabel 'taxa de queima r (mm/s)'");
  line("set grid xtics ytics mxtics mytics lc rgb '#c8c8c8'");
  line("set key top left box opaque");
  // Column 5 is the pressure, 6 the rate, 7 the fit flag; NaN keeps a row out of a series. The row
  // 4.012, 8.61, 1 is NaN in the first series and 8.61 in the second. Rows outside the fit must
  // also be positive, since both axes are logarithmic.
  std::string plot =
      "plot " + csv +
      " skip 1 using 5:(($7 == 0 && $5 > 0 && $6 > 0) ? $6 : NaN) with points pt 6 "
      "ps 0.7 lc rgb '#9a9a9a' title 'fora do ajuste', \\\r\n     " +
      csv +
      " skip 1 using 5:($7 == 1 ? $6 : NaN) with points pt 7 ps 0.8 lc rgb '#2a5caa' "
      "title 'no ajuste'";
  // a and n go to out while the plot command waits in its own string, so gnuplot knows both before
  // it meets a*x**n.
  if (b.law.fitted) {
    out += "a = " + shortest(b.law.a) + "\r\n";
    out += "n = " + shortest(b.law.n) + "\r\n";
    plot += ", \\\r\n     [" + shortest(b.law.p_min) + ":" + shortest(b.law.p_max) +
            "] a*x**n with lines lw 3 lc rgb '#000000' title sprintf('" +
            to_cp1252("r = %.3f·p^%.3f (mm/s, MPa)") + "', a, n)";
  }
  // The data block has to end before the plot command that names it; its comma matches the
  // separator set above.
  if (b.r_nakka > 0 && b.p_nakka > 0) {
    out += "$nakka << EOD\r\n" + shortest(b.p_nakka) + "," + shortest(b.r_nakka) + "\r\nEOD\r\n";
    plot +=
        ", \\\r\n     $nakka using 1:2 with points pt 5 ps 2.2 lc rgb '#c00000' title "
        "'Nakka: alma / tempo de queima'";
  }
  raw(plot);

  // Below: Kn and the pressure against time, from 0, with head room for the key.
  double p_top = 0;
  for (double p : b.p_mpa) p_top = std::max(p_top, p);
  // Settings last from one plot of a multiplot to the next, so the title and log axes are undone;
  // the side margins stay, which keeps both plots aligned.
  line("unset title");
  line("unset logscale");
  line("set tmargin at screen 0.38");
  line("set bmargin at screen 0.07");
  line("set xlabel 'tempo no eixo do registro de empuxo (s)'");
  line("set ylabel 'Kn = Ab / Ag'");
  raw("set y2label '" + pressure + "'");
  // A top of zero would leave an empty range, so gnuplot then scales the axis itself. A kn_max of
  // 200 gives [0:260].
  if (b.kn_max > 0) line("set yrange [0:" + shortest(1.3 * b.kn_max) + "]");
  if (p_top > 0) line("set y2range [0:" + shortest(1.3 * p_top) + "]");
  line("set ytics nomirror");
  line("set y2tics");
  line("set grid noxtics nomxtics nomytics xtics ytics");
  line("set key top center box opaque horizontal");
  raw("plot " + csv +
      " skip 1 using 1:4 axes x1y1 with lines lw 2.5 lc rgb '#000000' title 'Kn', \\");
  raw("     " + csv + " skip 1 using 1:5 axes x1y2 with lines lw 1.5 lc rgb '#8c8c8c' title '" +
      to_cp1252("pressão") + "', \\");
  raw("     " + csv +
      " skip 1 using 1:($7 == 1 ? $5 : NaN) axes x1y2 with lines lw 4 lc rgb '#2a5caa' title '" +
      to_cp1252("pressão dos pontos do ajuste") + "'");
  line("unset multiplot");
  return out;
}

void make_burn_rate_chart(const RunState& s, const BurnRate& b, ChartPlotter& plotter) {
  write_and_render_chart("./gnu/propulsigraf_3p0_queima.gnu", burn_rate_chart_script(s, b),
                         plotter);
}
