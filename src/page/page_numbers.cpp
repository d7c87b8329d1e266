/*
 * Converts between the number texts of the reports and the numbers shown to people, with a decimal
 * comma. number_in_text() decides what counts as a number, and number_cell() builds on it to pair
 * the rounded form with the full text. The other functions format a value, a value with its
 * uncertainty, or a unit.
 */
#include "page/page_numbers.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "run/paths.hpp"
#include "textio/plain_number.hpp"

namespace {

constexpr int kUncertaintyDigits = 2;

// Moves i past a run of digits and tells whether there was at least one.
bool digits(std::string_view t, std::size_t& i) {
  const std::size_t from = i;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
  return i > from;
}

// [-+]digits[.digits][(E|e|D|d)[-+]digits], or digits after the point alone.
bool decimal_form(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  bool whole = digits(t, i), part = false;
  if (i < t.size() && t[i] == '.') {
    ++i;
    part = digits(t, i);
  }
  // "5." and ".5" pass, "." alone does not.
  if (!whole && !part) return false;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    ++i;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    if (!digits(t, i)) return false;
  }
  // The whole text must be used up, so "12 mm" or a date is no number.
  return i == t.size();
}

}  // namespace

std::string page_number(double value, int significant) {
  // The "-" is also what a grid aligns as a number.
  if (std::isnan(value)) return "-";
  if (std::isinf(value)) return value > 0 ? "\xE2\x88\x9E" : "-\xE2\x88\x9E";
  return plain_number(value, significant, ',');
}

std::optional<double> number_in_text(std::string_view text) {
  const std::string_view t = trim_blanks(text);
  constexpr double kInf = std::numeric_limits<double>::infinity();
  if (t == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (t == "Infinity" || t == "Inf" || t == "+Infinity" || t == "+Inf") return kInf;
  if (t == "-Infinity" || t == "-Inf") return -kInf;
  if (!decimal_form(t)) return std::nullopt;
  std::string s(t);
  // strtod() does not know the exponent letter D: "1.5D+02" becomes "1.5E+02", read as 150. The
  // copy also gives it the terminator that a string_view lacks.
  std::replace(s.begin(), s.end(), 'D', 'E');
  std::replace(s.begin(), s.end(), 'd', 'E');
  return std::strtod(s.c_str(), nullptr);
}

NumberWithUncertainty page_number_with_uncertainty(double value, double uncertainty) {
  // Zero has no leading digit to count significant digits from, and NaN or infinity no decimals,
  // so each is then formatted on its own.
  if (!std::isfinite(value) || !std::isfinite(uncertainty) || uncertainty == 0)
    return {page_number(value), page_number(uncertainty)};
  // The larger count wins, so neither number loses digits: an uncertainty of 0.25 asks for 2
  // decimals, and the value gets at least 2.
  const int decimals = std::max(rounding_decimals(value, kPageDigits),
                                rounding_decimals(uncertainty, kUncertaintyDigits));
  return {fixed_number(value, decimals, ','), fixed_number(uncertainty, decimals, ',')};
}

std::string page_unit(std::string_view unit) {
  if (unit == "Ns" || unit == "N.s") return "N\xC2\xB7s";
  if (unit == "Bar") return "bar";
  if (unit == "m/s2") return "m/s\xC2\xB2";
  if (unit == "kg/m3") return "kg/m\xC2\xB3";
  // The law's exponent: "mm/s/MPa^n" -> "mm/s/MPaⁿ".
  std::string out(unit);
  // Needs something before the "^n"; a unit of just "^n" stays as it is.
  if (out.size() > 2 && out.compare(out.size() - 2, 2, "^n") == 0)
    out.replace(out.size() - 2, 2, "\xE2\x81\xBF");
  return out;
}

PageCell number_cell(const std::string& text) {
  const std::optional<double> v = number_in_text(text);
  // Text that is no number keeps its blanks and gets no title.
  if (!v) return {text, "", ""};
  return {page_number(*v), "", std::string(trim_blanks(text))};
}
