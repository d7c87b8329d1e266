// Shortest plain decimals for the CSV exports: no exponent, and the text reads
// back as the very same double.
#include "textio/shortest_number.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(ShortestNumber, PlainDecimalsThatReadBackExactly) {
  EXPECT_EQ(shortest(0.1), "0.1");
  EXPECT_EQ(shortest(1e-5), "0.00001");
  EXPECT_EQ(shortest(250.0), "250");
  EXPECT_EQ(shortest(-1.5), "-1.5");
  // All 22 digits are written out, where an exponent form would be 1e+21.
  EXPECT_EQ(shortest(1e21), "1000000000000000000000");
  // 0.1 + 0.2 needs 17 significant digits to read back: 0.30000000000000004.
  for (double v : {0.1 + 0.2, 1.0 / 3, 6.02214076e23, 5e-324, std::numeric_limits<double>::max()}) {
    const std::string text = shortest(v);
    EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, v) << text;
  }
  // The number goes after what the string already holds, so a row can be built up in place.
  std::string out = "t,";
  append_shortest(out, 2.5);
  EXPECT_EQ(out, "t,2.5");
}

TEST(FixedNumber, ExactlyTheGivenDecimals) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // Short values are padded and long ones rounded: 0.001 with 6 decimals gives 0.001000, 77.9911
  // with 3 gives 77.991.
  const std::vector<Case> cases = {
      {0.001, 6, "0.001000"}, {77.9911, 3, "77.991"}, {38, 0, "38"},
      {0, 3, "0.000"},        {0.0004, 4, "0.0004"},  {1e21, 1, "1000000000000000000000.0"},
  };
  for (const Case& c : cases) {
    std::string out = "x ";
    append_fixed(out, c.value, c.decimals);
    EXPECT_EQ(out, std::string("x ") + c.text);
  }
}

}  // namespace

namespace {

TEST(SignificantText, RoundedToTheDigitsInTheGeneralForm) {
  EXPECT_EQ(significant_text(1684.937, 4), "1685");
  EXPECT_EQ(significant_text(0.000123456, 3), "0.000123");
  // The exponent appears once the power of ten reaches the digit count, here 7 and 7; 0.000123
  // above has power -4 and stays plain.
  EXPECT_EQ(significant_text(2.5e7, 7), "2.5e+07");
  EXPECT_EQ(significant_text(12.7, 15), "12.7");
}

}  // namespace
