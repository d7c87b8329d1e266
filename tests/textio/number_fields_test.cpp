// Fixed-width number fields (I, F, E) and the free-form real and integer.
#include "textio/number_fields.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string fixed(double v, int w, int d) {
  std::string out;
  append_fixed(out, v, w, d);
  return out;
}

std::string expo(double v, int w, int d, int scale) {
  std::string out;
  append_exp(out, v, w, d, scale);
  return out;
}

std::string free_real(double v) {
  std::string out;
  append_free_real(out, v);
  return out;
}

TEST(IntegerField, RightJustifiesOrFillsWithAsterisks) {
  struct Case {
    std::int64_t value;
    int w;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {42, 5, "   42"}, {150, 2, "**"},
      {-5, 3, " -5"},   {-50, 2, "**"},
      {0, 1, "0"},      {std::numeric_limits<std::int64_t>::min(), 20, "-9223372036854775808"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " under I" + std::to_string(c.w));
    std::string out = "<";
    append_int(out, c.value, c.w);
    EXPECT_EQ(out, "<" + c.expected);  // appends, never replaces
  }
}

TEST(FixedField, WritesRoundsAndOverflows) {
  struct Case {
    double value;
    int w, d;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {0.5, 12, 7, "   0.5000000"},
      {-1e-9, 12, 7, "  -0.0000000"},  // a negative value rounding to zero keeps its sign
      {-0.0, 12, 7, "   0.0000000"},   // negative zero has none
      {0.0, 5, 2, " 0.00"},
      {10000.0, 12, 7, "************"},
      {9999.9999999, 12, 7, "9999.9999999"},
      {-1234.5, 10, 2, "  -1234.50"},
      {0.125, 5, 2, " 0.12"},  // exact binary ties go to even
      {0.375, 5, 2, " 0.38"},
      {2.675, 5, 2, " 2.67"},  // 2.67499999... is below the tie
      {9.9951, 5, 2, "10.00"},
      {99.996, 5, 2, "*****"},  // rounding up makes it too wide
      {0.5, 4, 3, ".500"},      // the leading zero goes when there is no room for it
      {-0.5, 5, 3, "-.500"},
      {0.5, 3, 3, "***"},
      {1e300, 12, 7, "************"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " under F" + std::to_string(c.w) + "." +
                 std::to_string(c.d));
    EXPECT_EQ(fixed(c.value, c.w, c.d), c.expected);
  }
}

// The C library's %f is correctly rounded with ties to even on exact binary
// values; F fields must agree with it digit for digit.
TEST(FixedField, MatchesPrintfRounding) {
  std::uint64_t state = 0x2545F4914F6CDD1Du;
  for (int n = 0; n < 20000; ++n) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    const int d = 1 + static_cast<int>((state >> 7) % 9);
    double v;
    if (n % 2) {
      // Values with few binary digits, many of them exact decimal ties.
      v = static_cast<double>((state >> 20) % 100000) /
          static_cast<double>(1 << ((state >> 3) % 12));
    } else {
      const double mantissa = static_cast<double>(state >> 11) / 9007199254740992.0;
      v = mantissa * std::pow(10.0, static_cast<int>((state >> 5) % 16) - 10);
    }
    if (n % 3 == 0 && v != 0) v = -v;  // a tiny negative value keeps its sign, as in printf
    char buf[64];
    std::snprintf(buf, sizeof buf, "%30.*f", d, v);
    const std::string expected(buf);
    ASSERT_EQ(fixed(v, 30, d), expected) << "value " << v << " d " << d;
  }
}

