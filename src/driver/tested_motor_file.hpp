#pragma once
#include "figures/burn_rate.hpp"
#include "run/run_state.hpp"

/// Writes resultados/<Caso>.ric (the option ric): the tested motor as an
/// openMotor motor (figures/tested_motor.hpp), its grain from the motor file
/// of ric_arquivo or from the grao_* keys, its propellant the one this firing
/// measured (the burn rate's law in absolute pressure; k and m of the
/// reconstruction at the law's central pressure; t of the firing's own c*),
/// its name propelente_nome (the motor file's when the key is not given, as
/// read_ric_motor takes it), else "propelente <índice>". Throws RunError
/// naming the file, which is then not written, when the burn rate has no law
/// or a value is outside openMotor's ranges; an ambient pressure above
/// openMotor's 102000 Pa is written as that, with a warning.
void write_tested_motor_file(const RunState& s, const BurnRate& b);
