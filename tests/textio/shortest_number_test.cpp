// Shortest plain decimals for the CSV exports: no exponent, and the text reads
// back as the very same double.
#include "textio/shortest_number.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <string>

namespace {

TEST(ShortestNumber, PlainDecimalsThatReadBackExactly) {
  EXPECT_EQ(shortest(0.1), "0.1");
  EXPECT_EQ(shortest(1e-5), "0.00001");
  EXPECT_EQ(shortest(250.0), "250");
  EXPECT_EQ(shortest(-1.5), "-1.5");
  EXPECT_EQ(shortest(1e21), "1000000000000000000000");
  for (double v : {0.1 + 0.2, 1.0 / 3, 6.02214076e23, 5e-324, std::numeric_limits<double>::max()}) {
    const std::string text = shortest(v);
    EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, v) << text;
  }
  std::string out = "t,";
  append_shortest(out, 2.5);
  EXPECT_EQ(out, "t,2.5");
}

}  // namespace
