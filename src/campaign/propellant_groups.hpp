#pragma once
#include <optional>
#include <string>
#include <vector>

#include "campaign/firing_files.hpp"
#include "figures/firing_prediction.hpp"
#include "figures/piecewise_burn_law.hpp"
#include "figures/pooled_burn_law.hpp"
#include "nozzle/pressure_search.hpp"
#include "run/ric_motor.hpp"

// The campaign's firings grouped by propellant, and each group's laws: the
// pooled law with its jackknife errors, the laws through the firings' Nakka
// and central points, the piecewise law, and each firing predicted forward
// with the piecewise law. Every file and the page section take them from here.

/// A firing of a group with its prediction.
struct FiringResult {
  Firing firing;
  PredictedFiring predicted;    // predicted.done false: no prediction
  std::optional<double> p_rms;  // MPa: predicted against reconstructed pressure
};

/// The cases with one propellant name ("sem nome" for those without one).
struct PropellantGroup {
  std::string name;                      // UTF-8
  std::vector<FiringResult> firings;     // with a law, in the order given
  std::vector<std::string> without_law;  // folders of the cases whose burn rate found none
  bool mixed_reference = false;          // its firings differ in queima_pressao
  bool gauge = false;
  bool one_pressure = false;  // its firings' central pressures within kOnePressureRatio
  LawFit pooled, nakka, central;
  JackknifeErrors errors;
  PiecewiseLaw pieces;
  std::vector<std::string> warnings;  // UTF-8 sentences
  std::optional<RicMotor> motor;      // its motor file with the piecewise law (group_motor)
  std::string no_motor;               // UTF-8: why it has none

  /// A law across firings needs two of them, in one fit reference.
  bool fitted() const { return firings.size() >= 2 && !mixed_reference; }
};

/// The group name of the cases without a propellant name.
inline constexpr const char* kNoName = "sem nome";

/// The firing's nozzle as its case's run modelled it: its propellant, mode,
/// ambient pressure, throat (area π/4·Dg²) and exit.
NozzleModel firing_nozzle(const Firing& f);

/// The firings grouped by name in the order of each group's first firing,
/// each group of two firings or more fitted and its firings predicted (the
/// predictions run on up to `threads` threads).
std::vector<PropellantGroup> propellant_groups(std::vector<Firing> firings, std::size_t threads);
