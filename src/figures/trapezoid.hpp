#pragma once

// The two trapezoids of the program. They are the same area written in two
// orders of operation, and the last bit of the two can differ; each output
// keeps the order it has always used, so each has its own function.

/// Impulse of one sample interval, (dt*(a + b))*0.5: the IINST values, It and
/// the window impulse of the automatic definition.
/// dt 0.001, a 10, b 12 -> 0.011.
inline double interval_impulse(double dt, double a, double b) {
  return (dt * (a + b)) * 0.5;
}

/// The same area with the half step taken first, (0.5*dt)*(a + b): report B's
/// last column and the integrals of the nozzle model.
inline double half_step_area(double dt, double a, double b) {
  return (0.5 * dt) * (a + b);
}
