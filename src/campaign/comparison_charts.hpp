#pragma once
#include <functional>
#include <string>
#include <vector>

class ChartPlotter;

/// A chart of the comparison: the script "<stem>.gnu" that draws "<stem>.png".
struct ComparisonChart {
  std::string stem;  // "<dir>/campanha_empuxo"
  /// The script's text (Windows-1252, CR LF), drawing into the PNG at `png_path`.
  std::function<std::string(const std::string& png_path)> script;
  /// When set, called just before the chart is put in place: the files that
  /// come between it and the chart before it (it may throw RunError).
  std::function<void()> before;
};

/// Draws `charts` at the same time, each by its own plotter process from a
/// script of its own into its PNG's partial file, then puts each in place in
/// the order given, whole: its PNG (when the plotter made one), then its
/// script. A chart whose script cannot be written throws RunError naming the
/// script once the charts before it are in place; none after it is put in
/// place, and no partial file is left.
/// Example: {".../campanha_empuxo", ...}, {".../campanha_pressao", ...} ->
/// campanha_empuxo.png, campanha_empuxo.gnu, campanha_pressao.png, campanha_pressao.gnu.
void make_charts_at_once(const std::vector<ComparisonChart>& charts, ChartPlotter& plotter);
