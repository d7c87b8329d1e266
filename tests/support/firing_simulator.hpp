#pragma once
// A static firing simulated from a grain, a throat and a burn-rate law, to be
// evaluated by the whole program: quasi-steady, the grain's burning
// ρ·Ab(s)·r(p) equal to the nozzle flow at p, the thrust the program's own
// nozzle model gives at p. The record is the thrust at the case's rate, at
// rest before ignition and after the web is gone.
#include <functional>
#include <string>

#include "physics/grain_geometry.hpp"
#include "physics/propellant.hpp"
#include "support/motor_case.hpp"

namespace pgtest {

/// A burn-rate law: mm/s at an absolute pressure in MPa.
using RateLaw = std::function<double(double p_mpa)>;

struct SimulatedFiring {
  Grain grain{{{2, 0.05, 0.02, 0.075, 0}}};  // two BATES segments, 50 × 20 × 75 mm
  double density = 1800;                     // kg/m³
  double Dg = 0.009;                         // m
  double pa = 101325;                        // Pa
  int mode = 1;                              // optimal expansion
  double De = 0;                             // m, in mode 2; 0: twice the throat
  Propellant propellant;  // the index's fits (0) or constants, as the options give them
  int w = 1000;           // Hz
  RateLaw law;
};

/// The throat (m) at which the firing's pressure at ignition is `p_mpa`.
double throat_for_pressure(const SimulatedFiring& f, double p_mpa);

/// The firing's case "<caso>": the MotorCase items (M from the density and
/// the grain, the throat, ambient pressure and mode) and its record.
MotorCase simulated_case(const SimulatedFiring& f, const std::string& caso);

/// The options file lines of a grain of equal segments (grao_*), CR LF, and
/// `more` after them.
std::string grain_options(const GrainSegments& g, const std::string& more = "");

/// r = a·pⁿ, and the law with n1 below `p_break` MPa and n2 above, continuous.
RateLaw power_law(double a, double n);
RateLaw two_regime_law(double a, double n1, double n2, double p_break);

}  // namespace pgtest
