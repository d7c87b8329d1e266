#pragma once
#include <string>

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

/// The certification figures of the run (after the core stages).
CertificationFigures certification_figures(const RunState& s);
