#include "textio/number_fields.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

void justify(std::string& out, std::string_view text, int w) {
  if (static_cast<int>(text.size()) > w) {
    out.append(static_cast<std::size_t>(w), '*');
    return;
  }
  out.append(static_cast<std::size_t>(w) - text.size(), ' ');
  out.append(text);
}

void append_nonfinite(std::string& out, double value, int w) {
  if (std::isnan(value)) {
    justify(out, "NaN", w);
  } else if (value > 0) {
    justify(out, w >= 8 ? "Infinity" : "Inf", w);
  } else {
    justify(out, w >= 9 ? "-Infinity" : "-Inf", w);
  }
}

// Scientific digits of `value` with `precision` decimals: the mantissa text
// (sign, digit, point, decimals) and the decimal exponent.
struct Scientific {
  char mantissa[40];
  std::size_t length;
  int exponent;
};

Scientific scientific(double value, int precision) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision);
  std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
  // to_chars writes "d.ddde+XX" for a finite value: at most 17 mantissa digits
  // here, so the mantissa always fits.
  std::size_t e = std::min(text.find('e'), sizeof(Scientific::mantissa));
  Scientific s{};
  s.length = e;
  std::memcpy(s.mantissa, buf, e);
  // The exponent: "e+05", "e-100" (to_chars writes no terminating NUL).
  int exponent = 0;
  for (std::size_t i = e + 2; i < text.size(); ++i) exponent = exponent * 10 + (text[i] - '0');
  s.exponent = text[e + 1] == '-' ? -exponent : exponent;
  return s;
}

// Appends the exponent part. With `three_digits` false: E+05, E-07, and for
// magnitudes 100 to 999 the sign and three digits without the letter (+100).
// With `three_digits` true: always E, sign and three digits (E-003).
// Returns false when the exponent has more than three digits.
bool exponent_text(std::string& text, int exponent, bool three_digits) {
  int mag = std::abs(exponent);
  if (mag > 999) return false;
  if (three_digits || mag <= 99) text += 'E';
  text += exponent < 0 ? '-' : '+';
  int width = (three_digits || mag > 99) ? 3 : 2;
  char digits[4] = {'0', '0', '0', 0};
  for (int i = width - 1; i >= 0; --i, mag /= 10) digits[i] = static_cast<char>('0' + mag % 10);
  text.append(digits, static_cast<std::size_t>(width));
  return true;
}

}  // namespace

void append_int(std::string& out, std::int64_t value, int w) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  justify(out, std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), w);
}

void append_fixed(std::string& out, double value, int w, int d) {
  if (!std::isfinite(value)) return append_nonfinite(out, value, w);
  if (value == 0) value = 0.0;
  // Any double has at most 309 integer digits; a field wider than the buffer
  // cannot be asked for by the program's formats, and gives asterisks.
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::fixed, d);
  if (res.ec != std::errc()) {
    out.append(static_cast<std::size_t>(w), '*');
    return;
  }
  if (d == 0) *res.ptr++ = '.';  // a fixed field always shows its decimal point
  std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
  std::string shortened;
  if (static_cast<int>(text.size()) > w) {
    // The zero before the point goes when the field is short of room, as long
    // as a digit remains ("0.5" -> ".5", but "0." stays and gives asterisks).
    std::size_t zero = text[0] == '-' ? 1 : 0;
    if (text.size() > zero + 2 && text[zero] == '0' && text[zero + 1] == '.') {
      shortened.assign(text.substr(0, zero));
      shortened.append(text.substr(zero + 1));
      text = shortened;
    }
  }
  justify(out, text, w);
}

void append_exp(std::string& out, double value, int w, int d, int scale) {
  if (!std::isfinite(value)) return append_nonfinite(out, value, w);
  if (value == 0) value = 0.0;
  std::string text;
  if (scale == 1) {
    Scientific s = scientific(value, d);
    text.assign(s.mantissa, s.length);
    if (d == 0) text += '.';
    if (!exponent_text(text, value == 0 ? 0 : s.exponent, false)) {
      out.append(static_cast<std::size_t>(w), '*');
      return;
    }
  } else {
    // 0.ddddE+xx: d significant digits after the point.
    Scientific s = scientific(value, d > 0 ? d - 1 : 0);
    std::string_view m(s.mantissa, s.length);
    bool negative = m[0] == '-';
    if (negative) m.remove_prefix(1);
    std::string digits;
    for (char c : m)
      if (c != '.') digits += c;
    if (d == 0) digits.clear();
    if (negative) text += '-';
    text += "0.";
    text += digits;
    if (!exponent_text(text, value == 0 ? 0 : s.exponent + 1, false)) {
      out.append(static_cast<std::size_t>(w), '*');
      return;
    }
    if (static_cast<int>(text.size()) > w) text.erase(negative ? 1 : 0, 1);
  }
  justify(out, text, w);
}

void append_free_real(std::string& out, double value) {
  if (!std::isfinite(value)) return append_nonfinite(out, value, 24);
  if (value == 0) value = 0.0;
  int e = value == 0 ? 0 : scientific(value, 14).exponent;
  if (value != 0 && e >= -1 && e <= 14) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::fixed, 14 - e);
    if (e == 14) *res.ptr++ = '.';
    justify(out, std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), 19);
    out.append(5, ' ');
    return;
  }
  Scientific s = scientific(value, 15);
  std::string text(s.mantissa, s.length);
  exponent_text(text, value == 0 ? 0 : s.exponent, true);
  justify(out, text, 24);
}

void append_free_int(std::string& out, std::int64_t value) {
  append_int(out, value, 12);
}
