/*
 * Derives chamber pressure, carried masses and the ideal nozzle exit from the finished run, each
 * function on its own and without changing the run.
 */
#include "figures/chamber_figures.hpp"

#include <cmath>

#include "figures/extremes.hpp"
#include "figures/propellant_choice.hpp"
#include "physics/nozzle_relations.hpp"

ChamberPressure chamber_pressure(const RunState& s) {
  double sum = 0;
  for (std::int32_t i = s.first; i <= s.last; ++i) sum = sum + s.P0[i];
  double P0max = 0;
  largest_of(s.P0, s.first, s.last, P0max);
  return {sum / (s.last - s.first) / 100000, P0max / 100000};
}

EmbarkedMasses embarked_masses(const RunState& s) {
  double p_all = 0;
  for (std::int32_t i = 1; i <= s.nc; ++i) p_all = p_all + s.P0[i];
  p_all = p_all / s.nc;
  const double q = gas_properties(propellant_of(s.in, s.options), p_all).chi;
  const double gas = s.fm_num * 1000 * s.tq;
  // With 60 g of gas and q = 0.4, the condensed phase is 40 g and the propellant 100 g.
  return {gas, gas * q / (1 - q), gas / (1 - q)};
}

OptimalExit optimal_exit(const Propellant& propellant, double P0, double pa, double Dg) {
  const double k = gas_k(propellant, P0);
  const double Ma = M_CRI(P0, pa, k);
  const double Dg2 = Dg * Dg;
  if (Ma > 1) {
    const double Ee = optimal_area_ratio(k, Ma);
    return {Ee, std::sqrt(Ee * Dg2)};
  }
  // A NaN Mach number also ends here, since it fails Ma > 1.
  return {1, std::sqrt(1 * Dg2)};
}
