#include "figures/firing_prediction.hpp"

#include <algorithm>
#include <cmath>

namespace {

// ln of burning over flow at p0: positive when the grain makes more than the
// nozzle lets out. NaN where the nozzle has no flow or the law no rate.
double imbalance(const FiringMotor& m, const PiecewiseLaw& law, double ab, double p0) {
  const NozzlePoint q = m.nozzle(p0);
  if (!q.ok || !(q.mdot > 0)) return NAN;
  const double p = (m.gauge ? p0 - m.pa : p0) / 1e6;
  const double r = piecewise_rate(law, p) / 1000;
  if (!(r > 0)) return -INFINITY;
  return std::log(ab * r) - std::log(m.volume_per_kg * q.mdot);
}

}  // namespace

double balance_pressure(const FiringMotor& m, const PiecewiseLaw& law, double ab,
                        double start_guess) {
  // On the excess q = p0 − pa, so that the search comes as near pa as it needs.
  auto f = [&](double q) { return imbalance(m, law, ab, m.pa + q); };
  double hi = start_guess > m.pa ? (start_guess - m.pa) * 1.25 : 1e6;
  // Up until the flow wins: a law that never falls behind has no stable root.
  double fh = f(hi);
  for (int k = 0; k < 80 && !(fh < 0); ++k) fh = f(hi *= 2);
  if (!(fh < 0)) return NAN;
  // Down until the burning wins: the first such point from above brackets the highest root.
  double lo = hi / 1.25, fl = f(lo);
  while (!(fl > 0)) {
    if (!(lo > 1e-9 * m.pa) || std::isnan(fl)) return NAN;
    hi = lo, fh = fl;
    lo /= 1.25;
    fl = f(lo);
  }
  for (int k = 0; k < 200 && hi - lo > 1e-13 * hi; ++k) {
    const double mid = std::sqrt(lo * hi);
    const double fm = f(mid);
    if (fm > 0)
      lo = mid;
    else
      hi = mid;
  }
  return m.pa + 0.5 * (lo + hi);
}

PredictedFiring predict_firing(const FiringMotor& m, const PiecewiseLaw& law, std::size_t steps) {
  PredictedFiring out;
  for (const LawPiece& piece : law.pieces)
    if (!(piece.n > 0 && piece.n < 1)) return out;
  if (law.pieces.empty() || steps < 1 || !(m.volume_per_kg > 0)) return out;
  const double web = grain_web(m.grain);
  double guess = 0, t = 0, last_r = 0;
  for (std::size_t i = 0; i <= steps; ++i) {
    const double s = web * static_cast<double>(i) / static_cast<double>(steps);
    const double p0 = balance_pressure(m, law, burning_area(m.grain, s), guess);
    if (std::isnan(p0)) return out;
    guess = p0;
    const double p = (m.gauge ? p0 - m.pa : p0) / 1e6;
    const double r = piecewise_rate(law, p) / 1000;
    const double thrust = m.nozzle(p0).thrust;
    if (i > 0) {
      const double dt = 0.5 * (web / static_cast<double>(steps)) * (1 / last_r + 1 / r);
      out.It += 0.5 * dt * (out.thrust.back() + thrust);
      t += dt;
    }
    last_r = r;
    out.t.push_back(t);
    out.thrust.push_back(thrust);
    out.p.push_back(p);
  }
  out.tq5 = five_percent_burn_time(out.t, out.thrust);
  out.done = true;
  return out;
}

double five_percent_burn_time(const std::vector<double>& t, const std::vector<double>& f) {
  const std::size_t n = std::min(t.size(), f.size());
  if (n == 0) return 0;
  const double level = 0.05 * *std::max_element(f.begin(), f.begin() + n);
  std::size_t ki = 0;
  while (ki + 1 < n && !(f[ki] >= level)) ++ki;
  std::size_t kf = n - 1;
  while (kf > 0 && !(f[kf] >= level)) --kf;
  auto crossing = [&](std::size_t a, std::size_t b) {
    return t[a] + (level - f[a]) * (t[b] - t[a]) / (f[b] - f[a]);
  };
  const double t5i = ki > 0 ? crossing(ki - 1, ki) : t[ki];
  const double t5f = kf + 1 < n ? crossing(kf, kf + 1) : t[kf];
  return t5f - t5i;
}
