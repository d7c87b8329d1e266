// The summary chart's script: the figures of its box as the reports print
// them, the certification times moved to report B's time axis, the measured
// pressure only when a pressure file is given, Windows-1252 and CR LF.
#include "reports/summary_chart.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "curve/stage_fixture.hpp"

namespace {

// Six points at 10 Hz; the processed curve is points 2..6.
RunState summary_case(std::int32_t time_origin, bool measured) {
  RunState s;
  s.in.original = std::string("bancada.txt") + std::string(39, ' ');
  s.in.Caso = "  c1  ";
  s.in.Titulo = std::string(" Motor d'\xE1gua   ");  // Windows-1252, with an apostrophe
  s.in.ti = 0.15;
  s.in.time_origin = time_origin;
  if (measured) s.options.pressao_arquivo = "medida.txt";
  s.options.grafico_resumo = true;
  s.nc = 6;
  s.dt = 0.1;
  s.T = {0, 0, 0.1, 0.2, 0.30000000000000004, 0.4, 0.5};
  s.F = {0, 0, 10, 40, 30, 5, 0};
  s.P0 = {0, 1e5, 2e5, 3e5, 4.5e5, 2e5, 1e5};
  s.first = 2;
  s.last = 6;
  s.Fmax = 40;
  s.It = 133.24;
  s.Fmed = 77.987654321;
  s.tq = 1.23456789;
  s.Is = 98.7654321;
  return s;
}

CertificationFigures certification() {
  CertificationFigures c;
  c.Fmax = 40;
  c.t5i = 0.01;
  c.t5f = 0.35;
  c.tq5 = 0.34;
  c.Fmed5 = 12.3456789;
  c.classe5 = "G78";
  c.t_zero = 0.05;
  return c;
}

// The number after `head` on the line that starts with it.
double number_after(const std::vector<std::string>& lines, const std::string& head) {
  for (const std::string& line : lines) {
    if (line.rfind(head, 0) == 0) return std::strtod(line.c_str() + head.size(), nullptr);
  }
  ADD_FAILURE() << "no line starts with: " << head;
  return 0;
}

// The text of the label that follows the label `name` in the box.
std::string box_value(const std::vector<std::string>& lines, const std::string& name) {
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].find(" '" + name + "' at screen") == std::string::npos) continue;
    const std::string& next = lines[i + 1];
    const std::size_t open = next.find('\'');
    return next.substr(open + 1, next.find('\'', open + 1) - open - 1);
  }
  ADD_FAILURE() << "no box line " << name;
  return {};
}

TEST(SummaryChartScript, BoxHoldsTheReportsNumbersAsPlainDecimals) {
  const std::vector<std::string> lines =
      stage::crlf_lines(summary_chart_script(summary_case(0, false), certification()));
  struct Row {
    const char* name;  // Windows-1252
    const char* value;
  };
  const std::vector<Row> rows = {
      {"It, impulso total", "133.24 N.s"},  // 1PE15.6: 1.332400E+02
      {"Fmed, empuxo m\xE9"
       "dio",
       "77.98765 N"},                          // 7.798765E+01
      {"tq, tempo de queima", "1.2345679 s"},  // 1PE15.7: 1.2345679E+00
      {"Is, impulso espec\xED"
       "fico",
       "98.76543 s"},
      {"Fmed5, empuxo m\xE9"
       "dio",
       "12.34568 N"},
      {"tq5, tempo de queima", "0.34 s"},
      {"classe5", "G78"},
      {"pmax, m\xE1xima", "4.5 bar"},  // largest P0 over points 2..6
      {"pmed, m\xE9"
       "dia",
       "3.125 bar"},  // sum over 2..6 / (6 - 2), as report A
  };
  for (const Row& row : rows) EXPECT_EQ(box_value(lines, row.name), row.value) << row.name;

  const std::string script = summary_chart_script(summary_case(0, false), certification());
  // The peak, point 3 (report B's time 0.2 - 0.15), with its value.
  EXPECT_NEAR(number_after(lines, "set label 5 'Fmax = 40 N' at first "), 0.05, 1e-12);
  EXPECT_NE(script.find("'Motor d''\xE1gua' at screen"), std::string::npos) << "title in the box";
  EXPECT_NE(script.find("set out './resultados/bancada_resumo.png'\r\n"), std::string::npos);
  EXPECT_NE(script.find("plot './resultados/c1_saida_B.txt' using 1:2 axes x1y1"),
            std::string::npos);
  EXPECT_NE(script.find("'./resultados/c1_saida_B.txt' using 1:5 axes x1y2"), std::string::npos);
  // Windows-1252 accents, no UTF-8 left.
  EXPECT_NE(script.find("set label 10 'T\xEDtulo'"), std::string::npos);
  EXPECT_NE(script.find("set y2label 'press\xE3o de estagna\xE7\xE3o (bar)'"), std::string::npos);
  EXPECT_EQ(script.find('\xC3'), std::string::npos);
}

