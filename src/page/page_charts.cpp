/*
 * Writes a chart as one JSON object, appended piece by piece to a single string: the labels and
 * flags, the series' descriptions, the bands, the marks and last the data views. Each view first
 * picks the indices of the points to keep, then writes x and the y values at those same indices.
 * The number of indices kept, against the chart's full number of points, decides whether the
 * page's note speaks of a reduction.
 */
#include "page/page_charts.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "figures/series_reduction.hpp"
#include "page/html_text.hpp"
#include "textio/shortest_number.hpp"

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

void append_number(std::string& out, double v, int digits) {
  // JSON has no NaN and no infinity, so both infinities become null as well.
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  out += significant_text(v, digits);
}

void append_array(std::string& out, const std::vector<double>& v,
                  const std::vector<std::size_t>& kept, int digits) {
  out += '[';
  // A kept index past the end of v gives null, so the array has one entry for each kept index: v =
  // {1.5, 2} with kept = {0, 2} gives [1.5,null].
  for (std::size_t k = 0; k < kept.size(); ++k) {
    if (k) out += ',';
    append_number(out, kept[k] < v.size() ? v[kept[k]] : kNoValue, digits);
  }
  out += ']';
}

const char* style_name(SeriesStyle s) {
  switch (s) {
    case SeriesStyle::line:
      return "linha";
    case SeriesStyle::dashed:
      return "tracejada";
    case SeriesStyle::dotted:
      return "pontilhada";
    case SeriesStyle::points:
      return "pontos";
    case SeriesStyle::cycle:
      return "ciclo";
    // Reached by hollow_points, and by a style added to the enum without a case here.
    default:
      return "pontos_vazados";
  }
}

std::string count_text(std::size_t from, std::size_t to) {
  return std::to_string(from) + " para " + std::to_string(to) + " pontos";
}

}  // namespace

ChartJson chart_json(const PageChart& chart, std::size_t max_points) {
  ChartJson out;
  std::string& j = out.json;
  j += "{\"id\":" + json_string(chart.id) + ",\"titulo\":" + json_string(chart.title) +
       ",\"x\":" + json_string(chart.x_label) + ",\"y\":" + json_string(chart.y_label) +
       ",\"y2\":" + json_string(chart.y2_label) +
       ",\"um_por_vez\":" + (chart.one_at_a_time ? "true" : "false") +
       ",\"log\":" + (chart.log_scales ? "true" : "false") + ",\"series\":[";
  for (std::size_t i = 0; i < chart.series.size(); ++i) {
    const PageSeries& s = chart.series[i];
    if (i) j += ',';
    j += "{\"nome\":" + json_string(s.label) + ",\"unidade\":" + json_string(s.unit) +
         ",\"eixo\":" + std::to_string(s.axis) + ",\"estilo\":\"" + style_name(s.style) + "\"}";
  }
  j += "],\"faixas\":[";
  for (std::size_t i = 0; i < chart.bands.size(); ++i) {
    if (i) j += ',';
    j += "{\"de\":";
    append_number(j, chart.bands[i].from, 9);
    j += ",\"ate\":";
    append_number(j, chart.bands[i].to, 9);
    j += ",\"nome\":" + json_string(chart.bands[i].label) + "}";
  }
  j += "],\"marcas\":[";
  for (std::size_t i = 0; i < chart.marks.size(); ++i) {
    if (i) j += ',';
    j += "{\"x\":";
    append_number(j, chart.marks[i].x, 9);
    j += ",\"nome\":" + json_string(chart.marks[i].label) + "}";
  }
  j += "],\"vistas\":[";
  // The length of x rules the chart: y values beyond it are left out, and a shorter y is filled
  // with nulls by append_array.
  const std::size_t n = chart.x.size();
  // One view of the series `ys`: x and each y at the kept points.
  auto view = [&](const std::vector<const std::vector<double>*>& ys) {
    std::vector<std::span<const double>> spans;
    for (const auto* y : ys) spans.emplace_back(y->data(), std::min(n, y->size()));
    // One set of indices serves x and all the series of the view; separate sets would pair a y
    // with another point's x.
    const std::vector<std::size_t> kept = min_max_indices(spans, n, max_points);
    j += "[";
    append_array(j, chart.x, kept, 9);
    for (const auto* y : ys) {
      j += ',';
      append_array(j, *y, kept, 7);
    }
    j += "]";
    return kept.size();
  };
  // One text for each view that lost points; it stays empty when all of them kept every point, and
  // then there is no note.
  std::vector<std::string> reduced;
  if (chart.one_at_a_time) {
    for (std::size_t i = 0; i < chart.series.size(); ++i) {
      if (i) j += ',';
      // Each series has its own indices and its own copy of x, so the views must follow the order
      // of "series" for a reader to match them by position.
      const std::size_t to = view({&chart.series[i].y});
      // If all of several series were reduced, their texts are replaced by one below, with "cerca
      // de" because it gives the limit and not each series' own count. If only some were, each of
      // those is named.
      if (to < n) reduced.push_back(chart.series[i].label + ", de " + count_text(n, to));
    }
    // The same reduction of every series said once.
    if (reduced.size() == chart.series.size() && reduced.size() > 1)
      reduced = {"cada grandeza, de " + std::to_string(n) + " para cerca de " +
                 std::to_string(max_points) + " pontos"};
  } else {
    std::vector<const std::vector<double>*> ys;
    for (const PageSeries& s : chart.series) ys.push_back(&s.y);
    // All the series share one reduction here, so one count describes them all.
    const std::size_t to = view(ys);
    if (to < n) reduced.push_back("de " + count_text(n, to));
  }
  j += "]}";
  if (!reduced.empty()) {
    out.note = "Para a página, as séries foram reduzidas (";
    // The separator goes before every text but the first: "A, de 9000 para 5000 pontos; B, de 9000
    // para 4998 pontos".
    for (std::size_t i = 0; i < reduced.size(); ++i) out.note += (i ? "; " : "") + reduced[i];
    out.note +=
        "), guardando o menor e o maior valor de cada intervalo, para que nenhum pico se perca. "
        "Os dados completos estão em " +
        chart.full_data + ".";
  }
  return out;
}
