// A firing predicted forward from a law, on a nozzle whose flow and thrust
// grow in proportion to the pressure: the balance in closed form, the stable
// (highest) root of a law in gauge pressure, and a tube's burn time and
// impulse, which mass conservation and the law fix by hand.
#include "figures/firing_prediction.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kFlowPerPa = 2e-8;    // kg/s per Pa
constexpr double kThrustPerPa = 3e-5;  // N per Pa

FiringMotor motor(bool gauge) {
  FiringMotor m;
  m.grain = {{{1, 0.05, 0.02, 0.1, 2}}};  // a tube burning in its core only
  m.pa = 1e5;
  m.gauge = gauge;
  m.volume_per_kg = 1.0 / 1800;
  m.nozzle = [](double p0) {
    if (!(p0 >= 1e5)) return NozzlePoint{};
    return NozzlePoint{true, kFlowPerPa * p0, kThrustPerPa * p0};
  };
  return m;
}

PiecewiseLaw law(double a, double n) {
  PiecewiseLaw l;
  l.pieces.push_back({1, 10, a, n, 100, 4});
  return l;
}

// Ab·a·(P)^n/1000 = volume_per_kg·kFlowPerPa·1e6·P with P in MPa, absolute.
double closed_form_mpa(const FiringMotor& m, double ab, double a, double n) {
  return std::pow(ab * a / (1000 * m.volume_per_kg * kFlowPerPa * 1e6), 1 / (1 - n));
}

TEST(FiringPrediction, BalanceInAbsolutePressureIsTheClosedForm) {
  const FiringMotor m = motor(false);
  for (double ab : {0.005, 0.01, 0.02}) {
    const double p0 = balance_pressure(m, law(5, 0.35), ab, 0);
    EXPECT_NEAR(p0 / 1e6, closed_form_mpa(m, ab, 5, 0.35), 1e-9) << ab;
  }
  // An exponent of 1 never falls behind the flow: no stable pressure.
  EXPECT_TRUE(std::isnan(balance_pressure(m, law(5, 1.0), 0.01, 0)));
}

TEST(FiringPrediction, GaugeLawTakesTheStableRootNotTheOneNearAmbient) {
  const FiringMotor m = motor(true);
  const double ab = 0.006, a = 5, n = 0.35;
  const double p0 = balance_pressure(m, law(a, n), ab, 0);
  auto burning_over_flow = [&](double p) {
    return ab * a * std::pow((p - m.pa) / 1e6, n) / 1000 / (m.volume_per_kg * kFlowPerPa * p);
  };
  ASSERT_GT(p0, 2 * m.pa);
  EXPECT_NEAR(burning_over_flow(p0), 1, 1e-9);
  // Stable: above it the flow wins, below it the burning; and far below, just
  // above ambient, the flow wins again (the unstable root lies in between).
  EXPECT_LT(burning_over_flow(p0 * 1.01), 1);
  EXPECT_GT(burning_over_flow(p0 * 0.99), 1);
  EXPECT_LT(burning_over_flow(m.pa * 1.0001), 1);
  // The same from a start guess near ambient.
  EXPECT_NEAR(balance_pressure(m, law(a, n), ab, m.pa * 1.001), p0, 1e-9 * p0);
}

TEST(FiringPrediction, TubeBurnTimeAndImpulseByHand) {
  // n = 0.5: P = (Ab·a/(1000·vk·C·1e6))², so r = β·(core + 2s) with
  // β = a²·π·L/(1e12·vk·C) (m/s per m), and the burn takes
  // ln((core + 2w)/core)/(2β). Every kg of flow gives kThrustPerPa/kFlowPerPa
  // N s, and the grain is 1/vk kg of flow.
  const FiringMotor m = motor(false);
  const double a = 5;
  const PredictedFiring f = predict_firing(m, law(a, 0.5), 2000);
  ASSERT_TRUE(f.done);
  const GrainSegments& tube = m.grain.kinds[0];
  const double beta = a * a * kPi * tube.length / (1e12 * m.volume_per_kg * kFlowPerPa);
  const double web = grain_web(m.grain);
  const double tb = std::log((tube.core + 2 * web) / tube.core) / (2 * beta);
  EXPECT_NEAR(f.t.back(), tb, 1e-6 * tb);
  EXPECT_NEAR(f.tq5, tb, 1e-6 * tb);
  const double mass = grain_volume(m.grain, 0) / m.volume_per_kg;
  EXPECT_NEAR(f.It, mass * kThrustPerPa / kFlowPerPa, 1e-6 * f.It);
  EXPECT_NEAR(f.p.front(), closed_form_mpa(m, burning_area(m.grain, 0), a, 0.5), 1e-9);

  // An exponent outside (0, 1) has no stable root: no prediction.
  EXPECT_FALSE(predict_firing(m, law(a, 1.2)).done);
}

TEST(FiringPrediction, FivePercentBurnTime) {
  EXPECT_DOUBLE_EQ(five_percent_burn_time({0, 1, 2, 3, 4}, {0, 10, 100, 10, 0}), 3);
  // Ends at or above the level are the crossings.
  EXPECT_DOUBLE_EQ(five_percent_burn_time({0, 1, 2}, {50, 100, 50}), 2);
}

}  // namespace
