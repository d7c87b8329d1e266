#include "figures/noise_level.hpp"

#include <cmath>

NoiseLevel noise_level(std::span<const double> idle) {
  NoiseLevel n;
  n.samples = idle.size();
  if (idle.size() < kLeastIdleSamples) return n;
  double mean = 0;
  for (double x : idle) mean = mean + x;
  mean = mean / static_cast<double>(idle.size());
  double sum = 0;
  for (double x : idle) sum = sum + (x - mean) * (x - mean);
  n.sigma = std::sqrt(sum / static_cast<double>(idle.size() - 1));
  n.used = std::isfinite(n.sigma);
  return n;
}
