#include "evaluation/noise_effect.hpp"

#include <cmath>
#include <vector>

#include "figures/certification.hpp"
#include "figures/extremes.hpp"
#include "figures/performance.hpp"
#include "nozzle/pressure_search.hpp"

namespace {

// dP0/dF at each point of the processed curve (Pa/N), from the model's thrust
// at P0 (1 +- 1e-6); 0 where the model gives no slope. The throat area is
// the one the reconstruction set.
std::vector<double> pressure_slopes(const RunState& s) {
  const NozzleModel model = nozzle_model(s);
  std::vector<double> g(static_cast<std::size_t>(s.nc) + 1, 0.0);
  TrialState t;
  for (std::int32_t j = s.first; j <= s.last; ++j) {
    const double p = s.P0[j], h = p * 1e-6;
    if (!evaluate_trial(model, p + h, t)) continue;
    const double up = t.Fk;
    if (!evaluate_trial(model, p - h, t)) continue;
    const double slope = (up - t.Fk) / (2 * h);
    if (slope > 0 && std::isfinite(slope)) g[j] = 1 / slope;
  }
  return g;
}

// A 5 % crossing interpolated between samples a and b at level L = 0.05 Fmax:
// the derivatives of its time by F(a), F(b) and L.
struct CrossingSlopes {
  double da = 0, db = 0, dL = 0;
};
CrossingSlopes crossing_slopes(double dt, double fa, double fb, double L) {
  const double d = fb - fa;
  if (!(d != 0)) return {};
  return {-dt * (fb - L) / (d * d), -dt * (L - fa) / (d * d), dt / d};
}

}  // namespace

FigureValues noise_effect(const RunState& s, bool certification) {
  FigureValues e{};
  // It = sum of IINST(first..last), IINST(i) = dt (F(i) + F(i-1)) / 2 for i >= 2.
  std::vector<double> w(static_cast<std::size_t>(s.nc) + 1, 0.0);
  for (std::int32_t i = std::max(s.first, 2); i <= s.last; ++i) {
    w[i] += 0.5 * s.dt;
    w[i - 1] += 0.5 * s.dt;
  }
  double sum = 0;
  for (double x : w) sum += x * x;
  e[kIt] = std::sqrt(sum);
  e[kFmed] = e[kIt] / s.tq;
  e[kTq] = 0;
  e[kIs] = e[kIt] / s.in.M / kGo;
  e[kFmax] = 1;

  const std::vector<double> g = pressure_slopes(s);
  double pmax = 0;
  const std::int32_t kmax = largest_of(s.P0, s.first, s.last, pmax);
  e[kPmax] = kmax >= 1 && kmax < static_cast<std::int32_t>(g.size()) ? g[kmax] / 100000 : 0;
  sum = 0;
  for (std::int32_t j = s.first; j <= s.last; ++j) sum += g[j] * g[j];
  e[kPmed] = s.last > s.first ? std::sqrt(sum) / (s.last - s.first) / 100000 : 0;

  if (!certification) return e;
  const CertificationFigures c = certification_figures(s);
  const double L = 0.05 * s.Fmax;
  // The samples inside the crossings (times on the motor files' axis).
  std::int32_t ki = 0, kf = 0;
  for (std::int32_t k = 1; k <= s.nc; ++k) {
    const double t = s.T[k] - c.t_zero;
    if (t >= c.t5i && ki == 0) ki = k;
    if (t <= c.t5f) kf = k;
  }
  if (ki == 0 || kf < ki) return e;
  // I5: trapezoids of the samples between the crossings; the end pieces add
  // half of their width to the end samples.
  sum = 0;
  double tq5_sq = 0, t5i_L = 0, t5f_L = 0;
  for (std::int32_t k = ki; k <= kf; ++k) {
    double wk = (k > ki ? 0.5 * s.dt : 0.5 * (s.T[ki] - c.t_zero - c.t5i)) +
                (k < kf ? 0.5 * s.dt : 0.5 * (c.t5f - (s.T[kf] - c.t_zero)));
    sum += wk * wk;
  }
  e[kI5] = std::sqrt(sum);
  if (ki > 1) {
    const CrossingSlopes r = crossing_slopes(s.dt, s.F[ki - 1], s.F[ki], L);
    e[kT5i] = std::sqrt(r.da * r.da + r.db * r.db + 0.05 * r.dL * 0.05 * r.dL);
    tq5_sq += r.da * r.da + r.db * r.db;
    t5i_L = r.dL;
  }
  if (kf < s.nc) {
    const CrossingSlopes r = crossing_slopes(s.dt, s.F[kf], s.F[kf + 1], L);
    e[kT5f] = std::sqrt(r.da * r.da + r.db * r.db + 0.05 * r.dL * 0.05 * r.dL);
    tq5_sq += r.da * r.da + r.db * r.db;
    t5f_L = r.dL;
  }
  // The level moves both crossings with the peak's sample.
  const double level = 0.05 * (t5f_L - t5i_L);
  e[kTq5] = std::sqrt(tq5_sq + level * level);
  const double a = e[kI5] / c.tq5, b = c.Fmed5 / c.tq5 * e[kTq5];
  e[kFmed5] = std::sqrt(a * a + b * b);
  return e;
}
