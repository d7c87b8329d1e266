/*
 * Derives the measured means, then integrates the computed flow curves to set the model against
 * the measurement. compute_measured_means must run first, since the comparison divides by the tq
 * it stores.
 */
#include "nozzle/mean_performance.hpp"

void compute_measured_means(RunState& s) {
  s.c = s.It / s.in.M;
  s.Is = s.c / kGo;
  s.tq = s.in.tf - s.in.ti;
}

void compare_model_with_measurement(RunState& s, RunLog& log) {
  const auto& VE = s.VELOCIDADE_EJECAO;
  const auto& FM = s.FLUXO_MASSA;
  double c_num = 0, fm_num = 0, It_num = 0;
  // Starts at first + 1 because each trapezoid looks back one sample; a single-point curve leaves
  // all three sums at zero.
  for (std::int32_t i = s.first + 1; i <= s.last; ++i) {
    It_num = It_num + (0.5 * s.dt) * (VE[i] * FM[i] + VE[i - 1] * FM[i - 1]);
    c_num = c_num + (0.5 * s.dt) * (VE[i] + VE[i - 1]);
    fm_num = fm_num + (0.5 * s.dt) * (FM[i] + FM[i - 1]);
  }
  s.c_num = c_num / s.tq;
  s.fm_num = fm_num / s.tq;
  s.It_num = It_num;

  static const Format kTable = Format::parse("(A,10(1P,E13.5))");
  const double M = s.in.M, tq = s.tq, It = s.It;
  log.record(kTable, {"Valores numericos", s.fm_num, s.c_num, s.It_num});
  log.record(kTable, {"Valores experimentais", M / tq, It / M, It});
  log.record(kTable, {"Erros Percentuais", percent_error(M / tq, s.fm_num),
                      percent_error(It / M, s.c_num), percent_error(It, s.It_num)});
}
