#pragma once
#include "run/run_state.hpp"

/// Report A "./resultados/<Caso>_saida_A.txt": the header block, the case data,
/// the main results with the motor designation, the measured means, the thrust
/// statistics, the nozzle-model results and the estimated masses (84 lines).
void write_report_a(const RunState& s);