TEST(ExponentField, ScaleFactorOne) {
  struct Case {
    double value;
    int w, d;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {12.5, 10, 2, "  1.25E+01"},
      {-2.5, 10, 2, " -2.50E+00"},
      {0.0, 10, 2, "  0.00E+00"},
      {-0.0, 10, 2, "  0.00E+00"},
      {9.996, 10, 2, "  1.00E+01"},  // rounding moves the exponent
      {1e100, 10, 2, "  1.00+100"},  // three-digit exponents drop the letter
      {9.9999e99, 10, 2, "  1.00+100"},
      {1e-100, 10, 2, "  1.00-100"},
      {-1e100, 9, 2, "-1.00+100"},
      {std::numeric_limits<double>::max(), 10, 2, "  1.80+308"},
      {std::numeric_limits<double>::denorm_min(), 10, 2, "  4.94-324"},
      {1e100, 7, 2, "*******"},
      {0.125, 9, 1, "  1.2E-01"},  // exact tie to even
      {12.5, 15, 6, "   1.250000E+01"},
      {1234.5, 15, 7, "  1.2345000E+03"},
      {0.1, 25, 15, "    1.000000000000000E-01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " under 1PE" + std::to_string(c.w) + "." +
                 std::to_string(c.d));
    EXPECT_EQ(expo(c.value, c.w, c.d, 1), c.expected);
  }
}

TEST(ExponentField, ScaleFactorZero) {
  struct Case {
    double value;
    int w, d;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {12.5, 10, 3, " 0.125E+02"},
      {0.0, 10, 3, " 0.000E+00"},
      {-0.0, 10, 3, " 0.000E+00"},
      {-12.5, 10, 3, "-0.125E+02"},
      {-12.5, 9, 3, "-.125E+02"},  // the leading zero goes when there is no room for it
      {9.9996, 10, 3, " 0.100E+02"},
      {1e-5, 10, 3, " 0.100E-04"},
      {std::numeric_limits<double>::max(), 10, 3, " 0.180+309"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " under E" + std::to_string(c.w) + "." +
                 std::to_string(c.d));
    EXPECT_EQ(expo(c.value, c.w, c.d, 0), c.expected);
  }
}

TEST(NumberFields, NonFiniteValuesShortenThenOverflow) {
  struct Case {
    double value;
    int w;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {kNaN, 10, "       NaN"}, {std::copysign(kNaN, -1.0), 10, "       NaN"},
      {kNaN, 3, "NaN"},         {kNaN, 2, "**"},
      {kInf, 10, "  Infinity"}, {kInf, 8, "Infinity"},
      {kInf, 7, "    Inf"},     {kInf, 3, "Inf"},
      {kInf, 2, "**"},          {-kInf, 9, "-Infinity"},
      {-kInf, 8, "    -Inf"},   {-kInf, 4, "-Inf"},
      {-kInf, 3, "***"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " in " + std::to_string(c.w) + " columns");
    EXPECT_EQ(fixed(c.value, c.w, 2), c.expected) << "F field";
    EXPECT_EQ(expo(c.value, c.w, 2, 1), c.expected) << "1PE field";
    EXPECT_EQ(expo(c.value, c.w, 2, 0), c.expected) << "E field";
  }
}

TEST(FreeFormReal, FixedOrExponentForm) {
  struct Case {
    double value;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {1.0, "   1.00000000000000     "},
      {-1.0, "  -1.00000000000000     "},
      {0.001, "  1.000000000000000E-003"},
      {-0.001, " -1.000000000000000E-003"},
      {0.0, "  0.000000000000000E+000"},
      {-0.0, "  0.000000000000000E+000"},
      {0.1, "  0.100000000000000     "},
      {0.3, "  0.300000000000000     "},
      {2.0 / 3.0, "  0.666666666666667     "},
      {123.456, "   123.456000000000     "},
      // The form is chosen on the magnitude rounded to 15 significant digits.
      {std::nextafter(0.1, 0.0), "  0.100000000000000     "},
      {0.09999999999999995, "  0.100000000000000     "},
      {0.0999999999999999, "  9.999999999999989E-002"},
      {0.09999999999999, "  9.999999999999000E-002"},
      {1e15, "  1.000000000000000E+015"},
      {999999999999999.9, "  9.999999999999999E+014"},
      {12345678901234.5, "   12345678901234.5     "},
      {1e-300, "  1.000000000000000E-300"},
      {1e300, "  1.000000000000000E+300"},
      {kNaN, std::string(21, ' ') + "NaN"},
      {kInf, std::string(16, ' ') + "Infinity"},
      {-kInf, std::string(15, ' ') + "-Infinity"},
  };
  for (const Case& c : cases) {
    char trace[64];
    std::snprintf(trace, sizeof trace, "%.17g", c.value);
    SCOPED_TRACE(trace);
    EXPECT_EQ(free_real(c.value), c.expected);
  }
}

