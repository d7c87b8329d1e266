#pragma once

#include "physics/propellant.hpp"
#include "run/options.hpp"
#include "run/run_state.hpp"

/// The propellant of the run: with propelente_k, propelente_t0_k and
/// propelente_massa_molar in the options, the constants k, T0,
/// R = 8314.462618 / massa_molar and chi = propelente_fracao_condensada
/// (0 when not given); without them, the fits of the case's propellant index.
/// Example: k 1.21, T0 3500, M 23.67 -> {constant, k 1.21, T0 3500,
/// R 351.26584782425005, chi 0}.
Propellant propellant_of(const CaseData& in, const Options& o);
