#pragma once
#include <functional>
#include <vector>

#include "figures/piecewise_burn_law.hpp"
#include "physics/grain_geometry.hpp"

// A firing simulated forward with a burn-rate law, quasi-steady: at each
// regression s the chamber pressure p is where the grain's burning makes what
// the nozzle lets out, Ab(s)·r(p) = scale·mdot(p) (volumes per second; the
// scale is the firing's own m³ of grain per kg of nozzle flow, as its
// burn-rate analysis took it), and the thrust is the nozzle model's at p.
// The regression is stepped from 0 to the web, dt = ds/r.

/// The nozzle at a stagnation pressure p0 (Pa absolute): its mass flow (kg/s)
/// and thrust (N); ok false where the model has no flow (p0 below ambient).
struct NozzlePoint {
  bool ok = false;
  double mdot = 0, thrust = 0;
};
using NozzleAt = std::function<NozzlePoint(double p0)>;

/// What a firing is predicted from.
struct FiringMotor {
  Grain grain;
  NozzleAt nozzle;
  double pa = 0;             // Pa
  bool gauge = false;        // the law's pressures are p0 − pa
  double volume_per_kg = 0;  // m³ of grain per kg of nozzle flow
};

/// The stable balance pressure (Pa absolute) at burning area `ab` (m²): the
/// highest p0 at which the burning matches the flow, searched from above.
/// With a law in gauge pressure the balance has a second root just above pa,
/// unstable (a little more pressure burns faster than it flows out), which is
/// never taken. NaN when there is none (an exponent of 1 or more).
double balance_pressure(const FiringMotor& m, const PiecewiseLaw& law, double ab,
                        double start_guess);

/// A predicted firing, from the start of its burn to the end of the web.
struct PredictedFiring {
  bool done = false;                 // false: some step had no stable balance
  std::vector<double> t, thrust, p;  // s, N, MPa in the law's reference
  double It = 0;                     // N s
  double tq5 = 0;                    // s, between the 5 %-of-peak crossings
};

/// Steps the regression in `steps` equal parts of the web.
PredictedFiring predict_firing(const FiringMotor& m, const PiecewiseLaw& law,
                               std::size_t steps = 1000);

/// The time between the first rise through and the last fall through 5 % of
/// the peak of a curve, each crossing on the straight line between the
/// samples around it, and an end of the curve at or above the level taken as
/// its crossing (as the certification figures take tq5 over the processed
/// curve). t 0 1 2 3 4, F 0 10 100 10 0 -> level 5: 0.5 to 3.5, 3 s.
double five_percent_burn_time(const std::vector<double>& t, const std::vector<double>& f);
