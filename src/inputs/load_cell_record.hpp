#pragma once
#include "output/run_log.hpp"
#include "run/run_state.hpp"

/// Counts the records of the load-cell record "./entrada/<original>" (at most
/// nmax), creates the point arrays, reads the thrusts (negative ones as 0),
/// rebuilds the times as (k - 1)*dt, lists every point in the run log, and sets
/// first and last from ti and tf of the case. Throws RunError when the record
/// has no point or a line cannot be read. With an imported record
/// (s.imported.present) its samples are taken in place of the file's lines.
void read_load_cell_record(RunState& s, RunLog& log);
