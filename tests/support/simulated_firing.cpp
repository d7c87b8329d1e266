/*
 * Fires the described grain through simulated_case and carries only its record and M over to a
 * default MotorCase, whose throat, mode and times are then set here.
 */
#include "support/simulated_firing.hpp"

#include "physics/grain_geometry.hpp"
#include "support/firing_simulator.hpp"

namespace pgtest {

std::vector<SimulatedSegment> equal_segments(int count, const SimulatedSegment& s) {
  return std::vector<SimulatedSegment>(static_cast<std::size_t>(count), s);
}

MotorCase simulated_motor_case(const SimulatedMotor& m) {
  SimulatedFiring f;
  f.grain = {};
  // One call per segment, mm turned into m: an outside_mm of 50 goes in as 0.05.
  for (const SimulatedSegment& g : m.segments)
    add_segments(f.grain,
                 {1, g.outside_mm / 1000, g.core_mm / 1000, g.length_mm / 1000, g.inhibited});
  f.density = m.density;
  f.Dg = f.De = m.throat_m;
  f.pa = 93000;
  f.law = power_law(m.a, m.n);
  const MotorCase fired = simulated_case(f, "c01");
  MotorCase c;
  c.record = fired.record;
  c.set(kM, fired.items.at(kM));
  c.set(kDg, number_text(m.throat_m));
  c.set(kMode, "1");
  c.set(kTi, "0");
  c.set(kTf, "10");
  return c;
}

}  // namespace pgtest
