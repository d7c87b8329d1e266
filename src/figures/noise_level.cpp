/*
 * Measures the spread of the idle samples and decides whether it may serve as noise.
 */
#include "figures/noise_level.hpp"

#include <cmath>

#include "figures/uncertainty.hpp"

NoiseLevel noise_level(std::span<const double> idle, double peak) {
  NoiseLevel n;
  n.samples = idle.size();
  if (idle.size() < kLeastIdleSamples) return n;
  const Spread spread = spread_of(idle);
  // The negated comparison makes a NaN sample unsteady too.
  for (double x : idle)
    if (!(x - spread.mean <= 0.05 * (peak - spread.mean))) n.steady = false;
  n.sigma = spread.sd;
  n.used = n.steady && std::isfinite(n.sigma);
  return n;
}
