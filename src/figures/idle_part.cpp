#include "figures/idle_part.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

double median_of(std::vector<double> v) {
  const std::size_t mid = v.size() / 2;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(mid), v.end());
  double m = v[mid];
  if (v.size() % 2 == 0) {
    m = (*std::max_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(mid)) + m) / 2;
  }
  return m;
}

}  // namespace

std::size_t idle_samples_before_ignition(std::span<const double> F) {
  if (F.size() < 2) return 0;
  std::size_t peak = 0;
  for (std::size_t i = 1; i < F.size(); ++i)
    if (F[i] > F[peak]) peak = i;
  const std::size_t early = (peak + 1) / 2;
  if (early == 0) return 0;
  std::vector<double> idle(F.begin(), F.begin() + static_cast<std::ptrdiff_t>(early));
  const double level = median_of(idle);
  for (double& x : idle) x = std::fabs(x - level);
  const double spread = 1.4826 * median_of(idle);
  const double rise = std::max(0.05 * (F[peak] - level), 5 * spread);
  if (!(rise > 0)) return 0;
  std::size_t ignition = 0;
  while (ignition < peak && !(F[ignition] > level + rise)) ++ignition;
  std::size_t end = ignition;
  while (end > 0 && F[end - 1] > level + 3 * spread) --end;
  return end;
}
