#pragma once
#include "driver/run_state.hpp"

/// IINST over the whole record, IINST(i) = (dt*(F(i) + F(i-1)))*0.5 and
/// IINST(1) = 0, and It, the sum of IINST(first..last).
void integrate_impulse(RunState& s);

/// Report C "./resultados/<Caso>_saida_C.txt": one free-form line per point of
/// the processed curve with T(i) - ti and IINST(i).
void write_report_c(const RunState& s);
