/*
 * Resamples an unevenly timed record onto an even grid and measures the steps between its times,
 * without changing its inputs.
 */
#include "figures/record_grid.hpp"

#include <algorithm>
#include <cmath>

std::vector<double> grid_samples(std::span<const double> t, std::span<const double> F,
                                 std::int32_t w) {
  std::vector<double> out;
  if (t.empty() || w <= 0) return out;
  const double dt = 1.0 / w;
  const double t0 = t.front();
  const double span = (t.back() - t0) * w;
  // Without the 1e-9 rounding could lose the last point: 0.29 s at w = 100 computes as
  // 28.999999999999996, which must still give 30 samples.
  const auto n = static_cast<std::size_t>(std::floor(span + 1e-9)) + 1;
  out.reserve(n);
  std::size_t j = 0;  // t[j] <= time < t[j + 1]
  for (std::size_t k = 0; k < n; ++k) {
    const double time = t0 + static_cast<double>(k) * dt;
    while (j + 1 < t.size() && t[j + 1] <= time) ++j;
    // At or past the last time there is no t[j + 1] to interpolate towards, so the last thrust is
    // held.
    if (j + 1 >= t.size()) {
      out.push_back(F[t.size() - 1]);
      continue;
    }
    const double a = (time - t[j]) / (t[j + 1] - t[j]);
    out.push_back(a == 0 ? F[j] : F[j] + a * (F[j + 1] - F[j]));
  }
  return out;
}

StepFigures step_figures(std::span<const double> t) {
  StepFigures s;
  if (t.size() < 2) return s;
  std::vector<double> steps(t.size() - 1);
  for (std::size_t i = 1; i < t.size(); ++i) steps[i - 1] = t[i] - t[i - 1];
  const auto largest = std::max_element(steps.begin(), steps.end());
  s.largest = *largest;
  // Read before nth_element reorders steps, after which positions no longer match t.
  s.largest_at = t[static_cast<std::size_t>(largest - steps.begin())];
  s.smallest = *std::min_element(steps.begin(), steps.end());
  const std::size_t mid = steps.size() / 2;
  std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(mid), steps.end());
  s.median = steps[mid];
  return s;
}
