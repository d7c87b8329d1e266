// The web pages' numbers as people read them: plain decimals with a decimal
// comma, no exponent, 4 significant digits or as many as an uncertainty gives.
#include "page/page_numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(PageNumbers, PlainDecimalsWithACommaAndFourSignificantDigits) {
  struct Case {
    double value;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {0, "0"},
      {-0.0, "0"},
      {354.3149, "354,3"},
      {-13.79415, "-13,79"},
      {9.9996, "10,00"},     // the rounding carries into a new digit
      {0.099996, "0,1000"},  // and past the point
      {1e-7, "0,0000001"},   // a short exact decimal keeps its own digits
      {1.234567e-7, "0,0000001235"},
      {1e9, "1000000000"},
      {1.234567e9, "1234567000"},  // every integer digit, none replaced by 0
      {6408.5, "6408"},            // the tie of the reports' rounding (to even)
      {6408.51, "6409"},
      {0.0078, "0,0078"},
      {300, "300"},
      {0.001, "0,001"},
      {std::numeric_limits<double>::quiet_NaN(), "-"},
      {kInf, "\xE2\x88\x9E"},
      {-kInf, "-\xE2\x88\x9E"},
  };
  for (const Case& c : cases) EXPECT_EQ(page_number(c.value), c.shown) << c.value;
  EXPECT_EQ(page_number(354.3149, 6), "354,315");
}

TEST(PageNumbers, ValueAndUncertaintyShareTheirDecimalPlace) {
  struct Case {
    double value, u;
    const char *value_shown, *u_shown;
  };
  const std::vector<Case> cases = {
      {354.3149, 8.0734, "354,3", "8,1"},
      {133.9058, 43.30075, "133,9", "43,3"},  // the value's 4 digits are finer
      {2.646, 1.355, "2,646", "1,355"},
      {20000, 0.5, "20000,00", "0,50"},  // U's 2 digits are finer
      {300, 9.96, "300,0", "10,0"},      // U's rounding carries
      {354.3149, 0, "354,3", "0"},       // no uncertainty: the value alone
      {std::numeric_limits<double>::quiet_NaN(), 8.0734, "-", "8,073"},
  };
  for (const Case& c : cases) {
    const NumberWithUncertainty n = page_number_with_uncertainty(c.value, c.u);
    EXPECT_EQ(n.value, c.value_shown) << c.value << " ± " << c.u;
    EXPECT_EQ(n.uncertainty, c.u_shown) << c.value << " ± " << c.u;
  }
}

TEST(PageNumbers, ReadsTheNumbersOfTheReportsAndTablesOnly) {
  EXPECT_EQ(number_in_text("   3.543149E+02"), 354.3149);
  EXPECT_EQ(number_in_text("0.0078"), 0.0078);
  EXPECT_EQ(number_in_text("1000"), 1000);
  EXPECT_EQ(number_in_text("-1.5D-3"), -0.0015);
  EXPECT_EQ(number_in_text(".5"), 0.5);
  EXPECT_EQ(number_in_text("-Infinity"), -kInf);
  EXPECT_TRUE(std::isnan(number_in_text("            NaN").value_or(0)));
  for (const char* text : {"", "-", "I134", "1,5", "1.5 s", "0x10", "inf", "nan", "1e", "E5", "."})
    EXPECT_FALSE(number_in_text(text)) << text;
}

TEST(PageNumbers, UnitSymbolsAndNumberCells) {
  EXPECT_EQ(page_unit("Ns"), "N·s");
  EXPECT_EQ(page_unit("N.s"), "N·s");
  EXPECT_EQ(page_unit("Bar"), "bar");
  EXPECT_EQ(page_unit("m/s2"), "m/s²");
  EXPECT_EQ(page_unit("mm/s/MPa^n"), "mm/s/MPaⁿ");
  EXPECT_EQ(page_unit("mm/s"), "mm/s");

  const PageCell n = number_cell("9.272487e-19");
  EXPECT_EQ(n.text, "0,0000000000000000009272");
  EXPECT_EQ(n.title, "9.272487e-19");
  const PageCell t = number_cell("I134");
  EXPECT_EQ(t.text, "I134");
  EXPECT_EQ(t.title, "");
}

}  // namespace
