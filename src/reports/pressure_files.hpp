#pragma once
#include <string>
#include <vector>

#include "figures/pressure_comparison.hpp"
#include "reports/chart_plotter.hpp"
#include "reports/figure_lines.hpp"
#include "run/run_state.hpp"

// The files of the measured-pressure comparison (pressao_arquivo), written
// after every core file in this order: the CSV, the report, the chart.

/// "./resultados/<Caso>_pressao.csv": "t_s,p0_reconstruida_bar,p_medida_bar,diferenca_bar",
/// then one line per compared point, shortest round-trip decimals, CR LF.
void write_pressure_csv(const RunState& s, const PressureComparison& c);

/// The comparison report's blocks of figure lines (the web page shows the same).
std::vector<FigureBlock> pressure_report_blocks(const RunState& s, const PressureComparison& c);

/// "./resultados/<Caso>_pressao.txt": report A's header block, then the
/// record, the offset and how it was found, and the comparison's figures.
void write_pressure_report(const RunState& s, const PressureComparison& c);

/// The text of "./gnu/propulsigraf_3p0_pressao.gnu", both pressures against
/// time from the CSV (Windows-1252, CR LF).
std::string pressure_chart_script(const RunState& s, const PressureComparison& c);

/// Writes the chart script and renders "./resultados/<image stem>_pressao.png";
/// the plotter's outcome does not affect the run.
void make_pressure_chart(const RunState& s, const PressureComparison& c, ChartPlotter& plotter);
