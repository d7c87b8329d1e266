/*
 * Turns the points first to last of a finished run into chart columns in the reports' units,
 * appending once to each vector per point so that one index reads the same point in all of them.
 */
#include "figures/point_quantities.hpp"

#include "figures/chamber_figures.hpp"
#include "figures/propellant_choice.hpp"
#include "figures/trapezoid.hpp"

PointQuantities point_quantities(const RunState& s) {
  const CaseData& in = s.in;
  const Propellant propellant = propellant_of(in, s.options);
  PointQuantities q;
  for (std::int32_t i = s.first; i <= s.last && i >= 1; ++i) {
    const double P0 = s.P0[i];
    const OptimalExit exit = optimal_exit(propellant, P0, in.pa, in.Dg);
    // The same expressions as report B's columns.
    const double T = in.time_origin == 1 ? s.T[i] + in.ti : s.T[i];
    // With time_origin 1 the ti added above is taken off again, leaving s.T[i]; otherwise the axis
    // is moved back by ti.
    q.t.push_back(T - in.ti);
    q.F.push_back(s.F[i]);
    q.fm.push_back(s.FLUXO_MASSA[i] * 1000);
    q.c.push_back(s.VELOCIDADE_EJECAO[i]);
    q.P0.push_back(P0 / 100000);
    q.Cf.push_back((s.F[i] / s.Ag) / P0);
    q.Ee.push_back(exit.Ee);
    q.Ds.push_back(exit.Ds * 1000);
    q.Iinst.push_back(i > 1 ? half_step_area(s.dt, s.F[i], s.F[i - 1]) : 0.0);
  }
  return q;
}
