#include "figures/class_chances.hpp"

#include <cmath>

#include "figures/motor_class.hpp"

double normal_cdf(double x) {
  return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

std::vector<ClassChance> class_chances(double It, double u) {
  std::vector<ClassChance> out;
  const ImpulseClass stated = impulse_class(It);
  if (stated.letter.empty()) return out;
  const ImpulseClass below = impulse_class(stated.lower);  // upper bounds belong to their class
  const ImpulseClass above = impulse_class(stated.upper * 1.5);
  for (const ImpulseClass* c : {&below, &stated, &above}) {
    if (c->letter.empty()) continue;
    double p = 0;
    if (u > 0) {
      p = normal_cdf((c->upper - It) / u) - normal_cdf((c->lower - It) / u);
    } else {
      p = c == &stated ? 1 : 0;
    }
    // Far out in the tails the normal model says nothing: 0 (and no exponent
    // of three digits in the report).
    if (p < kLeastChance) p = 0;
    out.push_back({c->letter, c->lower, c->upper, p});
  }
  return out;
}
