// The idle part before ignition, found from the thrust samples alone.
#include "figures/idle_part.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// `idle` samples of a level with a small alternating noise, a linear rise of
// `ramp` samples to `peak`, and 50 samples of burn at the peak.
std::vector<double> record(std::size_t idle, double level, std::size_t ramp, double peak) {
  std::vector<double> F;
  for (std::size_t i = 0; i < idle; ++i) F.push_back(level + (i % 2 ? 0.1 : -0.1));
  for (std::size_t i = 1; i <= ramp; ++i) F.push_back(level + peak * i / ramp);
  for (int i = 0; i < 50; ++i) F.push_back(level + peak);
  return F;
}

TEST(IdlePart, EndsWhereTheRiseStarts) {
  EXPECT_EQ(idle_samples_before_ignition(record(100, 1.0, 1, 500)), 100u);
  EXPECT_EQ(idle_samples_before_ignition(record(100, -88.0, 20, 500)), 100u);
  EXPECT_EQ(idle_samples_before_ignition(record(7, 0.0, 20, 500)), 7u);
  // An idle part shorter than the climb to the peak: its level is not mixed
  // with the burn's.
  std::vector<double> short_idle = record(13, 0.0, 4, 30);
  for (int i = 0; i < 40; ++i) short_idle.push_back(30 + 0.1 * i);
  EXPECT_EQ(idle_samples_before_ignition(short_idle), 13u);
}

// A short push by hand before the test, above the burn's peak (a vertical
// stand checked by pressing on it), is part of the idle part; so is an
// igniter's blip.
TEST(IdlePart, ShortPushesAndBlipsBeforeTheBurnAreNotIgnition) {
  std::vector<double> F = record(100, 1.0, 5, 500);
  for (std::size_t i = 60; i < 63; ++i) F[i] = 800;
  EXPECT_EQ(idle_samples_before_ignition(F), 100u);
  F[20] = 60;
  EXPECT_EQ(idle_samples_before_ignition(F), 100u);
}

TEST(IdlePart, NoIdlePartWhenTheRecordStartsBurningOrNeverRises) {
  EXPECT_EQ(idle_samples_before_ignition(record(0, 0.0, 1, 500)), 0u);
  EXPECT_EQ(idle_samples_before_ignition(std::vector<double>(30, 2.0)), 0u);
  EXPECT_EQ(idle_samples_before_ignition(std::vector<double>{}), 0u);
}

}  // namespace
