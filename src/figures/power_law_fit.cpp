/*
 * Fits a straight line to ln r against ln p in two passes over the pairs, then derives the
 * standard errors from a third pass over the residuals.
 */
#include "figures/power_law_fit.hpp"

#include <algorithm>
#include <cmath>

PowerLaw fit_power_law(const std::vector<double>& p, const std::vector<double>& r) {
  PowerLaw law;
  const std::size_t n = std::min(p.size(), r.size());
  law.points = n;
  if (n == 0) return law;
  law.p_min = *std::min_element(p.begin(), p.begin() + n);
  law.p_max = *std::max_element(p.begin(), p.begin() + n);
  if (n < 3) return law;

  // The means first, then centred sums, so that the sums keep their digits.
  double mx = 0, my = 0;
  for (std::size_t i = 0; i < n; ++i) {
    mx += std::log(p[i]);
    my += std::log(r[i]);
  }
  const double count = static_cast<double>(n);
  mx /= count;
  my /= count;
  double sxx = 0, sxy = 0, syy = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double dx = std::log(p[i]) - mx, dy = std::log(r[i]) - my;
    sxx += dx * dx;
    sxy += dx * dy;
    syy += dy * dy;
  }
  if (!(sxx > 0)) return law;
  law.n = sxy / sxx;
  const double ln_a = my - law.n * mx;
  double residuals = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double e = std::log(r[i]) - (ln_a + law.n * std::log(p[i]));
    residuals += e * e;
  }
  // Two fitted parameters leave n - 2 degrees of freedom, hence the three-point minimum above:
  // three points divide by 1.
  const double variance = residuals / (count - 2);
  law.a = std::exp(ln_a);
  law.u_n = std::sqrt(variance / sxx);
  law.u_a = law.a * std::sqrt(variance * (1 / count + mx * mx / sxx));
  law.r2 = syy > 0 ? 1 - residuals / syy : 1;
  law.p_c = std::exp(mx);
  law.r_c = law.a * std::pow(law.p_c, law.n);
  // With p in Pa, r = 1e-3·a·(1e-6·p)ⁿ, so the pressure factor leaves the power as 1e6^-n.
  law.a_si = law.a * 1e-3 * std::pow(1e6, -law.n);
  law.fitted = true;
  return law;
}
