#pragma once
#include "output/run_log.hpp"
#include "run/run_state.hpp"

/// Stores fm_num, c_num and It_num of the nozzle model over the processed
/// curve and writes the three-line comparison with the measured values to the
/// run log.
void compare_model_with_measurement(RunState& s, RunLog& log);
