/*
 * Turns a PageChart into JSON for the page, plus a note when points were dropped. The object lists
 * series, bands and marks, then the views under "vistas", each an array of columns: x, then one
 * column for each series in the view. A chart shown one series at a time gets a view per series,
 * each reduced by itself; otherwise a single view holds all series over the same points.
 */
#include "reports/page_charts.hpp"

#include <charconv>
#include <cmath>
#include <span>
#include <vector>

#include "figures/series_reduction.hpp"
#include "reports/html_text.hpp"

namespace {

void append_number(std::string& out, double v, int digits) {
  // JSON has no form for NaN or infinity, so both become null; the entry still takes its place,
  // which keeps x and y columns matched by position.
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  char text[32];
  // to_chars writes no terminating zero, so the text ends at r.ptr; it ignores the locale, so the
  // decimal mark is a point.
  const auto r = std::to_chars(text, text + sizeof text, v, std::chars_format::general, digits);
  out.append(text, r.ptr);
}

void append_array(std::string& out, const std::vector<double>& v,
                  const std::vector<std::size_t>& kept, int digits) {
  out += '[';
  for (std::size_t k = 0; k < kept.size(); ++k) {
    if (k) out += ',';
    append_number(out, v[kept[k]], digits);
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
    default:
      return "pontos";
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
       ",\"um_por_vez\":" + (chart.one_at_a_time ? "true" : "false") + ",\"series\":[";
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
  const std::size_t n = chart.x.size();
  // Reduces one view and appends it. The points are the indices into chart.x to consider, and each
  // y must reach the largest of them; the result is the number of points before and after.
  auto view = [&](const std::vector<const std::vector<double>*>& ys,
                  const std::vector<std::size_t>& points) {
    std::vector<std::size_t> kept;
    {
      // The points considered, then the reduction over them.
      std::vector<std::vector<double>> picked(ys.size());
      for (std::size_t s = 0; s < ys.size(); ++s)
        for (std::size_t p : points) picked[s].push_back((*ys[s])[p]);
      std::vector<std::span<const double>> pspans(picked.begin(), picked.end());
      // min_max_indices sees only the picked values, so its k is a position in points: with points
      // {0, 2, 5}, k = 2 means sample 5 of the chart.
      for (std::size_t k : min_max_indices(pspans, points.size(), max_points))
        kept.push_back(points[k]);
    }
    j += "[";
    append_array(j, chart.x, kept, 9);
    for (const auto* y : ys) {
      j += ',';
      append_array(j, *y, kept, 7);
    }
    j += "]";
    return std::pair(points.size(), kept.size());
  };
  std::vector<std::string> reduced;
  if (chart.one_at_a_time) {
    for (std::size_t i = 0; i < chart.series.size(); ++i) {
      if (i) j += ',';
      const std::vector<double>& y = chart.series[i].y;
      std::vector<std::size_t> points;
      // Samples that are NaN, or lie past the end of a shorter series, are dropped before the
      // reduction, so they take up none of its max_points.
      for (std::size_t p = 0; p < n && p < y.size(); ++p)
        if (!std::isnan(y[p])) points.push_back(p);
      const auto [from, to] = view({&y}, points);
      if (to < from) reduced.push_back(chart.series[i].label + ", de " + count_text(from, to));
    }
    // The same reduction of every series said once.
    if (reduced.size() == chart.series.size() && reduced.size() > 1) {
      bool alike = true;
      // From "Empuxo, de 12000 para 800 pontos", tail is "12000 para 800 pontos" and from is
      // "12000"; skipping from and the 6 characters of " para " leaves "800 pontos" for the joined
      // note.
      const std::string tail = reduced[0].substr(reduced[0].find(", de ") + 5);
      const std::string from = tail.substr(0, tail.find(' '));
      // Only the counts before the reduction have to agree; those after it may differ, and the
      // joined note says "cerca de" with the first series' count.
      for (const std::string& r : reduced)
        alike = alike && r.substr(r.find(", de ") + 5).rfind(from + " para ", 0) == 0;
      if (alike)
        reduced = {"cada grandeza, de " + from + " para cerca de " + tail.substr(from.size() + 6)};
    }
  } else {
    // All series share the indices 0 to n - 1 here, so each y must be at least as long as x; NaN
    // values stay in and are written as null.
    std::vector<const std::vector<double>*> ys;
    for (const PageSeries& s : chart.series) ys.push_back(&s.y);
    std::vector<std::size_t> points(n);
    for (std::size_t p = 0; p < n; ++p) points[p] = p;
    const auto [from, to] = view(ys, points);
    if (to < from) reduced.push_back("de " + count_text(from, to));
  }
  j += "]}";
  if (!reduced.empty()) {
    out.note = "Para a página, as séries foram reduzidas (";
    for (std::size_t i = 0; i < reduced.size(); ++i) out.note += (i ? "; " : "") + reduced[i];
    out.note +=
        "), guardando o menor e o maior valor de cada intervalo, para que nenhum pico se perca. "
        "Os dados completos estão em " +
        chart.full_data + ".";
  }
  return out;
}
