#include "figures/noise_level.hpp"

#include <cmath>

NoiseLevel noise_level(std::span<const double> idle, double peak) {
  NoiseLevel n;
  n.samples = idle.size();
  if (idle.size() < kLeastIdleSamples) return n;
  double mean = 0;
  for (double x : idle) mean = mean + x;
  mean = mean / static_cast<double>(idle.size());
  double sum = 0;
  for (double x : idle) {
    sum = sum + (x - mean) * (x - mean);
    if (!(x - mean <= 0.05 * (peak - mean))) n.steady = false;
  }
  n.sigma = std::sqrt(sum / static_cast<double>(idle.size() - 1));
  n.used = n.steady && std::isfinite(n.sigma);
  return n;
}
