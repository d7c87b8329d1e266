/*
 * Repeats a finished run's evaluation with changed inputs. evaluation_base gathers the starting
 * point once; evaluate_perturbed rebuilds the record in the caller's RunState, takes it through
 * the core stages and has figures_of collect the results. The base keeps only a pointer to the
 * run, which must therefore outlive it, and calls made at the same time need a RunState each.
 */
#include "evaluation/perturbed_run.hpp"

#include "curve/impulse.hpp"
#include "curve/thrust_curve.hpp"
#include "figures/certification.hpp"
#include "figures/chamber_figures.hpp"
#include "figures/extremes.hpp"
#include "nozzle/pressure_search.hpp"

EvaluationBase evaluation_base(const RunState& s, const CaseData& case_as_read) {
  EvaluationBase b;
  b.run = &s;
  b.case_as_read = case_as_read;
  b.certification = s.options.certificacao;
  const std::size_t n = static_cast<std::size_t>(s.nc) + 1;
  // The import counts samples from 0 and the base from 1: with nc = 3, n is 4 and thrust[0..2]
  // fills b.thrust[1..3]. An import with fewer than nc samples is passed over for s.F.
  if (s.imported.present && s.imported.thrust.size() + 1 >= n) {
    b.thrust.assign(n, 0.0);
    for (std::size_t k = 1; k < n; ++k) b.thrust[k] = s.imported.thrust[k - 1];
  } else {
    b.thrust = s.F;
  }
  return b;
}

FigureValues figures_of(const RunState& s, bool certification) {
  FigureValues v{};
  const ChamberPressure p = chamber_pressure(s);
  v[kIt] = s.It;
  v[kFmed] = s.Fmed;
  v[kTq] = s.tq;
  v[kIs] = s.Is;
  v[kFmax] = s.Fmax;
  v[kPmax] = p.pmax_bar;
  v[kPmed] = p.pmed_bar;
  if (certification) {
    const CertificationFigures c = certification_figures(s);
    v[kT5i] = c.t5i;
    v[kT5f] = c.t5f;
    v[kTq5] = c.tq5;
    v[kI5] = c.I5;
    v[kFmed5] = c.Fmed5;
  }
  return v;
}

std::optional<FigureValues> evaluate_perturbed(const EvaluationBase& base, const Perturbation& p,
                                               RunState& s) {
  const RunState& run = *base.run;
  s.general = run.general;
  s.options = run.options;  // the propellant of the run, among them
  s.in = base.case_as_read;
  s.in.M = s.in.M + p.dM;
  s.in.Dg = s.in.Dg + p.dDg;
  s.in.De = s.in.De + p.dDe;
  if (s.general.auto_switch != 1) {
    s.in.ti = s.in.ti * p.clock;
    s.in.tf = s.in.tf * p.clock;
  }
  s.nc = run.nc;
  s.dt = (1.0 / s.in.w) * p.clock;

  // The record, as read_load_cell_record makes it.
  const std::size_t n = static_cast<std::size_t>(s.nc) + 1;
  // Zeroing every element keeps values of the previous evaluation in this scratch state out of the
  // new one.
  for (auto* v : {&s.T, &s.F, &s.FP, &s.FLUXO_MASSA, &s.VELOCIDADE_EJECAO, &s.P0, &s.FQML})
    v->assign(n, 0.0);
  s.first = 0;
  s.last = 0;
  for (std::int32_t k = 1; k <= s.nc; ++k) {
    // With gain 1.01 and zero -2, a sample of 100 N becomes 99 N, and one of 1 N becomes -0.99 N,
    // which is stored as 0.
    double f = base.thrust[k] * p.gain + p.zero;
    if (p.noise) f = f + (*p.noise)[k];
    s.T[k] = static_cast<double>(k - 1) * s.dt;
    s.F[k] = f < 0 ? 0 : f;
    // Times rise with k, so the last sample at or before each limit wins: with dt = 0.1 and ti =
    // 0.25, first ends at 3 (T = 0.2).
    if (s.T[k] <= s.in.ti) s.first = k;
    if (s.T[k] <= s.in.tf) s.last = k;
  }

  // The core stages, in the run's order, without their output.
  if (s.general.auto_switch == 1) find_curve_automatically(s);
  largest_of(s.F, s.first, s.last, s.Fmax);
  smallest_of(s.F, s.first, s.last, s.Fmin);
  integrate_impulse(s);
  compute_measured_means(s);
  compute_mean_thrust(s);
  if (!reconstruct_pressures_quietly(s)) return std::nullopt;
  return figures_of(s, base.certification);
}
