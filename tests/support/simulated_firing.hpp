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

/// The default MotorCase as `m` fired (support/firing_simulator.hpp, 1 kHz):
/// its record, M from the density and the grain's volume, its throat, mode 1
/// (optimal expansion), ti 0 and tf 10 s.
MotorCase simulated_motor_case(const SimulatedMotor& m);

}  // namespace pgtest
