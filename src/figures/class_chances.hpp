#pragma once
#include <string>
#include <vector>

/// The chance that the total impulse lies in one class.
struct ClassChance {
  std::string letter;
  double lower = 0, upper = 0;  // N s, the class's bounds (lower, upper]
  double p = 0;                 // probability, 0 to 1
};

/// Chances below this are given as 0.
inline constexpr double kLeastChance = 1e-15;

/// The class of `It` and its two neighbours (lower one first; there is no
/// class below 1/8A), each with the probability that the true impulse lies in
/// it when the impulse is normally distributed with mean `It` and standard
/// deviation `u` (below kLeastChance: 0). With u = 0 the class of It has
/// probability 1. Empty when It
/// has no class (not above 0 or not finite).
/// Example: It 320 N s (top of class H), u 10 -> H 0.5, I 0.5, G about 0.
std::vector<ClassChance> class_chances(double It, double u);

/// The standard normal distribution function at x.
double normal_cdf(double x);
