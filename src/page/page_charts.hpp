#pragma once
#include <cstddef>
#include <string>

#include "page/page_model.hpp"

/// Series longer than this are reduced for the page.
inline constexpr std::size_t kPagePointsPerSeries = 5000;

/// A chart as the page's script reads it: one JSON object (UTF-8, every text
/// through json_string, so "<" never appears raw), and the page's note when
/// a series was reduced. Example, a chart of two points:
///   {"id":"f","titulo":"Empuxo","x":"tempo (s)","y":"","y2":"","um_por_vez":false,"log":false,
///    "series":[{"nome":"Empuxo","unidade":"N","eixo":0,"estilo":"linha"}],
///    "faixas":[{"de":0,"ate":0.001,"nome":"curva processada"}],
///    "marcas":[{"x":0.0005,"nome":"t5i"}],
///    "vistas":[[[0,0.001],[1.5,null]]]}
/// "vistas" holds the data: one view [x, y1, y2, ...] of all the series, or,
/// with um_por_vez, one view [x, y] per series, each reduced on its own.
/// Numbers have 9 significant digits for x and 7 for y; NaN is null.
struct ChartJson {
  std::string json;
  std::string note;  // "" when nothing was reduced
};
ChartJson chart_json(const PageChart& chart, std::size_t max_points = kPagePointsPerSeries);
