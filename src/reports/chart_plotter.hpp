#pragma once
#include <string>
#include <string_view>

/// The plotting program of one run. It is looked for once, at the first
/// chart; when there is none, the run says so in one line on standard error
/// and the charts are not rendered (their scripts are still written).
class ChartPlotter {
 public:
  /// Looks for the plotter, the first time only (warning when there is
  /// none); whether there is one. Once it has been called, render() may be
  /// called from several threads at once, each chart its own plotter process.
  bool available();

  /// Renders the script at `script_path`; what the plotter does is not
  /// examined. False when there is no plotter.
  bool render(const std::string& script_path);

 private:
  bool looked_for_ = false;
  std::string program_;
};

/// Writes the chart script `text` (Windows-1252, CR LF) to `script_path`, then
/// renders it: every chart of the run is made so, one after the other.
void write_and_render_chart(const std::string& script_path, std::string text,
                            ChartPlotter& plotter);

/// Case text for a single-quoted gnuplot string, an apostrophe written twice:
/// "Motor d'água" -> "Motor d''água".
std::string gnuplot_quoted(std::string_view cp1252_text);
