// The pure pieces of the measurement uncertainty: the chances of the class
// letters, the normal numbers of the Monte Carlo series and the noise level of
// the idle samples.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figures/class_chances.hpp"
#include "figures/noise_level.hpp"
#include "figures/normal_draws.hpp"

namespace {

TEST(ClassChances, AtAndAwayFromAClassBoundary) {
  struct Row {
    const char* name;
    double It, u;
    std::vector<std::string> letters;
    std::vector<double> p;
    double tol;
  };
  const std::vector<Row> rows = {
      {"on the top of class H", 320, 10, {"G", "H", "I"}, {0, 0.5, 0.5}, 1e-12},
      {"0.3 % under the top of I, u 0.5 %",
       638.08,
       3.2,
       {"H", "I", "J"},
       {0, 0.7257, 0.2743},
       1e-4},
      {"in the middle of I, u 1 %", 480, 4.8, {"H", "I", "J"}, {0, 1, 0}, 1e-12},
      {"u = 0: the class itself", 319.99, 0, {"G", "H", "I"}, {0, 1, 0}, 0},
      {"1/8A has no class below", 0.3, 0.1, {"1/8A", "1/4A"}, {0.5484, 0.4497}, 1e-4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::vector<ClassChance> c = class_chances(row.It, row.u);
    ASSERT_EQ(c.size(), row.letters.size());
    double sum = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
      EXPECT_EQ(c[i].letter, row.letters[i]);
      EXPECT_NEAR(c[i].p, row.p[i], row.tol);
      sum += c[i].p;
    }
    EXPECT_LE(sum, 1 + 1e-12);
  }
  EXPECT_EQ(class_chances(320, 1)[1].lower, 160);
  EXPECT_EQ(class_chances(320, 1)[1].upper, 320);
  EXPECT_TRUE(class_chances(0, 1).empty());
  EXPECT_TRUE(class_chances(NAN, 1).empty());
}

// A motor just under a boundary, with an uncertainty far larger than its
// distance to it: close to one half for each of the two letters.
TEST(ClassChances, JustUnderABoundaryIsNearOneHalfEach) {
  const std::vector<ClassChance> c = class_chances(640 * (1 - 0.003), 0.02 * 640);
  ASSERT_EQ(c.size(), 3u);
  EXPECT_NEAR(c[1].p, 0.5, 0.1);
  EXPECT_NEAR(c[2].p, 0.5, 0.1);
  EXPECT_GT(c[1].p, c[2].p);
}

TEST(NormalDraws, FixedByTheSeedAndStandardNormal) {
  NormalDraws a(draw_seed(7, 0)), b(draw_seed(7, 0)), c(draw_seed(7, 1));
  std::vector<double> x;
  bool differs = false;
  for (int i = 0; i < 200000; ++i) {
    x.push_back(a.next());
    EXPECT_EQ(x.back(), b.next());
    differs = differs || x.back() != c.next();
  }
  EXPECT_TRUE(differs) << "each draw has its own stream";
  double mean = 0, m2 = 0, m4 = 0;
  for (double v : x) mean += v;
  mean /= x.size();
  for (double v : x) {
    m2 += (v - mean) * (v - mean);
    m4 += std::pow(v - mean, 4);
  }
  m2 /= x.size();
  m4 /= x.size();
  EXPECT_NEAR(mean, 0, 0.01);
  EXPECT_NEAR(m2, 1, 0.01);
  EXPECT_NEAR(m4 / (m2 * m2), 3, 0.05);  // normal tails, not uniform ones
  // The sequence is ours: the same on every standard library.
  NormalDraws d(42);
  EXPECT_NEAR(d.next(), 1.2938204232729367, 1e-12);
}

TEST(NoiseLevel, StandardDeviationOfSteadyIdleSamplesFromTenOn) {
  const std::vector<double> ten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const NoiseLevel n = noise_level(ten, 100);
  EXPECT_TRUE(n.used);
  EXPECT_EQ(n.samples, 10u);
  EXPECT_NEAR(n.sigma, 3.0276503540974917, 1e-14);
  const NoiseLevel few = noise_level(std::vector<double>(ten.begin(), ten.begin() + 9), 100);
  EXPECT_FALSE(few.used);
  EXPECT_EQ(few.samples, 9u);
  EXPECT_FALSE(noise_level({}, 100).used);
  // A stretch that climbs into the burn (an idle part found too long) is refused.
  const NoiseLevel rising = noise_level(ten, 50);
  EXPECT_FALSE(rising.steady);
  EXPECT_FALSE(rising.used);
  EXPECT_TRUE(noise_level(ten, 96).used);   // 10 - 5.5 = 4.5 <= 0.05 (96 - 5.5) = 4.525
  EXPECT_FALSE(noise_level(ten, 95).used);  // 4.5 > 0.05 (95 - 5.5) = 4.475
}

}  // namespace
