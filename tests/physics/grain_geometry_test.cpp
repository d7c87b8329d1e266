// The grain's geometry: volume, web and burning area by hand for BATES
// segments with 0, 1 and 2 inhibited faces and a segment whose ends meet
// before its wall; the area is −dV/ds all along the web; and the closed-form
// regression gives back every s from its volume, at both ends of the web too.
#include "physics/grain_geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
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

const double kRing = 0.25 * kPi * (0.09 * 0.09 - 0.03 * 0.03);  // one end face, 90/30 mm

const std::vector<Row> kRows = {
    {"BATES, 5 segments, no face inhibited",
     {5, 0.09, 0.03, 0.1045, 0},
     0.03,
     5 * kRing * 0.1045,
     5 * (kPi * 0.03 * 0.1045 + 2 * kRing)},
    {"one face inhibited",
     {2, 0.09, 0.03, 0.1045, 1},
     0.03,
     2 * kRing * 0.1045,
     2 * (kPi * 0.03 * 0.1045 + kRing)},
    {"a tube burning in its core",
     {1, 0.09, 0.03, 0.1045, 2},
     0.03,
     kRing * 0.1045,
     kPi * 0.03 * 0.1045},
    {"short segments: the ends meet first",
     {3, 0.09, 0.03, 0.04, 0},
     0.02,
     3 * kRing * 0.04,
     3 * (kPi * 0.03 * 0.04 + 2 * kRing)},
    {"one face inhibited, short: the length goes first",
     {1, 0.09, 0.03, 0.025, 1},
     0.025,
     kRing * 0.025,
     kPi * 0.03 * 0.025 + kRing},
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
