/*
 * Integrates thrust into impulse and derives the mean figures; integrate_impulse must run first,
 * because the means read It.
 */
#include "curve/impulse.hpp"

#include "figures/performance.hpp"
#include "figures/trapezoid.hpp"

void integrate_impulse(RunState& s) {
  // Points count from 1, so index 0 is an unused place.
  s.IINST.assign(static_cast<std::size_t>(s.nc) + 1, 0.0);
  for (std::int32_t i = 2; i <= s.nc; ++i) s.IINST[i] = interval_impulse(s.dt, s.F[i], s.F[i - 1]);
  s.It = 0;
  for (std::int32_t i = s.first; i <= s.last; ++i) s.It = s.It + s.IINST[i];
}

void compute_measured_means(RunState& s) {
  s.c = s.It / s.in.M;
  s.Is = s.c / kGo;
  s.tq = s.in.tf - s.in.ti;
}
