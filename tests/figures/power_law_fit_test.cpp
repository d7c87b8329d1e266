// The least-squares law r = a·p^n: exact data give the law back with no
// uncertainty; residuals orthogonal to the line leave a and n and give the
// standard errors and r² by hand; too few points or one pressure give no law.
#include "figures/power_law_fit.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PowerLawFit, ExactDataGiveTheLawBack) {
  const PowerLaw law = fit_power_law({1, 2, 4}, {5, 5 * std::pow(2, 0.4), 5 * std::pow(4, 0.4)});
  ASSERT_TRUE(law.fitted);
  EXPECT_EQ(law.points, 3u);
  EXPECT_NEAR(law.a, 5, 1e-12);
  EXPECT_NEAR(law.n, 0.4, 1e-12);
  EXPECT_NEAR(law.u_a, 0, 1e-6);
  EXPECT_NEAR(law.u_n, 0, 1e-6);
  EXPECT_NEAR(law.r2, 1, 1e-12);
  EXPECT_EQ(law.p_min, 1);
  EXPECT_EQ(law.p_max, 4);
  EXPECT_NEAR(law.p_c, 2, 1e-12);
  EXPECT_NEAR(law.r_c, 5 * std::pow(2, 0.4), 1e-12);
  // r = 5 mm/s at 1 MPa: 5e-3 m/s at 1e6 Pa.
  EXPECT_NEAR(law.a_si * std::pow(1e6, law.n), 5e-3, 1e-15);
}

TEST(PowerLawFit, StandardErrorsAndR2FromTheResiduals) {
  // ln p = -1, 0, 1; ln r = ln a + n ln p + (d, -2d, d): the residuals sum to
  // 0 and are orthogonal to ln p, so a and n stay; SSres = 6d², 1 degree of
  // freedom, Sxx = 2: u_n = sqrt(3)·d, u(ln a) = sqrt(2)·d.
  const double a = 4, n = 0.5, d = 0.01;
  const double res[] = {d, -2 * d, d};
  std::vector<double> p, r;
  for (int i = 0; i < 3; ++i) {
    const double x = i - 1;
    p.push_back(std::exp(x));
    r.push_back(std::exp(std::log(a) + n * x + res[i]));
  }
  const PowerLaw law = fit_power_law(p, r);
  ASSERT_TRUE(law.fitted);
  EXPECT_NEAR(law.n, n, 1e-12);
  EXPECT_NEAR(law.a, a, 1e-12);
  EXPECT_NEAR(law.u_n, std::sqrt(3.0) * d, 1e-12);
  EXPECT_NEAR(law.u_a, a * std::sqrt(2.0) * d, 1e-12);
  EXPECT_NEAR(law.r2, 1 - 6 * d * d / (2 * n * n + 6 * d * d), 1e-12);
}

TEST(PowerLawFit, TooFewPointsOrOnePressureGiveNoLaw) {
  const PowerLaw two = fit_power_law({1, 2}, {3, 4});
  EXPECT_FALSE(two.fitted);
  EXPECT_EQ(two.points, 2u);
  EXPECT_EQ(two.p_min, 1);
  EXPECT_EQ(two.p_max, 2);
  EXPECT_FALSE(fit_power_law({2, 2, 2}, {3, 4, 5}).fitted);
  EXPECT_FALSE(fit_power_law({}, {}).fitted);
}

}  // namespace
