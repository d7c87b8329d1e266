#include "nozzle/model_comparison.hpp"

#include "figures/performance.hpp"

void compare_model_with_measurement(RunState& s, RunLog& log) {
  const ModelIntegrals m = model_integrals(s);
  s.c_num = m.c_num;
  s.fm_num = m.fm_num;
  s.It_num = m.It_num;

  static const Format kTable = Format::parse("(A,10(1P,E13.5))");
  const double M = s.in.M, tq = s.tq, It = s.It;
  const ModelErrors e = model_errors(s);
  // The labels are the program's own, unaccented, as the run log has always had them.
  log.record(kTable, {"Valores numericos", s.fm_num, s.c_num, s.It_num});
  log.record(kTable, {"Valores experimentais", M / tq, It / M, It});
  log.record(kTable, {"Erros Percentuais", e.Efm, e.Ec, e.EIt});
}
