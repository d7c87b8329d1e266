#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "figures/uncertainty.hpp"
#include "run/run_state.hpp"

/// The fixed seed of the Monte Carlo series: the same inputs give the same report.
inline constexpr std::uint64_t kMonteCarloSeed = 20121119;

/// The uncertainty of the run's figures (after the core stages), from the
/// incerteza_* options and the noise of the idle samples before ignition:
///  - calibration, zero, clock, mass and diameters: the whole evaluation run
///    again with that input at plus and at minus its standard uncertainty
///    (the burn's definition and the reconstruction included); the
///    contribution is half the difference;
///  - the noise: its first-order effect on the sums (noise_effect);
///  - with incerteza_monte_carlo = N, N evaluations with every source drawn
///    at once (normal, from kMonteCarloSeed), whose standard deviation is u_mc;
///  - the class chances of It from its combined uncertainty.
/// The evaluations run in parallel threads (one per hardware thread, fewer
/// when their copies of a long record would pass 1 GiB). Throws RunError naming the
/// uncertainty report when the total impulse is not above 0 or a perturbed
/// evaluation's pressure search does not converge; a Monte Carlo draw that
/// does not converge, or gives a figure that is not finite, is left out (and
/// counted).
/// `threads` = 0: as many as the machine has; the report is the same for any number.
UncertaintyFigures uncertainty_figures(const RunState& s, const CaseData& case_as_read,
                                       std::size_t threads = 0);

/// The idle samples before ignition: the import's when it gave them,
/// otherwise those idle_samples_before_ignition finds in the record's
/// samples as read (negative thrusts already 0).
std::vector<double> idle_thrust(const RunState& s);
