/*
 * Reduces a list of numbers to one root sum of squares, or to a mean and sample deviation.
 */
#include "figures/uncertainty.hpp"

#include <cmath>

double combined_uncertainty(const std::array<double, kSourceCount>& budget) {
  double sum = 0;
  for (double c : budget) sum = sum + c * c;
  return std::sqrt(sum);
}

Spread spread_of(std::span<const double> values) {
  Spread s;
  // Returns before n - 1 could be zero or wrap around.
  if (values.size() < 2) return s;
  for (double x : values) s.mean = s.mean + x;
  s.mean = s.mean / static_cast<double>(values.size());
  double sum = 0;
  for (double x : values) sum = sum + (x - s.mean) * (x - s.mean);
  s.sd = std::sqrt(sum / static_cast<double>(values.size() - 1));
  return s;
}
