#include "figures/motor_class.hpp"

#include <charconv>
#include <cmath>

#include "run/paths.hpp"

std::string motor_class(double It) {
  static const char* const kLabels[17] = {"1/8A", "1/4A", "1/2A", "A", "B", "C", "D", "E", "F",
                                          "G",    "H",    "I",    "J", "K", "L", "M", "N"};
  double lower = 0, upper = 0.3125;
  std::string classe;
  for (const char* label : kLabels) {
    if (It > lower && It <= upper) classe = label;
    lower = upper;
    upper = upper * 2;
  }
  return classe;
}

std::string motor_designation(const std::string& classe, double Fmed) {
  std::string text(trim_blanks(classe));
  if (!std::isfinite(Fmed)) return text + "**";
  double rounded = std::round(Fmed);
  if (rounded == 0) rounded = 0.0;
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, 0);
  std::string digits(buf, static_cast<std::size_t>(res.ptr - buf));
  if (digits.size() < 2) text += ' ';
  return text + digits;
}
