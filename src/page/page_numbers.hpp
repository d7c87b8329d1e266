#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "page/page_model.hpp"

// The numbers of the web pages as people read them: plain decimals with a
// decimal comma and no grouping of thousands ("354,3", "0,0078", "6408,5"),
// never an exponent, with kPageDigits significant digits or as many as the
// uncertainty gives them; the reports' own text goes into the element's
// title, so that a hover shows every digit. The reports' files keep theirs.

/// The significant digits of a figure shown without its uncertainty.
inline constexpr int kPageDigits = 4;

/// A number for the page (plain_number with a comma): 354.3149 -> "354,3",
/// 9.9996 -> "10,00", 1e9 -> "1000000000", -0.5 -> "-0,5"; NaN -> "-",
/// infinities "∞" and "-∞".
std::string page_number(double value, int significant = kPageDigits);

/// The number in a text as the reports and tables print it: "   3.543149E+02",
/// "0.0078", "1000", "-1.5D-3", "NaN", "-Infinity" (blanks around it allowed);
/// nothing for any other text ("I134", "1,5", "").
std::optional<double> number_in_text(std::string_view text);

/// A value and its expanded uncertainty U (k = 2), each for the page, both to
/// the same decimal place: the finer of the value's kPageDigits digits and
/// U's two. (354.3149, 8.0734) -> {"354,3", "8,1"}; (2.646, 1.355) -> {"2,646",
/// "1,355"}; (133.9058, 43.30075) -> {"133,9", "43,3"}.
struct NumberWithUncertainty {
  std::string value, uncertainty;
};
NumberWithUncertainty page_number_with_uncertainty(double value, double uncertainty);

/// A unit as the page writes it: "Ns" and "N.s" -> "N·s", "Bar" -> "bar",
/// "m/s2" -> "m/s²", "kg/m3" -> "kg/m³", "mm/s/MPa^n" -> "mm/s/MPaⁿ"; any
/// other as it is.
std::string page_unit(std::string_view unit);

/// A grid cell for a number's text as a table prints it: the number for the
/// page, the text in the title ({"354.3149"} -> {"354,3", "", "354.3149"});
/// a text that is no number ("I134", "-") as it is.
PageCell number_cell(const std::string& text);
