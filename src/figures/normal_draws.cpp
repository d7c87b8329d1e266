/*
 * Makes normal numbers in pairs, keeping the second for the next call, and mixes a seed with a
 * draw number.
 */
#include "figures/normal_draws.hpp"

#include <cmath>

double NormalDraws::next() {
  if (has_spare_) {
    has_spare_ = false;
    return spare_;
  }
  for (;;) {
    // Uniform in [-1, 1) from the top 53 bits, exactly.
    const double u = static_cast<double>(bits_() >> 11) * 0x1p-52 - 1;
    const double v = static_cast<double>(bits_() >> 11) * 0x1p-52 - 1;
    const double r = u * u + v * v;
    // At r = 0 the factor below would take log(0) and divide by zero.
    if (r >= 1 || r == 0) continue;
    const double f = std::sqrt(-2 * std::log(r) / r);
    spare_ = v * f;
    has_spare_ = true;
    return u * f;
  }
}

std::uint64_t draw_seed(std::uint64_t seed, std::uint64_t n) {
  // n + 1 keeps seed 0, draw 0 from starting at z = 0, which the mixing would leave at 0.
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (n + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
