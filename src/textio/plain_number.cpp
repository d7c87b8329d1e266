#include "textio/plain_number.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// The decimal exponent and the number of significant digits of `value`
// written in scientific form with `precision` decimals (-1: the shortest form
// that reads back exactly).
struct Digits {
  int exponent = 0, count = 0;
};

Digits scientific_digits(double value, int precision) {
  char text[64];
  char* const end = text + sizeof text - 1;
  const auto r = precision < 0
                     ? std::to_chars(text, end, value, std::chars_format::scientific)
                     : std::to_chars(text, end, value, std::chars_format::scientific, precision);
  *r.ptr = '\0';
  Digits d;
  const char* p = text;
  for (; p < r.ptr && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') ++d.count;
  if (p < r.ptr) d.exponent = std::atoi(p + 1);
  return d;
}

}  // namespace

int rounding_decimals(double value, int significant) {
  if (value == 0 || !std::isfinite(value)) return 0;
  if (significant < 1) significant = 1;
  // The exponent after any carry of the rounding: 9.9996 -> 1.000e+01.
  const int decimals = significant - 1 - scientific_digits(value, significant - 1).exponent;
  return decimals < 0 ? 0 : decimals;
}

std::string fixed_number(double value, int decimals, char mark) {
  char text[800];  // 309 integer digits, or a point and up to 340 decimals
  const auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  std::string out(text, r.ptr);
  if (mark != '.')
    for (char& c : out)
      if (c == '.') c = mark;
  return out;
}

std::string plain_number(double value, int significant, char mark) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  if (value == 0) return "0";
  if (significant < 1) significant = 1;
  int decimals = rounding_decimals(value, significant);
  // A value that is a short decimal keeps its own digits: 0.0078, not 0.007800.
  const Digits exact = scientific_digits(value, -1);
  if (exact.count <= significant) decimals = std::max(0, exact.count - 1 - exact.exponent);
  return fixed_number(value, decimals, mark);
}

std::string message_number(double value, int significant) {
  std::string out = plain_number(value, significant);
  if (out.find('.') != std::string::npos) {
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.') out.pop_back();
  }
  return out;
}
