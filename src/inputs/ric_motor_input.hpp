#pragma once
#include "run/run_state.hpp"

// The motor file of ric_arquivo in the run: read and checked before any
// output file, after the options and the measured pressure.

/// Reads the motor file named by ric_arquivo (in ./entrada/) into
/// `s.ric_motor` and takes from it what the options ask for: with
/// propelente_ric = 1, k, t and m of its tabs (which must agree; refused
/// naming the first two that differ; and inside the keys' ranges) become
/// propelente_k, propelente_t0_k and propelente_massa_molar; without propelente_nome, its
/// propellant's name (in Windows-1252, at most 60 characters, no '=') is the name. Warns on
/// standard error when its throat differs from the case's Dg by more than 1 %, and in mode 2 its
/// exit from De (the case's values are used). Does nothing without ric_arquivo.
void read_ric_motor(RunState& s);
