/*
 * Removes the idle load from a thrust record, either as one constant level or as a level drifting
 * with the impulse delivered.
 */
#include "figures/tare.hpp"

#include <algorithm>

double mean_level(std::span<const double> F) {
  double sum = 0;
  for (double f : F) sum += f;
  return F.empty() ? 0 : sum / static_cast<double>(F.size());
}

void subtract_level(std::vector<double>& F, double level) {
  for (double& f : F) f -= level;
}

void subtract_level_by_impulse(std::vector<double>& F, std::size_t idle_before,
                               std::size_t idle_after, double start, double end) {
  const std::size_t n = F.size();
  const std::size_t a = std::min(idle_before, n);
  // Capping by n - a keeps b >= a when the idle parts overlap: n = 10 with 8 before and 5 after
  // gives a = b = 8.
  const std::size_t b = n - std::min(idle_after, n - a);  // first sample of the trailing idle part
  std::vector<double> level(n, start), share(n, 0.0);
  for (int pass = 0; pass < 4; ++pass) {
    // Share of the impulse delivered up to each sample.
    double total = 0;
    for (std::size_t k = a; k < n; ++k) {
      // After b the sum stands still, so the trailing idle samples get a share of 1 and exactly
      // the end level. The time step is left out because it cancels in share / total.
      if (k > a && k <= b) {
        const double f0 = std::max(F[k - 1] - level[k - 1], 0.0);
        const double f1 = std::max(F[k] - level[k], 0.0);
        total += (f0 + f1) / 2;
      }
      share[k] = total;
    }
    for (std::size_t k = a; k < n; ++k) {
      double s = 0;
      if (total > 0)
        s = share[k] / total;
      else if (b > a)
        s = std::min(1.0, static_cast<double>(k - a) / static_cast<double>(b - a));
      else
        s = 1;
      level[k] = start + (end - start) * s;
    }
  }
  for (std::size_t k = 0; k < n; ++k) F[k] -= level[k];
}
