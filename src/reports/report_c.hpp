#pragma once
#include "run/run_state.hpp"

/// Report C "./resultados/<Caso>_saida_C.txt": one free-form line per point of
/// the processed curve with T(i) - ti and IINST(i).
void write_report_c(const RunState& s);
