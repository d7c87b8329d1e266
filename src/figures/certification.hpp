#pragma once
#include <cstdint>
#include <string>

#include "figures/motor_class.hpp"
#include "run/run_state.hpp"

/// The figures certification officers and motor databases use, over the
/// processed curve: the burn between the 5 %-of-peak crossings.
struct CertificationFigures {
  double Fmax = 0;          // N, peak thrust of the processed curve
  double t5i = 0, t5f = 0;  // s, first rise and last fall through 5 % of Fmax, interpolated,
                            // on the motor files' time axis
  double tq5 = 0;           // s, t5f - t5i
  double I5 = 0;            // N s, trapezoid impulse from t5i to t5f
  double Fmed5 = 0;         // N, I5 / tq5
  double It = 0, Is = 0;    // N s and s: report A's total and specific impulse
  std::string classe5;      // letter from It and Fmed5 rounded: "G78", "1/2A1.3"
  double pclasse = 0;       // %, where It lies inside its class
  double t_zero = 0;        // s, the time on the record's axis (the T values) that is
                            // time 0 of the motor files: one sample step before the
                            // first point of the processed curve with thrust above 0
};

/// The certification figures of the run (after the core stages). The 5 % level
/// is 0.05 * Fmax; the rise is the line between the last sample below the
/// level and the first at or above it, the fall likewise at the last sample at
/// or above it; where the processed curve's end is itself at or above the level
/// the search goes on outward through the record (and stops at the record's
/// end, which is then taken as the crossing). Example, samples 1 ms apart:
///   F = 0 4 100 60 2 0  (processed curve: all six)  -> level 5 N,
///   rise 1/96 ms after the 4 N sample, fall 55/58 ms after the 60 N sample.
CertificationFigures certification_figures(const RunState& s);

/// The mean thrust of the designation: rounded half up to a whole number, or
/// to one decimal when below 2 N: 77.5 -> "78", 1.25 -> "1.3", 1.96 -> "2.0".
std::string mean_thrust_text(double Fmed5);

/// `value` rounded half away from zero to `decimals` digits after the point,
/// decided on the double's exact decimal value (1.25 -> 1.3 at one decimal,
/// 1.15, just below 1.15 as a double, -> 1.1), as the nearest double.
double round_half_up(double value, int decimals);

/// The first and the last point of the processed curve with thrust above 0
/// (0 when it has none): the ends of the motor files' points.
std::int32_t first_positive_point(const RunState& s);
std::int32_t last_positive_point(const RunState& s);
