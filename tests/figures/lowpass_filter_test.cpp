// The zero-phase Butterworth low-pass of the record import.
#include "figures/lowpass_filter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

TEST(LowpassFilter, ARecordAtRestStaysAtItsLevel) {
  const std::vector<double> level(3000, -88.25);
  for (double y : zero_phase_lowpass(level, 20, 1000)) EXPECT_NEAR(y, -88.25, 1e-9);
  // A slope at either end does not ring: the ends stay on the line.
  std::vector<double> ramp;
  for (int i = 0; i < 3000; ++i) ramp.push_back(0.01 * i);
  const std::vector<double> y = zero_phase_lowpass(ramp, 20, 1000);
  for (std::size_t i = 0; i < y.size(); ++i) EXPECT_NEAR(y[i], ramp[i], 1e-6) << i;
}

// A cut-off so far below w that eight of its periods pass any count of
// samples (8 w / fc is infinite): the extension is the whole record, and a
// level stays a level.
TEST(LowpassFilter, ACutOffFarBelowTheRateExtendsByTheWholeRecord) {
  const std::vector<double> level(50, 3.5);
  const std::vector<double> y = zero_phase_lowpass(level, 1e-300, 1000);
  ASSERT_EQ(y.size(), level.size());
  for (double v : y) EXPECT_NEAR(v, 3.5, 1e-9);
}

TEST(LowpassFilter, ASymmetricPulseStaysSymmetricInTime) {
  std::vector<double> x(2001, 0.0);
  for (int i = 900; i <= 1100; ++i) x[static_cast<std::size_t>(i)] = 100;
  const std::vector<double> y = zero_phase_lowpass(x, 30, 1000);
  for (std::size_t i = 0; i <= 1000; ++i) EXPECT_NEAR(y[1000 - i], y[1000 + i], 1e-9) << i;
  // The area (the impulse) is kept, and its centre in time.
  double a = 0, b = 0, moment = 0;
  for (std::size_t i = 0; i < x.size(); ++i) a += x[i], b += y[i], moment += y[i] * i;
  EXPECT_NEAR(b, a, 1e-6 * a);
  EXPECT_NEAR(moment / b, 1000, 1e-6);
}

// Order 4 run twice: |H|^2 = 1 / (1 + (f/fc)^8), 1/257 at twice the cut-off
// in the analog prototype; the bilinear transform attenuates a little more.
TEST(LowpassFilter, AToneAtTwiceTheCutOffIsAttenuatedAsTheOrderSays) {
  const double w = 1000, fc = 25;
  auto amplitude_out = [&](double f) {
    std::vector<double> x;
    for (int i = 0; i < 8000; ++i) x.push_back(std::sin(2 * std::numbers::pi * f * i / w));
    const std::vector<double> y = zero_phase_lowpass(x, fc, w);
    double m = 0;
    for (std::size_t i = 2000; i < 6000; ++i) m = std::max(m, std::fabs(y[i]));
    return m;
  };
  const double at_2fc = amplitude_out(2 * fc);
  EXPECT_LT(at_2fc, 1.0 / 257);
  EXPECT_GT(at_2fc, 0.7 / 257);
  EXPECT_NEAR(amplitude_out(fc), 0.5, 0.01);  // -6 dB at the cut-off, both passes
  EXPECT_NEAR(amplitude_out(fc / 5), 1.0, 1e-4);
}

}  // namespace
