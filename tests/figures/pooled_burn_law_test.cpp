// The law of a propellant over several firings: every firing counts once
// however many points it has, the jackknife's spread of the left-out laws by
// hand, and the law through one point per firing, two points included.
#include "figures/pooled_burn_law.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// `count` points of r = a·pⁿ·level from p0 to p1 MPa, evenly in ln p.
FiringPoints firing(double p0, double p1, std::size_t count, double level, double a = 5,
                    double n = 0.35) {
  FiringPoints f;
  for (std::size_t i = 0; i < count; ++i) {
    const double p = p0 * std::pow(p1 / p0, static_cast<double>(i) / (count - 1));
    f.p.push_back(p);
    f.r.push_back(a * std::pow(p, n) * level);
  }
  return f;
}

TEST(PooledBurnLaw, OneLawComesBackFromFiringsOfAnySize) {
  const LawFit law =
      pooled_law({firing(1.8, 2.2, 10, 1), firing(3.5, 4.5, 37, 1), firing(5.5, 6.5, 100, 1)});
  ASSERT_TRUE(law.defined);
  EXPECT_NEAR(law.a, 5, 1e-12);
  EXPECT_NEAR(law.n, 0.35, 1e-12);
  EXPECT_NEAR(law.r2, 1, 1e-12);
  EXPECT_EQ(law.points, 147u);
  EXPECT_NEAR(law.p_min, 1.8, 1e-12);
  EXPECT_NEAR(law.p_max, 6.5, 1e-12);
}

TEST(PooledBurnLaw, AFiringWithTenTimesThePointsDoesNotPullTheLaw) {
  // Each firing a little off the law, the last with a slope of its own; the
  // same firings with every point of the last one ten times give the same
  // law, where a plain fit would lean towards the denser one.
  const FiringPoints low = firing(1.8, 2.2, 10, 1.03), mid = firing(3.6, 4.4, 10, 0.99),
                     high = firing(5.5, 6.5, 10, 0.97, 5 * std::pow(6, -0.45), 0.8);
  FiringPoints dense;
  for (std::size_t i = 0; i < high.p.size(); ++i)
    for (int k = 0; k < 10; ++k) {
      dense.p.push_back(high.p[i]);
      dense.r.push_back(high.r[i]);
    }
  const LawFit once = pooled_law({low, mid, high}), tenfold = pooled_law({low, mid, dense});
  ASSERT_TRUE(once.defined && tenfold.defined);
  EXPECT_NEAR(tenfold.a, once.a, 1e-12 * once.a);
  EXPECT_NEAR(tenfold.n, once.n, 1e-12);
  EXPECT_NEAR(tenfold.r2, once.r2, 1e-12);

  FiringPoints all;
  for (const FiringPoints* f : std::initializer_list<const FiringPoints*>{&low, &mid, &dense})
    for (std::size_t i = 0; i < f->p.size(); ++i) {
      all.p.push_back(f->p[i]);
      all.r.push_back(f->r[i]);
    }
  EXPECT_GT(std::fabs(pooled_law({all}).n - once.n), 0.005);
}

TEST(PooledBurnLaw, JackknifeIsTheSpreadOfTheLeftOutLaws) {
  // One point a firing at ln p = 0, 1, 2 and ln r = 0, 0.5, 0.8: left out in
  // turn, n = 0.3, 0.4, 0.5 and ln a = 0.2, 0, 0; so u_n = √(2/3·0.02) and
  // u_a = √(2/3·Σ(aᵢ − ā)²) with a = e^0.2, 1, 1.
  std::vector<FiringPoints> firings;
  const double y[] = {0, 0.5, 0.8};
  for (int i = 0; i < 3; ++i) firings.push_back({{std::exp(double(i))}, {std::exp(y[i])}});
  const JackknifeErrors u = jackknife_errors(firings);
  ASSERT_TRUE(u.defined);
  EXPECT_NEAR(u.u_n, std::sqrt(2.0 / 3 * 0.02), 1e-12);
  const double a1 = std::exp(0.2), mean = (a1 + 2) / 3;
  const double squares = (a1 - mean) * (a1 - mean) + 2 * (1 - mean) * (1 - mean);
  EXPECT_NEAR(u.u_a, std::sqrt(2.0 / 3 * squares), 1e-12);

  EXPECT_FALSE(jackknife_errors({firings[0], firings[1]}).defined);
  const JackknifeErrors none =
      jackknife_errors({firing(1.8, 2.2, 10, 1), firing(3.5, 4.5, 10, 1), firing(5.5, 6.5, 10, 1)});
  ASSERT_TRUE(none.defined);
  EXPECT_NEAR(none.u_n, 0, 1e-12);
}

TEST(PooledBurnLaw, LawThroughOnePointPerFiring) {
  const LawFit two = law_through_points({2, 6}, {5 * std::pow(2, 0.35), 5 * std::pow(6, 0.35)});
  ASSERT_TRUE(two.defined);
  EXPECT_NEAR(two.a, 5, 1e-12);
  EXPECT_NEAR(two.n, 0.35, 1e-12);
  // Firings at one pressure, or nearly, fix no exponent; one firing fixes nothing.
  EXPECT_FALSE(law_through_points({3, 3}, {7, 7.5}).defined);
  EXPECT_FALSE(law_through_points({3, 3.1, 3.05}, {7, 7.5, 7.2}).defined);
  EXPECT_TRUE(law_through_points({3, 3.2}, {7, 7.5}).defined);
  EXPECT_FALSE(law_through_points({3}, {7}).defined);
}

}  // namespace
