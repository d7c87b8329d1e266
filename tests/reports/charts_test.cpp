// The gnuplot chart scripts F-t2 to F-t9 by expansion mode.
#include "reports/charts.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "curve/stage_fixture.hpp"
#include "textio/cp1252.hpp"

namespace {

// Checks the text of the gnuplot scripts that chart_script builds from a run's inputs, comparing
// it line by line with exact strings. chart_case supplies a RunState whose text fields carry
// padding, and the table in the first test pairs a chart number and expansion mode with the image
// name, y label and plot lines expected. One loop runs the whole table and supplies the lines that
// stay the same in each script. The second test changes the case name and the file name to check
// how apostrophes are quoted.
RunState chart_case(std::int32_t mode, double Dg, double De, double pa) {
  RunState s;
  s.in.original = std::string("motor.txt") + std::string(41, ' ');
  s.in.Caso = std::string("  c1  ");
  // Case text is already Windows-1252 (a-acute), with an apostrophe.
  s.in.Titulo = std::string(" Motor d'\xE1gua   ");
  s.in.mode = mode;
  s.in.Dg = Dg;
  s.in.De = De;
  s.in.pa = pa;
  return s;
}

// The path holds the case name trimmed: chart_case sets "  c1  " and the script must read
// c1_saida_B.txt. The quotes belong to the string, so a using clause can follow it directly.
const std::string B = "'./resultados/c1_saida_B.txt'";

struct ChartCase {
  int n;
  std::int32_t mode;
  double Dg, De, pa;
  const char* image;  // after "set out './resultados/motor"
  std::string ylabel;
  std::vector<std::string> plot;  // the lines after the title line (UTF-8)
};

TEST(ChartScript, LinesByChartAndMode) {
  // Mode 1 expects this line alone; modes 0 and 2 expect it with a continuation and two more
  // curves.
  const std::string total = "plot " + B + " using 1:2 title 'Empuxo total'";
  // A backslash at the end of a line continues the gnuplot command, so the comma that opens the
  // next line adds a curve to the same plot. Spaces before a backslash or after a title are
  // compared too, so they must stay exactly as they are.
  const std::vector<std::string> thrust3 = {total + " \\",
                                            "," + B + " using 1:6 title 'Empuxo de pressão' \\",
                                            "," + B + " using 1:7 title 'Empuxo de QML' "};
  const std::string velocity =
      "plot " + B + " using 1:4 title 'Velocidade de ejeção efetiva média'";
  const std::vector<std::string> velocity3 = {
      velocity + "\\", "," + B + " using 1:8 title 'Velocidade dos gases devido a QML' \\",
      "," + B + " using 1:9 title 'Velocidade dos gases devido a pressão' "};
  const std::string Ee = "plot " + B + " using 1:11 title 'Ee'";
  const std::string Ds = "plot " + B + " using 1:12 title 'Ds (mm)' \\";
  const std::string optimal_Ee = "set ylabel 'Ee necessário para expansão ótima'";
  const std::string optimal_Ds = "set ylabel 'Ds (mm) necessário para expansão ótima'";
  // The second curve of chart 5 is a constant, the ambient pressure in bar: pa = 93000 gives 93000
  // / 1e5 = 0.93, expected as 9.300000000000000E-01.
  const std::string pressure = "plot " + B + " using 1:5 title 'Pressão de Estagnação' \\";

  // The mode 2 rows of charts 7 and 8 use Dg = 0.006 and De = 0.007, which give the area ratio
  // (0.007 / 0.006)^2 = 1.3611111 and the diameters 6 and 7 mm.
  const std::vector<ChartCase> cases = {
      {2, 0, 0.01, 0.015, 1e5, "_empuxo.png'", "set ylabel 'empuxo (N)'", thrust3},
      {2, 1, 0.01, 0.015, 1e5, "_empuxo.png'", "set ylabel 'empuxo (N)'", {total}},
      {2, 2, 0.01, 0.015, 1e5, "_empuxo.png'", "set ylabel 'empuxo (N)'", thrust3},
      {3,
       1,
       0.01,
       0.015,
       1e5,
       "_fm.png'",
       "set ylabel 'fluxo de massa (g/s)'",
       {"plot " + B + " using 1:3 title 'Fluxo de Massa'"}},
      {4, 0, 0.01, 0.015, 1e5, "_c.png'", "set ylabel 'Velocidade de ejeção efetiva (m/s)'",
       velocity3},
      {4,
       1,
       0.01,
       0.015,
       1e5,
       "_c.png'",
       "set ylabel 'Velocidade de ejeção efetiva (m/s)'",
       {velocity}},
      {5,
       0,
       0.01,
       0.015,
       100000,
       "_p0.png'",
       "set ylabel 'Pressão de estagnação (Bar)'",
       {pressure, ",    1.000000000000000E+00 title 'Pressão Ambiente'"}},
      {5,
       2,
       0.01,
       0.015,
       93000,
       "_p0.png'",
       "set ylabel 'Pressão de estagnação (Bar)'",
       {pressure, ",    9.300000000000000E-01 title 'Pressão Ambiente'"}},
      {6,
       1,
       0.01,
       0.015,
       1e5,
       "_Cf.png'",
       "set ylabel 'Cf'",
       {"plot " + B + " using 1:10 title 'Cf'"}},
      {7, 0, 0.01, 0.015, 1e5, "_Ee.png'", optimal_Ee, {Ee}},
      {7, 1, 0.01, 0.015, 1e5, "_Ee.png'", "set ylabel 'Ee efetivo'", {Ee}},
      {7,
       2,
       0.006,
       0.007,
       1e5,
       "_Ee.png'",
       optimal_Ee,
       {Ee + " \\", ",   1.3611111E+00 title 'Ee embarcada'"}},
      {8, 0, 0.01, 0.015, 1e5, "_Ds.png'", optimal_Ds, {Ds, ",   1.0000000E+01 title 'Dg (mm)'"}},
      {8,
       1,
       0.01,
       0.015,
       1e5,
       "_Ds.png'",
       "set ylabel 'Ds (mm) efetivo'",
       {Ds, ",   1.0000000E+01 title 'Dg (mm)'"}},
      {8,
       2,
       0.006,
       0.007,
       1e5,
       "_Ds.png'",
       optimal_Ds,
       {Ds, ",   6.0000000E+00 title 'Dg (mm)' \\",
        ",   7.0000000E+00 title 'De embarcado (mm)' \\"}},
      {9,
       0,
       0.01,
       0.015,
       1e5,
       "_Iinst.png'",
       "set ylabel 'Iinst (N.s)'",
       {"plot './resultados/c1_saida_C.txt' using 1:2 title ''"}},
  };
  for (const ChartCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "F-t" << c.n << " mode " << c.mode);
    const std::string script = chart_script(chart_case(c.mode, c.Dg, c.De, c.pa), c.n);
    const std::vector<std::string> lines = stage::crlf_lines(script);
    // Eight common lines and the title precede the plot lines, so a chart with two plot lines has
    // 11. This must be an assertion, because the indexing below relies on the count.
    ASSERT_EQ(lines.size(), 9 + c.plot.size());
    std::vector<std::string> want = {
        "set term png nocrop enhanced size 1280, 720",
        std::string("set out './resultados/motor") + c.image,
        "set style data lines",
        "set key left box top",
        "set xlabel 'tempo (s)'",
        c.ylabel,
        "set timestamp",
        "set grid",
    };
    // The expected text is UTF-8 while the script is Windows-1252, where an accented letter takes
    // one byte, so both sides match only after conversion.
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(lines[i], to_cp1252(want[i])) << i;
    // The title is case text: trimmed, apostrophe doubled, bytes unchanged.
    EXPECT_EQ(lines[8], "set title 'Motor d''\xE1gua' ");
    for (std::size_t i = 0; i < c.plot.size(); ++i)
      EXPECT_EQ(lines[9 + i], to_cp1252(c.plot[i])) << "plot line " << i;
  }
}

TEST(ChartScript, ApostropheInTheCaseNameIsDoubledInTheDataPath) {
  RunState s = chart_case(1, 0.01, 0.015, 1e5);
  // The case name goes into the data path and the original file name into the image path, so each
  // needs its own apostrophe. Inside gnuplot's single quotes it is written twice, since a lone one
  // would end the string.
  s.in.Caso = std::string("o'k");
  s.in.original = std::string("d'x.dat");
  const std::vector<std::string> lines = stage::crlf_lines(chart_script(s, 3));
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[1], "set out './resultados/d''x_fm.png'");
  EXPECT_EQ(lines[9], "plot './resultados/o''k_saida_B.txt' using 1:3 title 'Fluxo de Massa'");
}

}  // namespace
