#pragma once
#include <cstdint>
#include <functional>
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

/// One row of the automatic definition's iteration table.
struct DefinitionRow {
  std::int32_t j;
  double It, change, Fcor, tq, Fmed;
};

/// The automatic definition of the processed curve by a halving cut-off,
/// without output: sets first, last, ti, tf, Fcor and It, and hands each row
/// of the iteration table to `row` when one is given.
void find_curve_automatically(RunState& s,
                              const std::function<void(const DefinitionRow&)>& row = {});

/// The automatic definition of the processed curve by a halving cut-off; writes
/// its start message and iteration table to the console and the run log, and
/// sets first, last, ti, tf and Fcor.
void define_curve_automatically(RunState& s, RunLog& log);

/// Fmax and Fmin of the processed curve and the nine-line curve summary.
void summarize_curve(RunState& s, RunLog& log);
