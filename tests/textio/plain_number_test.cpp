// Plain decimals for messages: never an exponent, whatever the magnitude.
#include "textio/plain_number.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <string>

namespace {

TEST(PlainNumber, SignificantDigitsWithoutExponentAtAnyMagnitude) {
  EXPECT_EQ(plain_number(20630.4, 4), "20630");
  EXPECT_EQ(plain_number(1.4827, 4), "1.483");
  EXPECT_EQ(plain_number(0.88705, 4), "0.8871");
  EXPECT_EQ(plain_number(1.5, 4), "1.5");
  // The rounding carries into the units and the three zeros it leaves stay, while 1.5 above gets
  // no padding.
  EXPECT_EQ(plain_number(2.99996, 4), "3.000");
  EXPECT_EQ(plain_number(-0.5, 4, ','), "-0,5");
  // One significant digit would make this 100: the digit count trims decimals, never integer
  // digits.
  EXPECT_EQ(plain_number(123.456, 1), "123");
  EXPECT_EQ(plain_number(std::numeric_limits<double>::quiet_NaN(), 4), "nan");
  EXPECT_EQ(plain_number(-std::numeric_limits<double>::infinity(), 4), "-inf");
  // The extremes of a double: all the integer digits, or all the zeros after the point.
  for (double v : {std::numeric_limits<double>::max(), 5e-324, 1.234567e-300}) {
    const std::string text = plain_number(v, 4);
    EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    // A ratio, because no absolute tolerance fits both extremes; rounding to four digits moves a
    // value by at most 5 parts in 10000.
    EXPECT_NEAR(back / v, 1, 1e-3) << text;
  }
}

TEST(PlainNumber, MessagesDropTheZerosOfTheRounding) {
  EXPECT_EQ(message_number(1.2000000001, 4), "1.2");
  // Rounds to 40.00; the zeros after the point go, the one in 40 holds its place.
  EXPECT_EQ(message_number(40.00001, 4), "40");
  EXPECT_EQ(message_number(20630.4, 4), "20630");
  EXPECT_EQ(message_number(0.0001234, 4), "0.0001234");
  EXPECT_EQ(message_number(1e-7, 6), "0.0000001");
}

TEST(PlainNumber, DecimalsOfTheRounding) {
  EXPECT_EQ(rounding_decimals(354.3149, 4), 1);
  EXPECT_EQ(rounding_decimals(9.9996, 4), 2);
  // Rounds to 100, one digit more than asked for, and the count stops at 0 instead of going to -1.
  EXPECT_EQ(rounding_decimals(99.96, 2), 0);
  EXPECT_EQ(rounding_decimals(0.0012345, 2), 4);
  EXPECT_EQ(rounding_decimals(0, 4), 0);
  EXPECT_EQ(fixed_number(8.0734, 1, ','), "8,1");
  // An exact tie goes to the even digit.
  EXPECT_EQ(fixed_number(-2.5, 0), "-2");
}

}  // namespace
