#pragma once
#include "driver/run_state.hpp"

/// Report B "./resultados/<Caso>_saida_B.txt": the header block, the column
/// header line and one 13-column row per point of the processed curve. With
/// the time-origin switch at 1 it first adds ti to every time T.
void write_report_b(RunState& s);
