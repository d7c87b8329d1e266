#pragma once
#include <string>
#include <vector>

#include "figures/burn_rate.hpp"
#include "run/run_state.hpp"

// The burn rate's files (grao_* keys), written after the outputs the options
// already had, in this order: the CSV, the report (then the chart, see
// burn_rate_chart.hpp).

/// "./resultados/<Caso>_queima.csv": the heading
/// "t_s,s_mm,ab_mm2,kn,p0_mpa,r_mm_s,no_ajuste", then one line per point of
/// the processed curve: the time on the load-cell record's axis, the
/// regression, the burning area, Kn, the fit's pressure (absolute, or gauge
/// with queima_pressao = manometrica), the rate, and 1 when the point is in
/// the fit (else 0); shortest round-trip decimals, CR LF. For example
///   0.25,1.234,51234.5,211.3,4.012,8.61,1
void write_burn_rate_csv(const RunState& s, const BurnRate& b);

/// One figure of the burn rate's report, as "   <name> = <description> = <value>".
struct BurnFigure {
  const char* name;
  const char* description;  // UTF-8, the unit in parentheses
  double value;
  bool count = false;  // written as a whole number
};

/// A titled group of figures.
struct BurnSection {
  std::string title;  // UTF-8
  std::vector<BurnFigure> figures;
};

/// The report's figures, in the report's order: the grain, the law (its lines
/// left out without a fit), Nakka's figure, and the law against the measured
/// pressure when there is one. The web page takes them from here as well.
std::vector<BurnSection> burn_rate_sections(const BurnRate& b);

/// "./resultados/<Caso>_queima.txt" (Windows-1252, CR LF): the reports'
/// header block, burn_rate_sections() one figure per line, then the warnings.
void write_burn_rate_report(const RunState& s, const BurnRate& b);

/// The warnings on standard error, one line each:
/// "AVISO: taxa de queima (./resultados/<Caso>_queima.txt): <warning>".
void warn_burn_rate(const RunState& s, const BurnRate& b);
