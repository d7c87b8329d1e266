#pragma once
#include <optional>
#include <string>

#include "campaign/propellant_groups.hpp"
#include "run/ric_motor.hpp"

/// A group's openMotor motor file, campanha_propelente_<k>.ric: the group's
/// first firing's motor (its grain, nozzle and the gas of its reconstruction,
/// as resultados/<Caso>.ric takes them) with the group's piecewise law, one
/// tab per piece: the first from 0, each next from the break before it, the
/// last up to the tested motor's upper pressure; a in m/s/Paⁿ. nullopt, with
/// `why` set (UTF-8), when it cannot be had: a law in gauge pressure
/// (openMotor's is in absolute pressure), no pieces, or a value openMotor
/// would not take.
std::optional<RicMotor> group_motor(const PropellantGroup& g, std::string& why);
