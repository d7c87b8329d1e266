#include "page/web_page.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "page/page_charts.hpp"

namespace {

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A hostile text in every text of the page model: none of it may become
// markup, end a script or style, or open a comment.
TEST(WebPage, NoTextOfTheModelBecomesMarkup) {
  const std::string evil = "</script><!--<img src=x onerror=alert(1)>\"'&</style>";
  WebPage page{evil, evil, {}};
  PageSection s{"s1", evil, evil, {evil}, {{evil, {{evil, evil, evil, evil}}}}, {}, {}};
  PageChart c;
  c.id = "c1";
  c.title = c.x_label = c.full_data = c.y_label = c.y2_label = evil;
  c.x = {0, 1};
  c.series = {{evil, evil, {1, 2}, 0, SeriesStyle::line}};
  c.bands = {{0, 1, evil}};
  c.marks = {{0.5, evil}};
  s.charts.push_back(c);
  c.id = "c2";
  c.one_at_a_time = true;
  s.charts.push_back(c);
  page.sections.push_back(s);
  const std::string html = web_page_html(page, {evil}, {"./resultados/" + evil});

  EXPECT_EQ(count(html, "<img"), 0u);
  EXPECT_EQ(count(html, "<!--"), 0u);
  EXPECT_EQ(count(html, "</style>"), 2u);   // uPlot's styles and the page's
  EXPECT_EQ(count(html, "</script>"), 3u);  // the data, uPlot, the page's script
  // The charts' data: JSON without a single '<'.
  const std::string open = "<script type=\"application/json\" id=\"dados-graficos\">";
  const std::size_t from = html.find(open) + open.size();
  const std::string data = html.substr(from, html.find("</script>", from) - from);
  EXPECT_EQ(data.find('<'), std::string::npos);
  EXPECT_NE(data.find("\\u003c/script\\u003e\\u003c!--"), std::string::npos);
  // The file's link is relative and percent-encoded.
  EXPECT_NE(html.find("href=\"%3C/script%3E%3C%21--"), std::string::npos);
}

// Figures shown for people: the number rounded, with a comma and its unit's
// symbol, the report's text on hover; with U as "value ± U"; a probability as
// a percentage; an input's text exactly as written, even when it looks like
// a number.
TEST(WebPage, FiguresForPeopleWithTheReportsTextInTheTitle) {
  WebPage page{"t", "c", {}};
  PageSection s{"resumo", "Resultado", "", {}, {}, {}, {}};
  s.tables.push_back({"",
                      {{"It", "impulso total real", "Ns", "   3.543149E+02", "   8.073400E+00"},
                       {"M", "massa", "g", "3.000000E+02"},
                       {"p_letra", "probabilidade", "", "9.973000E-01", "", FigureShown::percent},
                       {"Título", "", "", "1.50E+00", "", FigureShown::text},
                       {"classe", "", "", "I134"}}});
  page.sections.push_back(s);
  const std::string html = web_page_html(page, {}, {});
  for (const char* shown : {
           "<span class=\"numero\" title=\"3.543149E+02\">354,3</span> ± "
           "<span class=\"numero\" title=\"8.073400E+00\">8,1</span></td>"
           "<td class=\"unidade\">N·s</td>",
           "<span class=\"numero\" title=\"3.000000E+02\">300</span></td><td "
           "class=\"unidade\">g</td>",
           "<span class=\"numero\" title=\"9.973000E-01\">99,73</span></td><td "
           "class=\"unidade\">%</td>",
           "<td class=\"valor\">1.50E+00</td>",
           "<td class=\"valor\">I134</td>",
       })
    EXPECT_NE(html.find(shown), std::string::npos) << shown;
}

TEST(WebPage, LongSeriesReducedAndSaidSo) {
  PageChart c;
  c.id = "f";
  c.title = "Empuxo";
  c.x_label = "tempo (s)";
  c.full_data = "o relatório B";
  PageSeries thrust{"Empuxo", "N", {}, 0, SeriesStyle::line};
  for (int i = 0; i < 400000; ++i) {
    c.x.push_back(i * 2.5e-5);
    thrust.y.push_back(i == 123457 ? 900 : 250 + std::sin(i * 0.01));
  }
  c.series.push_back(thrust);
  const ChartJson j = chart_json(c);
  EXPECT_LT(j.json.size(), 200000u);
  EXPECT_NE(j.json.find(",900,"), std::string::npos) << "the spike is kept";
  EXPECT_EQ(j.note.find("Para a página, as séries foram reduzidas (de 400000 para "), 0u) << j.note;
  EXPECT_NE(j.note.find("o relatório B."), std::string::npos);

  c.x.resize(5000);
  c.series[0].y.resize(5000);
  EXPECT_EQ(chart_json(c).note, "") << "5 000 points are drawn as they are";
}

}  // namespace
