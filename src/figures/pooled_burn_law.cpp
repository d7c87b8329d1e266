#include "figures/pooled_burn_law.hpp"

#include <algorithm>
#include <cmath>

namespace {

struct Weighted {
  double x, y, w;
};

// Weighted least squares of y on x, with the means taken first so that the
// centred sums keep their digits.
LawFit weighted_fit(const std::vector<Weighted>& pts) {
  LawFit law;
  law.points = pts.size();
  if (pts.empty()) return law;
  double sw = 0, mx = 0, my = 0;
  double lo = pts[0].x, hi = pts[0].x;
  for (const Weighted& q : pts) {
    sw += q.w;
    mx += q.w * q.x;
    my += q.w * q.y;
    lo = std::min(lo, q.x);
    hi = std::max(hi, q.x);
  }
  law.p_min = std::exp(lo);
  law.p_max = std::exp(hi);
  if (!(sw > 0)) return law;
  mx /= sw;
  my /= sw;
  double sxx = 0, sxy = 0, syy = 0;
  for (const Weighted& q : pts) {
    const double dx = q.x - mx, dy = q.y - my;
    sxx += q.w * dx * dx;
    sxy += q.w * dx * dy;
    syy += q.w * dy * dy;
  }
  // Pressures all alike, to the digits of their logarithms.
  if (!(sxx > 1e-24 * sw)) return law;
  law.n = sxy / sxx;
  law.a = std::exp(my - law.n * mx);
  double residuals = 0;
  for (const Weighted& q : pts) {
    const double e = q.y - (my + law.n * (q.x - mx));
    residuals += q.w * e * e;
  }
  law.r2 = syy > 0 ? 1 - residuals / syy : 1;
  law.defined = std::isfinite(law.a) && std::isfinite(law.n);
  return law;
}

std::vector<Weighted> weighted_points(const std::vector<FiringPoints>& firings,
                                      std::size_t left_out) {
  std::vector<Weighted> pts;
  for (std::size_t f = 0; f < firings.size(); ++f) {
    if (f == left_out) continue;
    const std::size_t n = std::min(firings[f].p.size(), firings[f].r.size());
    for (std::size_t i = 0; i < n; ++i)
      pts.push_back(
          {std::log(firings[f].p[i]), std::log(firings[f].r[i]), 1 / static_cast<double>(n)});
  }
  return pts;
}

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

}  // namespace

LawFit pooled_law(const std::vector<FiringPoints>& firings) {
  return weighted_fit(weighted_points(firings, kNone));
}

JackknifeErrors jackknife_errors(const std::vector<FiringPoints>& firings) {
  JackknifeErrors out;
  const std::size_t g = firings.size();
  if (g < 3) return out;
  std::vector<double> a, n;
  for (std::size_t i = 0; i < g; ++i) {
    const LawFit law = weighted_fit(weighted_points(firings, i));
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
  std::vector<Weighted> pts;
  for (std::size_t i = 0; i < std::min(p.size(), r.size()); ++i)
    pts.push_back({std::log(p[i]), std::log(r[i]), 1});
  if (pts.size() < 2) {
    LawFit law;
    law.points = pts.size();
    return law;
  }
  return weighted_fit(pts);
}
