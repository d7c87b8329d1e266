#pragma once
#include <string>

#include "reports/chart_plotter.hpp"
#include "run/run_state.hpp"

/// The chart scripts "./gnu/propulsigraf_2p0_curva_F-t<n>.gnu". Each is
/// written, closed, and then rendered by the plotting program, whose outcome
/// does not affect the run.

/// The text of chart script F-t<n> (n = 2..9) for the case, lines ended by CR LF.
std::string chart_script(const RunState& s, int n);

/// Writes and renders chart F-t9, the impulse of each interval, from report C.
void make_impulse_chart(const RunState& s, ChartPlotter& plotter);

/// Writes and renders charts F-t2 to F-t8 from report B.
void make_report_b_charts(const RunState& s, ChartPlotter& plotter);