TEST(SummaryChartScript, TimesOnReportBsAxisAndTheMeasuredCurveOnlyWithAPressureFile) {
  struct Row {
    std::int32_t time_origin;
    bool measured;
    double t5i, t5f;  // report B's time of t5i, t5f: t5 + t_zero on the record, then as report B
    double x0, x1;    // report B's time of points 2 and 6
    const char* xlabel;
    const char* measured_using;  // the CSV's time moved to report B's axis
  };
  const std::vector<Row> rows = {
      {0, false, -0.09, 0.25, -0.05, 0.35, "tempo (s), contado de ti", nullptr},
      {0, true, -0.09, 0.25, -0.05, 0.35, "tempo (s), contado de ti", "($1-0.15):3"},
      {1, false, 0.06, 0.4, 0.1, 0.5,
       "tempo (s), contado do in\xED"
       "cio do registro",
       nullptr},
      {1, true, 0.06, 0.4, 0.1, 0.5,
       "tempo (s), contado do in\xED"
       "cio do registro",
       "(($1+0.15)-0.15):3"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message()
                 << "origin " << row.time_origin << " measured " << row.measured);
    const std::string script =
        summary_chart_script(summary_case(row.time_origin, row.measured), certification());
    const std::vector<std::string> lines = stage::crlf_lines(script);
    EXPECT_NEAR(number_after(lines, "set arrow 1 from first "), row.t5i, 1e-12);
    EXPECT_NEAR(number_after(lines, "set arrow 2 from first "), row.t5f, 1e-12);
    EXPECT_NEAR(number_after(lines, "set object 1 rectangle from first "), row.x0, 1e-12);
    EXPECT_NE(script.find(std::string("set xlabel '") + row.xlabel + "'\r\n"), std::string::npos);

    const std::string csv = "plot './resultados/c1_pressao.csv' skip 1 using ";
    const std::string curve = "     $medida using 1:2 axes x1y2 with lines";
    if (row.measured) {
      EXPECT_NE(script.find(csv + row.measured_using + " with lines\r\n"), std::string::npos);
      EXPECT_NE(script.find("set datafile separator ','\r\nset table $medida\r\n"),
                std::string::npos);
      EXPECT_NE(script.find("unset table\r\nset datafile separator whitespace\r\n"),
                std::string::npos);
      EXPECT_NE(script.find(curve), std::string::npos);
      EXPECT_NE(script.find("stats $medida using 2 nooutput"), std::string::npos);
    } else {
      EXPECT_EQ(script.find("pressao.csv"), std::string::npos);
      EXPECT_EQ(script.find("$medida"), std::string::npos);
      EXPECT_NEAR(number_after(lines, "set y2range [0:"), 1.9 * 4.5, 1e-12) << "room over pmax";
    }
  }
}

}  // namespace
