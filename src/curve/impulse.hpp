#pragma once
#include "run/run_state.hpp"

/// IINST over the whole record, IINST(i) = (dt*(F(i) + F(i-1)))*0.5 and
/// IINST(1) = 0, and It, the sum of IINST(first..last).
void integrate_impulse(RunState& s);

/// The measured means: c = It/M, Is = c/go and tq = tf - ti.
void compute_measured_means(RunState& s);

/// Fmed = It/tq.
inline void compute_mean_thrust(RunState& s) {
  s.Fmed = s.It / s.tq;
}
