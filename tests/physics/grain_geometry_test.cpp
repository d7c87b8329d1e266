// The grain's geometry: volume, web and burning area by hand for BATES
// segments with 0, 1 and 2 inhibited faces, a segment whose ends meet before
// its wall, and segments that differ, each gone at its own web; the area is
// −dV/ds all along the web; and the regression (closed-form for equal
// segments, bracketed for a list) gives back every s from its volume, at both
// ends of the web too.
#include "physics/grain_geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;

struct Row {
  const char* name;
  Grain g;
  double web;     // m, by hand
  double volume;  // m³ at s = 0, by hand
  double area;    // m² at s = 0, by hand
};

const double kRing = 0.25 * kPi * (0.09 * 0.09 - 0.03 * 0.03);    // one end face, 90/30 mm
const double kRing40 = 0.25 * kPi * (0.09 * 0.09 - 0.04 * 0.04);  // 90/40 mm
const double kRing80 = 0.25 * kPi * (0.08 * 0.08 - 0.03 * 0.03);  // 80/30 mm

// Four kinds: a long BATES segment (its wall sets its web, 30 mm), a 20 mm one
// (its length sets its web, 10 mm), one with an inhibited end (25 mm) and two
// narrower ones (25 mm): the long one burns alone at the end.
const Grain kMixed{{{1, 0.09, 0.03, 0.1045, 0},
                    {1, 0.09, 0.03, 0.02, 0},
                    {1, 0.09, 0.04, 0.08, 1},
                    {2, 0.08, 0.03, 0.06, 0}}};

const std::vector<Row> kRows = {
    {"BATES, 5 segments, no face inhibited",
     {{{5, 0.09, 0.03, 0.1045, 0}}},
     0.03,
     5 * kRing * 0.1045,
     5 * (kPi * 0.03 * 0.1045 + 2 * kRing)},
    {"one face inhibited",
     {{{2, 0.09, 0.03, 0.1045, 1}}},
     0.03,
     2 * kRing * 0.1045,
     2 * (kPi * 0.03 * 0.1045 + kRing)},
    {"a tube burning in its core",
     {{{1, 0.09, 0.03, 0.1045, 2}}},
     0.03,
     kRing * 0.1045,
     kPi * 0.03 * 0.1045},
    {"short segments: the ends meet first",
     {{{3, 0.09, 0.03, 0.04, 0}}},
     0.02,
     3 * kRing * 0.04,
     3 * (kPi * 0.03 * 0.04 + 2 * kRing)},
    {"one face inhibited, short: the length goes first",
     {{{1, 0.09, 0.03, 0.025, 1}}},
     0.025,
     kRing * 0.025,
     kPi * 0.03 * 0.025 + kRing},
    {"segments that differ", kMixed, 0.03,
     kRing*(0.1045 + 0.02) + kRing40 * 0.08 + 2 * kRing80 * 0.06,
     kPi * 0.03 * 0.1045 + 2 * kRing + kPi * 0.03 * 0.02 + 2 * kRing + kPi * 0.04 * 0.08 + kRing40 +
         2 * (kPi * 0.03 * 0.06 + 2 * kRing80)},
};

TEST(GrainGeometry, VolumeWebAndAreaAtTheStartAreTheHandFigures) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    EXPECT_NEAR(grain_web(r.g), r.web, 1e-15);
    EXPECT_NEAR(grain_volume(r.g, 0), r.volume, 1e-12 * r.volume);
    EXPECT_NEAR(burning_area(r.g, 0), r.area, 1e-12 * r.area);
    EXPECT_EQ(grain_volume(r.g, r.web), 0);
    EXPECT_EQ(grain_volume(r.g, 2 * r.web), 0);
    EXPECT_EQ(burning_area(r.g, 2 * r.web), 0);
  }
}

TEST(GrainGeometry, AreaIsMinusTheVolumesDerivativeAlongTheWeb) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    const double h = 1e-7;
    for (double share : {0.001, 0.1, 0.37, 0.5, 0.8, 0.999}) {
      const double s = share * r.web;
      const double dV = (grain_volume(r.g, s - h) - grain_volume(r.g, s + h)) / (2 * h);
      EXPECT_NEAR(burning_area(r.g, s), dV, 1e-6 * burning_area(r.g, 0)) << "s/web " << share;
    }
  }
}

TEST(GrainGeometry, SegmentsThatDifferAddUpAndEachGoesAtItsOwnWeb) {
  const double webs[] = {0.03, 0.01, 0.025, 0.025};
  for (std::size_t i = 0; i < kMixed.kinds.size(); ++i)
    EXPECT_NEAR(segment_web(kMixed.kinds[i]), webs[i], 1e-15) << "segment " << i;
  for (double s : {0.0, 0.005, 0.01, 0.012, 0.0249, 0.025, 0.028}) {
    double volume = 0, area = 0;
    for (const GrainSegments& k : kMixed.kinds) {
      volume += grain_volume(Grain{{k}}, s);
      area += burning_area(Grain{{k}}, s);
    }
    EXPECT_NEAR(grain_volume(kMixed, s), volume, 1e-15) << "s " << s;
    EXPECT_NEAR(burning_area(kMixed, s), area, 1e-15) << "s " << s;
  }
  // Past 25 mm only the long segment burns: its core wall and its two ends.
  const double x = 0.03 + 2 * 0.028, L = 0.1045 - 2 * 0.028;
  EXPECT_NEAR(burning_area(kMixed, 0.028), kPi * x * L + 2 * 0.25 * kPi * (0.09 * 0.09 - x * x),
              1e-15);
  // Equal segments added one by one are counted together.
  Grain g;
  for (int i = 0; i < 5; ++i) add_segments(g, {1, 0.09, 0.03, 0.1045, 0});
  add_segments(g, {1, 0.09, 0.03, 0.1045, 1});
  ASSERT_EQ(g.kinds.size(), 2u);
  EXPECT_EQ(g.kinds[0].count, 5);
}

TEST(GrainGeometry, RegressionForVolumeInvertsTheVolume) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    for (double share : {0.0, 1e-9, 0.01, 0.25, 0.5, 0.75, 0.99, 1 - 1e-9, 1.0}) {
      const double s = share * r.web;
      EXPECT_NEAR(regression_for_volume(r.g, grain_volume(r.g, s)), s, 1e-12) << "s/web " << share;
    }
    // Outside the grain's volumes: clamped to the ends of the web.
    EXPECT_EQ(regression_for_volume(r.g, 2 * r.volume), 0);
    EXPECT_EQ(regression_for_volume(r.g, -1), r.web);
  }
}

}  // namespace
