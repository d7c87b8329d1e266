#pragma once
#include <vector>

#include "run/run_state.hpp"

/// The quantities of the eight core charts (F-t2 to F-t9) at each point of
/// the processed curve, as report B and report C print them: time on report
/// B's axis (s), thrust F (N), mass flow fm (g/s), effective exhaust velocity
/// c (m/s), stagnation pressure P0 (bar), thrust coefficient Cf, area ratio Ee
/// and exit diameter Ds (mm) of the optimal expansion, and the impulse of the
/// interval ending at the point Iinst (N.s; 0 at the first point).
struct PointQuantities {
  std::vector<double> t, F, fm, c, P0, Cf, Ee, Ds, Iinst;
};
PointQuantities point_quantities(const RunState& s);
