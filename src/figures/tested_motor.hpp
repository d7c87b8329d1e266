#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "figures/burn_rate.hpp"
#include "physics/propellant.hpp"
#include "run/ric_motor.hpp"
#include "run/run_state.hpp"

// The tested motor as an openMotor motor: its grain, its nozzle and the
// propellant as this firing measured it, so that openMotor's own simulation of
// the motor gives the firing back. openMotor's chamber pressure is the ideal
// one, (Kn·ρ·a·c*)^(1/(1−n)) with its c* from k, t and m; its thrust is its
// adjusted thrust coefficient times the throat area and that pressure.

/// openMotor's ideal characteristic velocity (m/s) of a gas of ratio of
/// specific heats k, combustion temperature t (K) and molar mass m (g/mol):
/// sqrt(k·R/m·t) / (k·sqrt((2/(k+1))^((k+1)/(k−1)))).
/// k 1.25, t 3500 K, m 23.67 g/mol -> 1684.94 m/s.
double openmotor_c_star(double k, double t, double m);

/// The combustion temperature (K) at which openMotor's c* is `c_star`:
/// c*²·k·(2/(k+1))^((k+1)/(k−1))·m / R. Inverse of openmotor_c_star.
double openmotor_temperature(double c_star, double k, double m);

/// openMotor's thrust coefficient of `nozzle` at chamber pressure pc (Pa) and
/// ambient pressure p_amb (Pa) with the gas's k, the throat as given: the ideal
/// one (the exit pressure from the area ratio, supersonic branch) times the
/// divergence loss (1 + cos α)/2, the throat-length loss (0.99 − 0.0333·length/
/// throat, 0.95 past an aspect of 0.45), the skin loss (0.99·Cf + 0.01) and the
/// efficiency. Throat 20 mm, exit 54.727 mm, 15°, length 0, efficiency 1,
/// k 1.04567, pc 3.7176 MPa, p_amb 101325 Pa: the exit at p_amb, ideal 1.59238,
/// adjusted 1.54383.
double openmotor_thrust_coefficient(const RicNozzle& nozzle, double k, double pc, double p_amb);

/// What the tested motor is made of: the run's grain, case and law, and the
/// gas and nozzle figures of the reconstruction at the law's central pressure.
struct TestedMotorInputs {
  std::vector<RicSegment> grains;  // the first is the forward one
  std::string name;                // the propellant's name (UTF-8)
  double M = 0;                    // kg
  double Dg = 0, De = 0, pa = 0;   // m, m, Pa
  std::int32_t mode = 0;           // 0 throat, 1 optimal, 2 fixed exit
  double a_si = 0, n = 0;          // the law in absolute pressure: r (m/s) = a_si·p(Pa)^n
  double p_c = 0;                  // Pa, the law's central pressure (absolute)
  double p_max = 0;                // Pa, the highest reconstructed pressure
  double k = 0, m = 0;             // the gas at p_c: ratio of specific heats, g/mol
  double model_cf = 0;             // the nozzle model's thrust coefficient at p_c
  double c_star = 0;               // m/s, the firing's own
};

/// The tested motor and what was changed to fit openMotor.
struct TestedMotor {
  RicMotor motor;
  bool ambient_clamped = false;  // pa above 102000 Pa, written as 102000
};

/// The motor: the grains as tested; the throat Dg; the exit De (mode 2), the
/// optimal exit at p_c (mode 1) or Dg (mode 0); divergence 15°, convergence
/// 55°, no throat length, slag or erosion; the efficiency that makes openMotor's
/// thrust coefficient at p_c the model's; density M / the grains' volume; one
/// tab from 0 to twice p_max (rounded up to 0.1 MPa) with a_si,
/// n, k, m and the t of the firing's c*; openMotor's defaults for the rest of
/// the settings, the ambient pressure pa (at most 102000 Pa).
TestedMotor tested_motor(const TestedMotorInputs& in);

/// The firing's own characteristic velocity: the throat area times the
/// trapezoids' integral of P0 over the processed curve, over M (m/s).
double firing_c_star(const RunState& s);

/// The law of the burn rate's fit points against the absolute pressure: the
/// report's own law when the fit was in absolute pressure, else the same points
/// fitted again against P0 (p in MPa, r in mm/s).
PowerLaw absolute_pressure_law(const RunState& s, const BurnRate& b);

/// The first value of `m` that openMotor would not take (outside the range of
/// its property, or tabs whose pressures do not follow each other), as a
/// Portuguese sentence naming the value and the range; empty when there is none.
std::string openmotor_range_error(const RicMotor& m);
