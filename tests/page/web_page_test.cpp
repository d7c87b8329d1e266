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
