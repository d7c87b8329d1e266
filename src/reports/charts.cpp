/*
 * Composes the gnuplot scripts of charts 2 to 9 and has each one written and rendered. The chart
 * number ties everything together: it selects the entry in kCharts, the plot commands in
 * chart_script() and the script's file name. Charts 2 to 8 read columns of the case's _saida_B.txt
 * and chart 9 reads _saida_C.txt, so those reports must be on disk before the charts are made.
 */
#include "reports/charts.hpp"

#include <cstdio>

#include "run/paths.hpp"
#include "textio/cp1252.hpp"
#include "textio/format.hpp"
#include "textio/output_file.hpp"

namespace {

struct Chart {
  // Ends with the apostrophe that closes the name opened by "set out '"; image_of() finds no image
  // without it. A stem of motor and chart 2 give './resultados/motor_empuxo.png'.
  const char* suffix;
  const char* ylabel;  // empty: chosen by the expansion mode
};

// Indexed by chart number. Entries 0 and 1 are fillers with null pointers, so chart_script() must
// be called with n from 2 to 9.
const Chart kCharts[10] = {{},
                           {},
                           {"_empuxo.png'", "set ylabel 'empuxo (N)'"},
                           {"_fm.png'", "set ylabel 'fluxo de massa (g/s)'"},
                           {"_c.png'", "set ylabel 'Velocidade de ejeção efetiva (m/s)'"},
                           {"_p0.png'", "set ylabel 'Pressão de estagnação (Bar)'"},
                           {"_Cf.png'", "set ylabel 'Cf'"},
                           {"_Ee.png'", ""},
                           {"_Ds.png'", ""},
                           {"_Iinst.png'", "set ylabel 'Iinst (N.s)'"}};

// Collects the script in Windows-1252. Literals arrive as UTF-8 and are converted, while case text
// is added untouched, because a second conversion would spoil its accented letters.
class Script {
 public:
  void line(std::string_view utf8) { text_ += to_cp1252(utf8) + "\r\n"; }
  // A line whose middle piece is case text (already Windows-1252).
  void line(std::string_view head, std::string_view middle, std::string_view tail) {
    text_ += to_cp1252(head);
    text_ += middle;
    text_ += to_cp1252(tail);
    text_ += "\r\n";
  }
  void number_line(std::string_view head, const Format& format, double value,
                   std::string_view tail) {
    std::string field;
    format.write(field, {value}, "");
    line(head, field, tail);
  }
  std::string text_;
};

}  // namespace

