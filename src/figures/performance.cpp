/*
 * Integrates the modelled flow, velocity and thrust, and compares the means and impulse held in
 * the run state with the measurement, so those must be set before the errors are taken.
 */
#include "figures/performance.hpp"

#include "figures/trapezoid.hpp"

ModelIntegrals model_integrals(const RunState& s) {
  const auto& VE = s.VELOCIDADE_EJECAO;
  const auto& FM = s.FLUXO_MASSA;
  double c_num = 0, fm_num = 0, It_num = 0;
  // Starts at first + 1 because each step reaches back to i - 1.
  for (std::int32_t i = s.first + 1; i <= s.last; ++i) {
    It_num = It_num + half_step_area(s.dt, VE[i] * FM[i], VE[i - 1] * FM[i - 1]);
    c_num = c_num + half_step_area(s.dt, VE[i], VE[i - 1]);
    fm_num = fm_num + half_step_area(s.dt, FM[i], FM[i - 1]);
  }
  return {fm_num / s.tq, c_num / s.tq, It_num};
}

ModelErrors model_errors(const RunState& s) {
  const double M = s.in.M;
  return {percent_error(M / s.tq, s.fm_num), percent_error(s.It / M, s.c_num),
          percent_error(s.It, s.It_num)};
}
