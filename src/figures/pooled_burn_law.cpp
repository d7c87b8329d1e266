#include "figures/pooled_burn_law.hpp"

#include <algorithm>
#include <cmath>

namespace {

// A firing's weighted sums in ln p (x) and ln r (y), about its own means so
// that they keep their digits: the pooled fits, with any firing left out,
// combine them without another pass over the points.
struct Moments {
  double w = 0, mx = 0, my = 0, sxx = 0, sxy = 0, syy = 0;
  double lo = INFINITY, hi = -INFINITY;  // x
  std::size_t points = 0;
};

Moments moments_of(const std::vector<double>& p, const std::vector<double>& r, double weight) {
  Moments m;
  const std::size_t n = std::min(p.size(), r.size());
  m.points = n;
  if (n == 0) return m;
  for (std::size_t i = 0; i < n; ++i) {
    const double x = std::log(p[i]);
    m.mx += x;
    m.my += std::log(r[i]);
    m.lo = std::min(m.lo, x);
    m.hi = std::max(m.hi, x);
  }
  m.mx /= static_cast<double>(n);
  m.my /= static_cast<double>(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double dx = std::log(p[i]) - m.mx, dy = std::log(r[i]) - m.my;
    m.sxx += dx * dx;
    m.sxy += dx * dy;
    m.syy += dy * dy;
  }
  m.w = weight * static_cast<double>(n);
  m.sxx *= weight;
  m.sxy *= weight;
  m.syy *= weight;
  return m;
}

// The weighted least-squares law of the moments, all but `left_out`: the
// pooled means, and each firing's sums moved to them (the parallel-axis rule).
LawFit fit(const std::vector<Moments>& ms, std::size_t left_out) {
  LawFit law;
  double sw = 0, mx = 0, my = 0, lo = INFINITY, hi = -INFINITY;
  for (std::size_t f = 0; f < ms.size(); ++f) {
    if (f == left_out || ms[f].points == 0) continue;
    sw += ms[f].w;
    mx += ms[f].w * ms[f].mx;
    my += ms[f].w * ms[f].my;
    lo = std::min(lo, ms[f].lo);
    hi = std::max(hi, ms[f].hi);
    law.points += ms[f].points;
  }
  if (law.points == 0 || !(sw > 0)) return law;
  law.p_min = std::exp(lo);
  law.p_max = std::exp(hi);
  mx /= sw;
  my /= sw;
  double sxx = 0, sxy = 0, syy = 0;
  for (std::size_t f = 0; f < ms.size(); ++f) {
    if (f == left_out || ms[f].points == 0) continue;
    const double dx = ms[f].mx - mx, dy = ms[f].my - my;
    sxx += ms[f].sxx + ms[f].w * dx * dx;
    sxy += ms[f].sxy + ms[f].w * dx * dy;
    syy += ms[f].syy + ms[f].w * dy * dy;
  }
  // Pressures all alike, to the digits of their logarithms.
  if (!(sxx > 1e-24 * sw)) return law;
  law.n = sxy / sxx;
  law.a = std::exp(my - law.n * mx);
  const double residuals = std::max(0.0, syy - law.n * sxy);
  law.r2 = syy > 0 ? 1 - residuals / syy : 1;
  law.defined = std::isfinite(law.a) && std::isfinite(law.n);
  return law;
}

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

std::vector<Moments> firing_moments(const std::vector<FiringPoints>& firings) {
  std::vector<Moments> ms;
  for (const FiringPoints& f : firings) {
    const std::size_t n = std::min(f.p.size(), f.r.size());
    ms.push_back(moments_of(f.p, f.r, n ? 1 / static_cast<double>(n) : 0));
  }
  return ms;
}

}  // namespace

LawFit pooled_law(const std::vector<FiringPoints>& firings) {
  return fit(firing_moments(firings), kNone);
}

JackknifeErrors jackknife_errors(const std::vector<FiringPoints>& firings) {
  JackknifeErrors out;
  const std::size_t g = firings.size();
  if (g < 3) return out;
  const std::vector<Moments> ms = firing_moments(firings);
  std::vector<double> a, n;
  for (std::size_t i = 0; i < g; ++i) {
    const LawFit law = fit(ms, i);
    if (!law.defined) return out;
    a.push_back(law.a);
    n.push_back(law.n);
  }
  auto spread = [g](const std::vector<double>& v) {
    double mean = 0;
    for (double x : v) mean += x;
    mean /= static_cast<double>(g);
    double squares = 0;
    for (double x : v) squares += (x - mean) * (x - mean);
    return std::sqrt(static_cast<double>(g - 1) / static_cast<double>(g) * squares);
  };
  out.u_a = spread(a);
  out.u_n = spread(n);
  out.defined = true;
  return out;
}

LawFit law_through_points(const std::vector<double>& p, const std::vector<double>& r) {
  LawFit law;
  const std::size_t n = std::min(p.size(), r.size());
  law.points = n;
  if (n < 2) return law;
  const auto [lo, hi] = std::minmax_element(p.begin(), p.begin() + n);
  if (!(*hi >= kOnePressureRatio * *lo)) {
    law.p_min = *lo;
    law.p_max = *hi;
    return law;
  }
  // One point a firing, each of weight 1.
  std::vector<Moments> ms;
  for (std::size_t i = 0; i < n; ++i) ms.push_back(moments_of({p[i]}, {r[i]}, 1));
  return fit(ms, kNone);
}
