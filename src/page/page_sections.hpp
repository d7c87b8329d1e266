#pragma once
#include <vector>

#include "figures/certification.hpp"
#include "figures/pressure_comparison.hpp"
#include "reports/figure_lines.hpp"
#include "page/page_model.hpp"
#include "run/run_state.hpp"

// The web page's sections for what the core and the options already had;
// each takes its figures from the blocks its text report prints.

/// A report's blocks as page tables: the title without its dashes, each
/// value trimmed and in UTF-8, a description's last "(unit)" (without
/// blanks) as the unit: {"It", "impulso total real (Ns)", "   3.543149E+02"}
/// -> {"It", "impulso total real", "Ns", "3.543149E+02"}; a value written
/// as a text (figure_text: no blank before it) is shown as that text.
std::vector<PageTable> page_tables(const std::vector<FigureBlock>& blocks);

/// The page of the core results: the summary (the designation, It, Fmed, tq,
/// Is, with the certification figures when `certification_written`, and the
/// chart of thrust and reconstructed pressure, the processed curve shaded and
/// the 5 % crossings of `cert` marked), the inputs the evaluation used (with
/// the import report's figures when the record was imported), and
/// report A's figures with the chart of the core charts' quantities.
WebPage core_page(const RunState& s, const CertificationFigures& cert, bool certification_written);

/// The measured-pressure comparison: its report's figures and the chart of
/// both pressures.
PageSection pressure_page_section(const RunState& s, const PressureComparison& c);
