#pragma once
#include "driver/run_log.hpp"
#include "driver/run_state.hpp"

inline constexpr double kGo = 9.80665;  // m/s², standard gravity

/// c = It/M, Is = c/go and tq = tf - ti, from the measurements.
void compute_measured_means(RunState& s);

/// Fmed = It/tq.
inline void compute_mean_thrust(RunState& s) {
  s.Fmed = s.It / s.tq;
}

/// fm_num, c_num and It_num by the trapezoid rule over the processed curve,
/// then the three-line comparison with the measured values in the run log.
void compare_model_with_measurement(RunState& s, RunLog& log);

/// (measured - model) * 100 / measured.
inline double percent_error(double measured, double model) {
  return (measured - model) * 100 / measured;
}
