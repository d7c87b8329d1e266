/*
 * Estimates how uncertain each figure of a finished run is. Input-level sources are shifted up and
 * down by one standard uncertainty and the evaluation is repeated; sample noise enters through
 * noise_effect instead, and combined_uncertainty joins each figure's budget. An optional Monte
 * Carlo series then draws the sources together as a second estimate, kept apart in mean_mc and
 * u_mc. Both series reuse the same scratch states, one per worker. A shifted evaluation that does
 * not converge ends the analysis, whereas a failed draw is only counted.
 */
#include "evaluation/uncertainty_analysis.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "evaluation/noise_effect.hpp"
#include "evaluation/parallel_jobs.hpp"
#include "evaluation/perturbed_run.hpp"
#include "figures/extremes.hpp"
#include "figures/idle_part.hpp"
#include "figures/normal_draws.hpp"
#include "output/warnings.hpp"
#include "platform/platform.hpp"
#include "run/paths.hpp"
#include "run/run_error.hpp"

namespace {

constexpr std::size_t kScratchBytes = std::size_t{1} << 30;

// The input-level sources, perturbed by re-running the evaluation.
constexpr Source kInputSources[] = {kCelula, kZero, kRelogio, kMassa, kDg, kDe};

// The perturbation of input-level source `src` by `z` standard uncertainties `u`.
void shift(Perturbation& p, Source src, double u, double z) {
  // The uncertainties arrive in the units of their keys: percent, N, ppm, kg and mm. A cell
  // uncertainty of 0.5 % with z = -1 gives gain 0.995, and a clock of 20 ppm with z = 1 gives
  // 1.00002. Sample noise has no case because it differs from sample to sample and travels in
  // p.noise.
  switch (src) {
    case kCelula:
      p.gain = 1 + z * (u / 100);
      break;
    case kZero:
      p.zero = z * u;
      break;
    case kRelogio:
      p.clock = 1 + z * (u * 1e-6);
      break;
    case kMassa:
      p.dM = z * u;
      break;
    case kDg:
      p.dDg = z * (u / 1000);
      break;
    case kDe:
      p.dDe = z * (u / 1000);
      break;
    default:
      break;
  }
}

}  // namespace

std::vector<double> idle_thrust(const RunState& s) {
  if (s.imported.present) {
    // The idle count is capped at the samples held, so the range below cannot pass the end of the
    // vector.
    const std::size_t n = std::min(s.imported.idle_samples, s.imported.thrust.size());
    return {s.imported.thrust.begin(), s.imported.thrust.begin() + static_cast<std::ptrdiff_t>(n)};
  }
  // Element 0 of F is unused, hence the start at 1; the span covers samples 1..nc.
  const std::span<const double> record(s.F.data() + 1, static_cast<std::size_t>(s.nc));
  const std::size_t n = idle_samples_before_ignition(record);
  return {record.begin(), record.begin() + static_cast<std::ptrdiff_t>(n)};
}

