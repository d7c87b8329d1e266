// The exponent of an E field must come from the value alone, whatever the
// conversion buffers held before: compare with the C library's %E over a wide
// spread of magnitudes, interleaved with long conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "textio/number_fields.hpp"

namespace {

// Reference 1PE15.6 field built from printf's correctly rounded %.6E.
std::string reference_e15_6(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6E", v);
  std::string s(buf);
  std::size_t e = s.find('E');
  std::string mant = s.substr(0, e);
  int exponent = std::stoi(s.substr(e + 1));
  char exp[16];
  if (std::abs(exponent) <= 99)
    std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  else
    std::snprintf(exp, sizeof exp, "%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
  std::string field = mant + exp;
  return std::string(15 - field.size(), ' ') + field;
}

TEST(ExponentDigits, MatchPrintfAcrossMagnitudes) {
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  for (int n = 0; n < 20000; ++n) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    double mantissa = 1.0 + static_cast<double>(state >> 11) / 9007199254740992.0 * 9.0;
    int exponent = static_cast<int>((state >> 3) % 600) - 300;
    double v = (n % 2 ? -1 : 1) * mantissa * std::pow(10.0, exponent);
    // A long fixed conversion first leaves digits in the stack buffers.
    std::string scratch;
    append_fixed(scratch, 1.2345678901234567e300, 400, 7);
    std::string got;
    append_exp(got, v, 15, 6, 1);
    ASSERT_EQ(got, reference_e15_6(v)) << "value " << v;
  }
}

}  // namespace
