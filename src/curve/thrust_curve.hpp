#pragma once
#include <cstdint>
#include <vector>

#include "figures/extremes.hpp"
#include "output/run_log.hpp"
#include "run/run_state.hpp"

/// One scan of the record for the burn at cut-off `Fcor`: the first stretch at
/// or above it lasting longer than `tqmin`. first and last keep what the scan
/// does not set.
void scan_for_burn(const RunState& s, double Fcor, double tqmin, std::int32_t& first,
                   std::int32_t& last);

/// Trapezoid impulse from point first + 1 to last (0 when last <= first).
double window_impulse(const RunState& s, std::int32_t first, std::int32_t last);

/// The automatic definition of the processed curve by a halving cut-off; writes
/// its start message and iteration table to the console and the run log, and
/// sets first, last, ti, tf and Fcor.
void define_curve_automatically(RunState& s, RunLog& log);

/// Fmax and Fmin of the processed curve and the nine-line curve summary.
void summarize_curve(RunState& s, RunLog& log);
