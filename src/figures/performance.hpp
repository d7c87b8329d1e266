#pragma once
#include "run/run_state.hpp"

inline constexpr double kGo = 9.80665;  // m/s², standard gravity

/// (measured - model) * 100 / measured: 10 against 9 -> 10 (%).
inline double percent_error(double measured, double model) {
  return (measured - model) * 100 / measured;
}

/// The nozzle model's mean figures over the processed curve: mass flow fm_num
/// (kg/s) and effective exhaust velocity c_num (m/s) as trapezoid integrals
/// divided by tq, and the impulse It_num (N s) of the modelled thrust V*fm.
struct ModelIntegrals {
  double fm_num = 0, c_num = 0, It_num = 0;
};
ModelIntegrals model_integrals(const RunState& s);

/// The model against the measurement, in %: mass flow (M/tq against fm_num),
/// exhaust velocity (It/M against c_num) and impulse (It against It_num).
struct ModelErrors {
  double Efm = 0, Ec = 0, EIt = 0;
};
ModelErrors model_errors(const RunState& s);
