#pragma once
#include "figures/burn_rate.hpp"
#include "figures/uncertainty.hpp"
#include "page/page_model.hpp"
#include "run/run_state.hpp"

// The web page's sections of the burn rate and of the uncertainty report,
// from the figure lines their text reports print.

/// The burn rate (grao_* keys): its report's figures and warnings, and r
/// against p in logarithmic scales, the fit's points apart from the others,
/// with the fitted law; with ric = 1, the tested motor's .ric, its grain's
/// source and a link to it.
PageSection burn_rate_page_section(const RunState& s, const BurnRate& b);

/// The uncertainty report (incerteza_* keys): its figure lines, the class
/// probabilities as percentages; and, in the summary section "resumo", each
/// figure that has an expanded uncertainty U_<name> shown as value ± U, and
/// the letter with its probability.
void add_uncertainty_to_page(WebPage& page, const RunState& s, const UncertaintyFigures& u);
