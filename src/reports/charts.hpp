#pragma once
#include <string>

#include "run/run_state.hpp"

/// The chart scripts "./gnu/propulsigraf_2p0_curva_F-t<n>.gnu". Each is
/// written, closed, and then rendered by the plotting program, whose outcome
/// does not affect the run.

/// The text of chart script F-t<n> (n = 2..9) for the case, lines ended by CR LF.
std::string chart_script(const RunState& s, int n);

/// The plotting program of one run. It is looked for once, at the first
/// chart; when there is none, the run says so in one line on standard error
/// and the charts are not rendered (their scripts are still written).
class ChartPlotter {
 public:
  /// Renders the script at `script_path`; what the plotter does is not examined.
  void render(const std::string& script_path);

 private:
  bool looked_for_ = false;
  std::string program_;
};

/// Writes and renders chart F-t9, the impulse of each interval, from report C.
void make_impulse_chart(const RunState& s, ChartPlotter& plotter);

/// Writes and renders charts F-t2 to F-t8 from report B.
void make_report_b_charts(const RunState& s, ChartPlotter& plotter);