std::string chart_script(const RunState& s, int n) {
  // Parsed on the first call and shared by the later ones.
  static const Format kE15 = Format::parse("(1PE15.7)");
  static const Format kE25 = Format::parse("(1PE25.15)");
  const CaseData& in = s.in;
  const std::string stem = gnuplot_quoted(image_stem(in.original));
  // Trimmed and with its apostrophes doubled, so it can go inside quotes as it is; escaping it
  // again would double them once more.
  const std::string caso = gnuplot_quoted(trim_blanks(in.Caso));
  const std::string titulo = gnuplot_quoted(trim_blanks(in.Titulo));
  const std::string b = "./resultados/" + caso + "_saida_B.txt";
  // Charts 2, 4, 7 and 8 choose lines by these two flags and so rely on mode being 0, 1 or 2; with
  // another value both are false and charts 2 and 4 get no plot command.
  const bool mode1 = in.mode == 1;
  const bool mode02 = in.mode == 0 || in.mode == 2;

  Script sc;
  sc.line("set term png nocrop enhanced size 1280, 720");
  sc.line("set out './resultados/", stem, kCharts[n].suffix);
  sc.line("set style data lines");
  sc.line("set key left box top");
  sc.line("set xlabel 'tempo (s)'");
  if (n == 7) {
    if (mode02) sc.line("set ylabel 'Ee necessário para expansão ótima'");
    if (mode1) sc.line("set ylabel 'Ee efetivo'");
  } else if (n == 8) {
    if (mode02) sc.line("set ylabel 'Ds (mm) necessário para expansão ótima'");
    if (mode1) sc.line("set ylabel 'Ds (mm) efetivo'");
  } else {
    sc.line(kCharts[n].ylabel);
  }
  sc.line("set timestamp");
  sc.line("set grid");
  sc.line("set title '", titulo, "' ");

  switch (n) {
    case 9:
      // The joined path is a temporary that lives until this call ends, which is enough because
      // line() copies it into the script.
      sc.line("plot '", "./resultados/" + caso + "_saida_C.txt", "' using 1:2 title ''");
      break;
    case 2:
      if (mode02) {
        // The backslash continues the command on the next line, which opens with the comma before
        // the next curve, so the order of these calls matters.
        sc.line("plot '", b, "' using 1:2 title 'Empuxo total' \\");
        sc.line(",'", b, "' using 1:6 title 'Empuxo de pressão' \\");
        sc.line(",'", b, "' using 1:7 title 'Empuxo de QML' ");
      } else if (mode1) {
        sc.line("plot '", b, "' using 1:2 title 'Empuxo total'");
      }
      break;
    case 3:
      sc.line("plot '", b, "' using 1:3 title 'Fluxo de Massa'");
      break;
    case 4:
      if (mode02) {
        sc.line("plot '", b, "' using 1:4 title 'Velocidade de ejeção efetiva média'\\");
        sc.line(",'", b, "' using 1:8 title 'Velocidade dos gases devido a QML' \\");
        sc.line(",'", b, "' using 1:9 title 'Velocidade dos gases devido a pressão' ");
      } else if (mode1) {
        sc.line("plot '", b, "' using 1:4 title 'Velocidade de ejeção efetiva média'");
      }
      break;
    case 5:
      sc.line("plot '", b, "' using 1:5 title 'Pressão de Estagnação' \\");
      // A constant draws a level line. The axis is in bar, so pa is divided by 100000: 101325
      // becomes 1.01325.
      sc.number_line(",", kE25, in.pa / 100000, " title 'Pressão Ambiente'");
      break;
    case 6:
      sc.line("plot '", b, "' using 1:10 title 'Cf'");
      break;
    case 7:
      if (in.mode == 2) {
        sc.line("plot '", b, "' using 1:11 title 'Ee' \\");
        // The expansion ratio is one of areas, hence the square of the diameters' ratio: De = 0.03
        // and Dg = 0.01 give 9.
        double ratio = in.De / in.Dg;
        sc.number_line(", ", kE15, ratio * ratio, " title 'Ee embarcada'");
      } else {
        sc.line("plot '", b, "' using 1:11 title 'Ee'");
      }
      break;
    case 8:
      sc.line("plot '", b, "' using 1:12 title 'Ds (mm)' \\");
      // The curve is in millimetres, so the diameters are multiplied by 1000 to share its axis:
      // 0.012 becomes 12.
      if (in.mode == 2) {
        sc.number_line(", ", kE15, in.Dg * 1000, " title 'Dg (mm)' \\");
        sc.number_line(", ", kE15, in.De * 1000, " title 'De embarcado (mm)' \\");
      } else {
        sc.number_line(", ", kE15, in.Dg * 1000, " title 'Dg (mm)'");
      }
      break;
  }
  return sc.text_;
}

namespace {
void make_chart(const RunState& s, int n, ChartPlotter& plotter) {
  // Only the number tells the scripts apart, and the case is not in the name, so another case run
  // in the same folder uses the same script paths.
  write_and_render_chart("./gnu/propulsigraf_2p0_curva_F-t" + std::to_string(n) + ".gnu",
                         chart_script(s, n), plotter);
}
}  // namespace

// Kept apart from the charts of report B because chart 9 needs only report C.
void make_impulse_chart(const RunState& s, ChartPlotter& plotter) {
  make_chart(s, 9, plotter);
}

void make_report_b_charts(const RunState& s, ChartPlotter& plotter) {
  for (int n = 2; n <= 8; ++n) make_chart(s, n, plotter);
}