UncertaintyFigures uncertainty_figures(const RunState& s, const CaseData& case_as_read,
                                       std::size_t threads) {
  const std::string report = result_path(s.in.Caso, "_incerteza.txt");
  // Written as a negation so that a NaN impulse is refused as well.
  if (!(s.It > 0))
    throw RunError(report,
                   "a curva processada não tem impulso total maior que 0; o relatório de incerteza "
                   "não foi escrito");
  const Options& o = s.options;
  UncertaintyFigures r;
  const EvaluationBase base = evaluation_base(s, case_as_read);
  r.figures = base.certification ? kFigureCount : kMainFigures;

  // The sources.
  double peak = 0;
  // The peak is sought over the whole record, not just the processed window, in samples that still
  // have their negative values.
  largest_of(base.thrust, 1, s.nc, peak);
  r.noise = noise_level(idle_thrust(s), peak);
  if (r.noise.samples < kLeastIdleSamples)
    warn("incerteza: o registro tem " + std::to_string(r.noise.samples) +
         " amostras paradas antes da ignição (menos de 10); o ruído das "
         "amostras ficou de fora");
  else if (!r.noise.steady)
    warn("incerteza: o trecho antes da ignição (" + std::to_string(r.noise.samples) +
         " amostras) sobe mais de 5 % do pico e não é um trecho parado; o "
         "ruído das amostras ficou de fora");
  // The import took a tare (whatever level it found, 0 included).
  const bool tare = s.imported.present && o.registro.tara != "nenhuma";
  // The tare is a mean of idle samples, so its uncertainty shrinks with the square root of their
  // number: 0.4 N over 100 samples leaves 0.04 N.
  if (tare && r.noise.used) r.tare_zero = r.noise.sigma / std::sqrt(double(r.noise.samples));
  const double zero = o.incerteza_zero_n.value_or(0);
  r.source_u[kCelula] = o.incerteza_celula_pct.value_or(0);
  // Independent contributions add in quadrature: 0.03 N and 0.04 N give 0.05 N.
  r.source_u[kZero] = std::sqrt(zero * zero + r.tare_zero * r.tare_zero);
  r.source_u[kRuido] = r.noise.used ? r.noise.sigma : 0;
  r.source_u[kRelogio] = o.incerteza_relogio_ppm.value_or(0);
  r.source_u[kMassa] = o.incerteza_massa_kg.value_or(0);
  r.source_u[kDg] = o.incerteza_dg_mm.value_or(0);
  r.source_u[kDe] = s.in.mode == 2 ? o.incerteza_de_mm.value_or(0) : 0;
  // A source with zero uncertainty is off and costs no evaluations in the shifted series.
  for (std::size_t i = 0; i < kSourceCount; ++i) r.source_on[i] = r.source_u[i] > 0;

  const FigureValues value = figures_of(s, base.certification);
  for (std::size_t f = 0; f < kFigureCount; ++f) r.figure[f].value = value[f];

  // Each input-level source at plus and minus its uncertainty.
  std::vector<Source> sources;
  for (Source src : kInputSources)
    if (r.source_on[src]) sources.push_back(src);
  // Each thread evaluates in its own copy of the point arrays (and noise):
  // about 80 bytes a sample. The threads are as many as fit in kScratchBytes.
  const std::size_t per_thread = 80 * base.thrust.size();
  // Zero asks for an automatic choice; another count is used as given. A thrust vector of 1000000
  // elements needs 80 MB per thread, so at most 13 threads fit in 2^30 bytes, and one thread runs
  // even when its arrays exceed that.
  if (threads == 0)
    threads = std::clamp<std::size_t>(kScratchBytes / per_thread, 1, evaluation_threads());
  std::vector<RunState> scratch(threads);
  std::vector<std::optional<FigureValues>> shifted(2 * sources.size());
  // Even slots hold the plus shift and odd ones the minus shift: i = 3 is sources[1] at minus.
  // Each job writes its own slot and its worker's scratch state, so the jobs need no lock.
  run_parallel(shifted.size(), threads, [&](std::size_t i, std::size_t worker) {
    Perturbation p;
    shift(p, sources[i / 2], r.source_u[sources[i / 2]], i % 2 == 0 ? 1 : -1);
    shifted[i] = evaluate_perturbed(base, p, scratch[worker]);
  });
  for (std::size_t n = 0; n < sources.size(); ++n) {
    const auto& up = shifted[2 * n];
    const auto& down = shifted[2 * n + 1];
    if (!up || !down)
      throw RunError(report, std::string("a busca da pressão de estagnação não convergiu com a "
                                         "fonte de incerteza ") +
                                 kSourceNames[sources[n]] +
                                 " perturbada; o relatório de incerteza não foi escrito");
    // Half the distance between the two results is the figure's change for one standard
    // uncertainty: 1010 and 990 give 10. The sign is dropped.
    for (std::size_t f = 0; f < kFigureCount; ++f)
      r.figure[f].budget[sources[n]] = std::fabs((*up)[f] - (*down)[f]) / 2;
  }

  // The noise, by its effect on the sums.
  if (r.source_on[kRuido]) {
    // The effects are per 1 N of noise and first order, so they scale directly with the noise
    // level.
    const FigureValues e = noise_effect(s, base.certification);
    for (std::size_t f = 0; f < kFigureCount; ++f)
      r.figure[f].budget[kRuido] = e[f] * r.source_u[kRuido];
  }
  for (FigureUncertainty& f : r.figure) f.u = combined_uncertainty(f.budget);

  // The Monte Carlo series: every source drawn at once, in a fixed order.
  r.mc_draws = o.incerteza_monte_carlo;
  if (r.mc_draws > 0) {
    std::vector<std::optional<FigureValues>> draws(static_cast<std::size_t>(r.mc_draws));
    std::vector<std::vector<double>> noise(threads);
    run_parallel(draws.size(), threads, [&](std::size_t i, std::size_t worker) {
      // The seed depends on the draw's number, not on the worker, so the thread count does not
      // change the random numbers of a draw.
      NormalDraws z(draw_seed(kMonteCarloSeed, i));
      Perturbation p;
      // A number is drawn even for a source that is off, so switching one source on or off leaves
      // the numbers of the others unchanged.
      for (Source src : kInputSources) shift(p, src, r.source_u[src], z.next());
      if (r.source_on[kRuido]) {
        std::vector<double>& e = noise[worker];
        e.assign(base.thrust.size(), 0.0);
        for (std::size_t k = 1; k < e.size(); ++k) e[k] = r.source_u[kRuido] * z.next();
        p.noise = &e;
      }
      draws[i] = evaluate_perturbed(base, p, scratch[worker]);
      // Only the figures in use are tested. A draw with a non-finite one is emptied, which keeps
      // it out of the spread and adds it to mc_failed.
      bool finite = draws[i].has_value();
      for (std::size_t f = 0; finite && f < r.figures; ++f) finite = std::isfinite((*draws[i])[f]);
      if (!finite) draws[i].reset();
    });
    for (std::size_t f = 0; f < kFigureCount; ++f) {
      std::vector<double> values;
      for (const auto& d : draws)
        if (d) values.push_back((*d)[f]);
      const Spread sp = spread_of(values);
      r.figure[f].mean_mc = sp.mean;
      r.figure[f].u_mc = sp.sd;
    }
    for (const auto& d : draws)
      if (!d) ++r.mc_failed;
    if (r.mc_failed > 0)
      warn("incerteza: em " + std::to_string(r.mc_failed) +
           " dos sorteios de Monte Carlo a busca da pressão não convergiu ou "
           "uma figura não é finita; ficaram de fora");
  }

  // The chances rest on the budget's combined uncertainty, not on u_mc, so they are available
  // without Monte Carlo draws too.
  r.classes = class_chances(s.It, r.figure[kIt].u);
  return r;
}
