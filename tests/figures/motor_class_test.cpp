// The motor class by total impulse and the designation with the mean thrust.
#include "figures/motor_class.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A band includes its upper limit, which is 2.5 N s times a power of two: A ends at 2.5, 1/8A at
// 2.5 / 8 = 0.3125 and Z at 2.5 · 2^25 = 83886080, after which the letters double up.
TEST(MotorClass, BandsDoubleFromOneEighthAUpToNAndOnPastZ) {
  struct Case {
    double It;
    const char* classe;
  };
  // The nextafter rows sit one representable step above a limit, so a limit that is off by
  // rounding fails here. Zero, negative and non-finite impulses have no class and give an empty
  // string.
  const std::vector<Case> cases = {
      {std::numeric_limits<double>::denorm_min(), "1/8A"},
      {0.3125, "1/8A"},
      {std::nextafter(0.3125, 1.0), "1/4A"},
      {0.625, "1/4A"},
      {1, "1/2A"},
      {1.25, "1/2A"},
      {2.5, "A"},
      {std::nextafter(2.5, 3.0), "B"},
      {5, "B"},
      {7.5, "C"},
      {10, "C"},
      {10.01, "D"},
      {130.15, "G"},
      {320, "H"},
      {640, "I"},
      {1000, "J"},
      {2500, "K"},
      {5119, "L"},
      {10240, "M"},
      {std::nextafter(10240.0, 2e4), "N"},
      {20480, "N"},
      {std::nextafter(20480.0, 3e4), "O"},
      {30959, "O"},
      {40960, "O"},
      {std::nextafter(40960.0, 5e4), "P"},
      {1e6, "T"},
      {83886080, "Z"},
      {std::nextafter(83886080.0, 1e8), "AA"},
      {1e8, "AA"},
      {167772160, "AA"},
      {std::nextafter(167772160.0, 2e8), "AB"},
      {0, ""},
      {-1, ""},
      {kNaN, ""},
      {kInf, ""},
  };
  for (const Case& c : cases) {
    // Hexfloat shows the exact value, which tells a limit from the double right after it.
    SCOPED_TRACE(::testing::Message() << std::hexfloat << c.It);
    EXPECT_EQ(motor_class(c.It), c.classe);
  }
}

TEST(MotorDesignation, ClassFollowedByTheRoundedMeanThrust) {
  struct Case {
    const char* classe;
    double Fmed;
    const char* designation;
  };
  // The number is padded with a space to two characters, a minus sign counting as one, and a
  // non-finite thrust fills both with asterisks. The class is copied as given, even when empty.
  const std::vector<Case> cases = {
      {"C", 6.3, "C 6"},
      {"C", 12.5, "C13"},  // half away from zero
      {"D", 24.6, "D25"},
      {"C", 9.5, "C10"},
      {"C", 99.49, "C99"},
      {"1/4A", 0.4, "1/4A 0"},
      {"J", 296.2, "J296"},  // three digits and more in full
      {"L", 1427.4, "L1427"},
      {"", -6.5, "-7"},
      {"C", -0.4, "C 0"},  // rounds to a zero without a
                           // sign
      {"", 5.0, " 5"},
      {"C", kNaN, "C**"},
      {"", kNaN, "**"},
      {"C", kInf, "C**"},
      {"C", -kInf, "C**"},
  };
  // EXPECT_EQ does not stop the loop, so the trace names each failing row.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.classe << " " << c.Fmed);
    EXPECT_EQ(motor_designation(c.classe, c.Fmed), c.designation);
  }
}

}  // namespace