// Reference free-form real from printf: the form chosen on %.14E (15
// significant digits), the digits from %f or %.15E.
std::string reference_free_real(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14E", v);
  const int e = std::atoi(std::string(buf).substr(std::string(buf).find('E') + 1).c_str());
  if (v != 0 && e >= -1 && e <= 14) {
    std::snprintf(buf, sizeof buf, "%19.*f", 14 - e, v);
    return std::string(buf) + "     ";
  }
  std::snprintf(buf, sizeof buf, "%.15E", v);
  std::string s(buf);
  const std::size_t p = s.find('E');
  const int x = std::atoi(s.substr(p + 1).c_str());
  std::snprintf(buf, sizeof buf, "E%c%03d", x < 0 ? '-' : '+', std::abs(x));
  s = s.substr(0, p) + buf;
  return std::string(24 - s.size(), ' ') + s;
}

TEST(FreeFormReal, MatchesPrintfAcrossMagnitudes) {
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  for (int n = 0; n < 20000; ++n) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    const double mantissa = 1.0 + static_cast<double>(state >> 11) / 9007199254740992.0 * 9.0;
    // Decades -6 to 13: both forms and the boundary at 0.1 (the decade of 1e14
    // is covered by FreeFormReal.FifteenIntegerDigitsKeepThePoint below).
    const int exponent = static_cast<int>((state >> 3) % 20) - 6;
    double v = mantissa * std::pow(10.0, exponent);
    if (n % 4 == 1) v = std::nextafter(0.1, 0.0) - static_cast<double>(state % 1000) * 1e-18;
    if (n % 2) v = -v;
    ASSERT_EQ(free_real(v), reference_free_real(v)) << "value " << v;
  }
}

TEST(FreeFormInteger, TwelveColumns) {
  const std::vector<std::pair<std::int64_t, std::string>> cases = {{58, "          58"},
                                                                   {404, "         404"},
                                                                   {-7, "          -7"},
                                                                   {0, "           0"},
                                                                   {-2147483647, " -2147483647"}};
  for (const auto& [value, expected] : cases) {
    std::string out;
    append_free_int(out, value);
    EXPECT_EQ(out, expected) << value;
  }
}

// A fixed form always carries its decimal point, even with no decimals left:
// F4.0 of 2.0 is "  2.", and a free-form real of 15 integer digits is written
// "999999999999999." in its 19 columns.
TEST(FixedField, NoDecimalsStillWritesThePoint) {
  EXPECT_EQ(fixed(2.0, 4, 0), "  2.");
  EXPECT_EQ(fixed(-3.0, 4, 0), " -3.");
  // The zero before the point is dropped for room only while a digit remains.
  EXPECT_EQ(fixed(0.3, 2, 0), "0.");
  EXPECT_EQ(fixed(0.3, 1, 0), "*");
  EXPECT_EQ(fixed(-0.3, 2, 0), "**");
  EXPECT_EQ(fixed(0.5, 4, 3), ".500");
  // A field wider than any double's digits is asterisks, not buffer garbage.
  EXPECT_EQ(fixed(1.5, 500, 450), std::string(500, '*'));
}

TEST(FreeFormReal, FifteenIntegerDigitsKeepThePoint) {
  EXPECT_EQ(free_real(999999999999999.0), "   999999999999999.     ");
  EXPECT_EQ(free_real(1e14), "   100000000000000.     ");
}

}  // namespace
