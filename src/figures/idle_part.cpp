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
  if (peak == 0) return 0;
  // A first idle level from the first tenth of the samples before the peak
  // (at least 5), then the samples before the thrust first passes halfway to
  // the peak: the earliest half of those give the level and spread, so that a
  // short idle part before a slow rise is not mixed with the burn.
  const std::size_t head = std::min(peak, std::max<std::size_t>(5, peak / 10));
  const double first_level = median_of(std::vector<double>(F.begin(), F.begin() + head));
  std::size_t halfway = 0;
  while (halfway < peak && !(F[halfway] > first_level + 0.5 * (F[peak] - first_level))) ++halfway;
  const std::size_t early = (halfway + 1) / 2;
  if (early == 0) return 0;
  std::vector<double> idle(F.begin(), F.begin() + static_cast<std::ptrdiff_t>(early));
  const double level = median_of(idle);
  for (double& x : idle) x = std::fabs(x - level);
  const double spread = 1.4826 * median_of(idle);
  const double rise = std::max(0.05 * (F[peak] - level), 5 * spread);
  if (!(rise > 0)) return 0;
  // The stretches above level + rise, and the impulse-like sum of each: the
  // burn is the first that holds at least half of the largest sum, so that a
  // short push by hand before the test, even above the burn's peak, is not
  // taken for it.
  std::vector<std::pair<std::size_t, double>> runs;  // first sample, sum of F - level
  for (std::size_t i = 0; i < F.size(); ++i) {
    if (!(F[i] > level + rise)) continue;
    if (i == 0 || !(F[i - 1] > level + rise)) runs.emplace_back(i, 0.0);
    runs.back().second += F[i] - level;
  }
  double largest = 0;
  for (const auto& r : runs) largest = std::max(largest, r.second);
  std::size_t ignition = 0;
  for (const auto& r : runs)
    if (r.second >= largest / 2) {
      ignition = r.first;
      break;
    }
  // Within 3 spreads, or 1 % of the peak above the idle level when the idle
  // samples take so few values (a coarse converter) that their spread is 0.
  const double near = std::max(3 * spread, 0.01 * (F[peak] - level));
  std::size_t end = ignition;
  while (end > 0 && F[end - 1] > level + near) --end;
  return end;
}
