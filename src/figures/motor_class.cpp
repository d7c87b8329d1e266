/*
 * Names a class by doubling its upper bound from 0.3125 N s until the impulse fits, counting the
 * doublings, and joins a class text to the rounded mean thrust.
 */
#include "figures/motor_class.hpp"

#include <charconv>
#include <cmath>

#include "run/paths.hpp"

ImpulseClass impulse_class(double It) {
  ImpulseClass c;
  if (!(It > 0) || !std::isfinite(It)) return c;
  static const char* const kSmall[3] = {"1/8A", "1/4A", "1/2A"};
  double lower = 0, upper = 0.3125;
  for (int i = 0;; ++i) {
    if (It <= upper) {
      if (i < 3) {
        c.letter = kSmall[i];
      } else {
        // A, B, ..., Z, then AA, AB, ... as the classes keep doubling.
        int n = i - 3;
        std::string name;
        // Letters come last first: n = 26 writes 'A', then 26 / 26 - 1 = 0 puts another 'A' before
        // it, giving AA.
        do {
          name.insert(name.begin(), static_cast<char>('A' + n % 26));
          n = n / 26 - 1;
        } while (n >= 0);
        c.letter = name;
      }
      c.lower = lower;
      c.upper = upper;
      return c;
    }
    lower = upper;
    upper = upper * 2;
  }
}

std::string motor_class(double It) {
  return impulse_class(It).letter;
}

std::string motor_designation(const std::string& classe, double Fmed) {
  std::string text(trim_blanks(classe));
  if (!std::isfinite(Fmed)) return text + "**";
  double rounded = std::round(Fmed);
  // A mean of -0.3 rounds to -0.0, which would print as "-0".
  if (rounded == 0) rounded = 0.0;
  // Room for the 309 digits of the largest double.
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, 0);
  std::string digits(buf, static_cast<std::size_t>(res.ptr - buf));
  if (digits.size() < 2) text += ' ';
  return text + digits;
}
