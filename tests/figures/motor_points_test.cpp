// The points of the motor files: which are kept, how they are rounded and
// merged, and how they are thinned to the cap without losing the impulse.
#include "figures/motor_points.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "curve/stage_fixture.hpp"

namespace {

RunState curve(const std::vector<double>& F, std::int32_t w = 1000) {
  return stage::record(static_cast<std::int32_t>(F.size()), w,
                       [&F](std::int32_t k) { return F[k - 1]; });
}

std::vector<MotorPoint> pts(const std::vector<std::pair<double, double>>& tf) {
  std::vector<MotorPoint> out;
  for (auto [t, f] : tf) out.push_back({t, f, 3});
  return out;
}

void expect_points(const std::vector<MotorPoint>& got,
                   const std::vector<std::pair<double, double>>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].t, want[i].first) << i;
    EXPECT_EQ(got[i].f, want[i].second) << i;
  }
}

TEST(KeptPoints, ZerosAtTheEndsLeftOutInteriorZerosRaisedAndAFinalZeroAdded) {
  expect_points(kept_points(curve({0, -0.2, 5, 80, 0, 60, -1, 3, 0, 0})), {{0.001, 5},
                                                                           {0.002, 80},
                                                                           {0.003, 0.001},
                                                                           {0.004, 60},
                                                                           {0.005, 0.001},
                                                                           {0.006, 3},
                                                                           {0.007, 0}});
  // Times are sample counts over the rate: 1/3 s, not 0.333... accumulated.
  expect_points(kept_points(curve({2, 4}, 3)), {{1.0 / 3, 2}, {2.0 / 3, 4}, {1.0, 0}});
  EXPECT_TRUE(kept_points(curve({0, -1, 0})).empty());
  EXPECT_DOUBLE_EQ(impulse_from_origin(pts({{0.001, 5}, {0.002, 80}, {0.003, 0}})),
                   0.001 * 2.5 + 0.001 * 42.5 + 0.001 * 40);
}

TEST(RoundedPoints, SixDecimalsForTimesThreeOrMoreForThrusts) {
  const std::vector<MotorPoint> r = rounded_points(
      pts({{1.0 / 3, 12.34567}, {2.0 / 3, 0.0004}, {0.9999995, 0.0000149}, {1.5, 0}}));
  expect_points(r, {{0.333333, 12.346}, {0.666667, 0.0004}, {1.0, 0.00001}, {1.5, 0}});
  EXPECT_EQ(r[0].f_decimals, 3);
  EXPECT_EQ(r[1].f_decimals, 4);
  EXPECT_EQ(r[2].f_decimals, 5);
}

TEST(RoundedPoints, TimesCloserThanTenMicrosecondsMerge) {
  // 200 kHz: 5 us apart. The first lies within 10 us of the origin and goes;
  // each later pair merges into its earlier point with the larger thrust; the
  // final zero is put 10 us after the last point instead of being merged.
  expect_points(rounded_points(pts({{0.000005, 1},
                                    {0.00001, 2},
                                    {0.000015, 3},
                                    {0.00002, 9},
                                    {0.000025, 4},
                                    {0.00003, 5},
                                    {0.000035, 0}})),
                {{0.00001, 3}, {0.00002, 9}, {0.00003, 5}, {0.00004, 0}});
}

// A smooth burn of n points at 1000 Hz: a quick rise, a long regressive tail.
std::vector<MotorPoint> smooth_burn(int n) {
  std::vector<MotorPoint> p;
  for (int i = 1; i <= n; ++i) {
    const double t = i / 1000.0;
    p.push_back({t, 100 * (1 - std::exp(-t / 0.02)) * (1 - 0.5 * t * 1000 / n), 3});
  }
  p.push_back({(n + 1) / 1000.0, 0, 3});
  return rounded_points(p);
}

std::size_t index_of_peak(const std::vector<MotorPoint>& p) {
  std::size_t peak = 0;
  for (std::size_t i = 1; i < p.size(); ++i)
    if (p[i].f > p[peak].f) peak = i;
  return peak;
}

bool contains(const std::vector<MotorPoint>& p, const MotorPoint& q) {
  for (const MotorPoint& x : p)
    if (x.t == q.t && x.f == q.f) return true;
  return false;
}

TEST(ThinnedPoints, AtMostTheCapWithThePeakAndTheEnds) {
  const std::vector<MotorPoint> full = smooth_burn(2000);
  const double I = impulse_from_origin(full);
  for (std::int32_t cap : {20, 40, 100}) {
    SCOPED_TRACE(cap);
    const std::vector<MotorPoint> thin = thinned_points(full, I, cap);
    EXPECT_EQ(thin.size(), static_cast<std::size_t>(cap));
    EXPECT_EQ(thin.front().t, full.front().t);
    EXPECT_TRUE(contains(thin, full[index_of_peak(full)]));
    EXPECT_EQ(thin[thin.size() - 2].t, full[full.size() - 2].t);
    EXPECT_EQ(thin.back().t, full.back().t);
    EXPECT_EQ(thin.back().f, 0);
    for (std::size_t i = 1; i < thin.size(); ++i) EXPECT_GT(thin[i].t, thin[i - 1].t);
    EXPECT_LE(std::fabs(impulse_from_origin(thin) - I), 0.001 * I);
  }
  EXPECT_EQ(thinned_points(full, I, 0).size(), full.size());     // 0: every point
  EXPECT_EQ(thinned_points(full, I, 5000).size(), full.size());  // fewer points than the cap
}

TEST(ThinnedPoints, TheImpulseRuleWinsOverTheCap) {
  // A thrust alternating between 100 and 20 N every sample: no ten points
  // hold its impulse within 0.1 %, so more are taken.
  std::vector<MotorPoint> zigzag;
  for (int i = 1; i <= 400; ++i) zigzag.push_back({i / 1000.0, i % 2 ? 100.0 : 20.0, 3});
  zigzag.push_back({0.401, 0, 3});
  const double I = impulse_from_origin(zigzag);
  const std::vector<MotorPoint> thin = thinned_points(zigzag, I, 10);
  EXPECT_GT(thin.size(), 10u);
  EXPECT_LE(std::fabs(impulse_from_origin(thin) - I), 0.001 * I);
  EXPECT_TRUE(contains(thin, zigzag.front()));
  EXPECT_EQ(thin.back().t, 0.401);
}

}  // namespace
