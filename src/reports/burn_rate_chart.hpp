#pragma once
#include <string>

#include "figures/burn_rate.hpp"
#include "reports/chart_plotter.hpp"
#include "run/run_state.hpp"

/// The text of "./gnu/propulsigraf_3p0_queima.gnu" (Windows-1252, CR LF), read
/// from "./resultados/<Caso>_queima.csv": above, r against p on log axes, the
/// band's points apart from the others, the fitted law over the band and
/// Nakka's point; below, Kn and the pressure against time, the band marked.
std::string burn_rate_chart_script(const RunState& s, const BurnRate& b);

/// Writes the script and renders "./resultados/<image stem>_queima.png"; the
/// plotter's outcome does not affect the run.
void make_burn_rate_chart(const RunState& s, const BurnRate& b, ChartPlotter& plotter);
