#pragma once
// A motor fired forward in simulation: its grain burns by a known law
// r = a·p^n, the chamber pressure at each regression is the quasi-steady one
// where the burned mass ρ·Ab(s)·r(p) equals the flow of the program's own
// nozzle model (optimal expansion, propellant 0, 93000 Pa), and the thrust of
// that pressure is sampled as a load-cell record.
#include <string>
#include <vector>

#include "support/motor_case.hpp"

namespace pgtest {

/// One segment (mm) with 0, 1 or 2 inhibited ends; the outside is inhibited.
struct SimulatedSegment {
  double outside_mm, core_mm, length_mm;
  int inhibited;
};

/// The motor: its segments, the law (a in mm/s/MPa^n, p absolute in MPa), the
/// propellant's density (kg/m³) and the throat (m).
struct SimulatedMotor {
  std::vector<SimulatedSegment> segments;
  double a, n, density, throat_m;
};

/// `count` equal segments.
std::vector<SimulatedSegment> equal_segments(int count, const SimulatedSegment& s);

/// The grain's volume (m³) before the burn.
double simulated_volume_m3(const SimulatedMotor& m);

/// The burning area (m²) after a regression s (m): each segment's core wall
/// and burning ends until its own web is gone.
double simulated_area_m2(const SimulatedMotor& m, double s);

/// The chamber pressure (Pa) at regression s (m).
double simulated_pressure(const SimulatedMotor& m, double s);

/// The record ("t F" lines, 1 kHz): 0.1 s of nothing, the burn from s = 0 to
/// the last web (RK4 steps of half a sample on ds/dt = r(p(s))), 0.1 s of nothing.
std::vector<std::string> simulated_record(const SimulatedMotor& m);

/// The default MotorCase as `m` fired: its record, M from the density and the
/// grain's volume, its throat, mode 1 (optimal expansion), ti 0 and tf 10 s.
MotorCase simulated_motor_case(const SimulatedMotor& m);

}  // namespace pgtest
