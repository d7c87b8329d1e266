// The measured-pressure comparison: unit and reference conversions, the two
// interpolations at their ends, the coverage rule, the automatic offset on a
// synthetic pair whose offset is known, and the comparison's figures.
#include "figures/pressure_comparison.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

MeasuredPressure record(std::vector<double> t, std::vector<double> p) {
  MeasuredPressure m;
  m.present = true;
  m.t = std::move(t);
  m.p_bar = std::move(p);
  return m;
}

// A burn on the load-cell axis: idle, a rise at 1 s, a regressive plateau with
// a ripple, a tail-off to 3 s; in bar.
double burn(double t) {
  if (t < 1 || t > 3) return 1.0;
  const double x = (t - 1) / 2;
  return 1 + 40 * std::sin(3.14159265 * x) * (1 - 0.3 * x) * (1 + 0.05 * std::sin(20 * t));
}

CurveSeries curve_of_burn(double dt, std::int64_t index0, std::size_t n) {
  CurveSeries c;
  c.index0 = index0;
  c.dt = dt;
  for (std::size_t i = 0; i < n; ++i) c.p.push_back(burn(c.time(i)) * 100000);
  return c;
}

TEST(PressureConversion, UnitsAndReferencesGiveAbsoluteBar) {
  struct Row {
    const char* unit;
    double value;
    bool gauge;
    double bar;
  };
  const double pa = 93000;
  const Row rows[] = {
      {"bar", 45.9, false, 45.9},
      {"bar", 2.0, true, 2.0 + 0.93},
      {"psi", 100, false, 6.894757293168},
      {"psi", 14.5, true, 14.5 * 6894.757293168 / 100000 + 0.93},
      {"kPa", 4590, false, 45.9},
      {"MPa", 4.59, false, 45.9},
      {"Pa", 101325, false, 1.01325},
      {"Pa", 0, true, 0.93},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.unit) + (r.gauge ? " manometrica" : " absoluta"));
    EXPECT_NEAR(to_absolute_bar(r.value, pressure_unit(r.unit), r.gauge, pa), r.bar, 1e-12 * r.bar);
  }
  // Bar readings keep their bits: the CSV shows the file's own values.
  EXPECT_EQ(to_absolute_bar(1.367231487954071, PressureUnit::Bar, false, pa), 1.367231487954071);
}

TEST(PressureInterpolation, RecordEndsAndSamplesGiveTheirOwnValues) {
  const MeasuredPressure m = record({-0.3, 0.1, 0.7}, {1.1, 3.3, 2.2});
  EXPECT_EQ(record_at(m, -0.3), 1.1);
  EXPECT_EQ(record_at(m, 0.1), 3.3);
  EXPECT_EQ(record_at(m, 0.7), 2.2);
  EXPECT_DOUBLE_EQ(record_at(m, -0.1), 2.2);    // halfway up the first interval
  EXPECT_DOUBLE_EQ(record_at(m, 0.55), 2.475);  // three quarters down the second

  CurveSeries c;
  c.index0 = 10;
  c.dt = 0.01;
  c.p = {5, 7, 11};
  EXPECT_EQ(curve_at(c, c.start()), 5);
  EXPECT_EQ(curve_at(c, c.end()), 11);
  EXPECT_DOUBLE_EQ(curve_at(c, 0.115), 9);
}

TEST(PressureCoverage, HalfTheCurveMeansItsMiddleInsideALongEnoughRecord) {
  const CurveSeries c = curve_of_burn(0.01, 100, 201);  // 1 s .. 3 s
  const MeasuredPressure m = record({0, 0.5, 1.0, 1.5}, {1, 1, 1, 1});
  const OffsetRange r = half_coverage_offsets(m, c);
  ASSERT_FALSE(r.empty);
  EXPECT_DOUBLE_EQ(r.lo, 2 - 1.5);
  EXPECT_DOUBLE_EQ(r.hi, 2 - 0);
  EXPECT_DOUBLE_EQ(covered_fraction(m, c, r.lo), 0.5);
  EXPECT_DOUBLE_EQ(covered_fraction(m, c, r.hi), 0.5);
  EXPECT_DOUBLE_EQ(covered_fraction(m, c, 1.25), 0.75);
  EXPECT_EQ(covered_fraction(m, c, 3.5), 0);
  EXPECT_EQ(overlapping_samples(m, c, 1.25), 4u);
  EXPECT_EQ(overlapping_samples(m, c, 2.0), 3u);  // 2, 2.5 and 3: both ends count
  EXPECT_TRUE(half_coverage_offsets(record({0, 0.9}, {1, 1}), c).empty);
}

TEST(PressureOffset, FindsAKnownOffsetWithinAFractionOfTheStep) {
  const CurveSeries c = curve_of_burn(0.001, 900, 2201);  // 0.9 s .. 3.1 s at 1 kHz
  struct Row {
    const char* name;
    double offset, step, start;
    bool jitter;
  };
  const Row rows[] = {
      {"another clock, 100 Hz", -1234.5678, 0.01, 1200, false},
      {"uneven steps around 7 ms", 37.0031, 0.007, -50, true},
      {"a coarse logger, 20 Hz, and a positive offset", 512.25, 0.05, -600, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The logger runs long before and after the burn: idle samples on both sides.
    MeasuredPressure m;
    double t = row.start;
    for (int j = 0; t + row.offset < 40; ++j) {
      m.t.push_back(t);
      m.p_bar.push_back(burn(t + row.offset));
      t += row.jitter ? row.step * (1 + 0.3 * std::sin(1.7 * j)) : row.step;
    }
    const OffsetSearch found = find_offset(m, c);
    ASSERT_TRUE(found.found);
    EXPECT_NEAR(found.offset, row.offset, 0.05 * row.step);
    EXPECT_GT(found.correlation, 0.999);
    EXPECT_GE(covered_fraction(m, c, found.offset), 0.5);
  }
}

TEST(PressureOffset, NoOffsetWhenTheRecordIsTooShortOrFlat) {
  const CurveSeries c = curve_of_burn(0.01, 100, 201);
  EXPECT_FALSE(find_offset(record({0, 0.1, 0.2}, {1, 2, 3}), c).found);
  EXPECT_FALSE(find_offset(record({0, 0.5, 1, 1.5, 2}, {1, 1, 1, 1, 1}), c).found);
}

TEST(PressureComparison, FiguresOverTheCoveredPointsOnly) {
  // Reconstructed 10 bar flat on points 0..10 (t = 1 .. 3.5 s, step 0.25 s);
  // the record, shifted by +1 s, covers t = 1.5 .. 2.75 s and reads 8 bar,
  // then up to 9 bar. Binary fractions keep the ends exact.
  CurveSeries c;
  c.index0 = 4;
  c.dt = 0.25;
  c.p.assign(11, 10e5);
  const MeasuredPressure m = record({0.5, 1.125, 1.75}, {8, 8, 9});
  const PressureComparison r = compare_pressures(m, c, 1.0, 2e-4, 0.5);
  ASSERT_EQ(r.t.size(), 6u);
  EXPECT_EQ(r.from, 2u);
  EXPECT_EQ(r.t, (std::vector<double>{1.5, 1.75, 2, 2.25, 2.5, 2.75}));
  EXPECT_EQ(r.reconstructed_bar, std::vector<double>(6, 10));
  const std::vector<double> pm = {8, 8, 8, 8.2, 8.6, 9};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(r.measured_bar[i], pm[i]) << i;
  EXPECT_EQ(r.measured_bar.back(), 9);  // the record's last sample, exactly
  const double mean = (8 + 8 + 8 + 8.2 + 8.6 + 9) / 6;
  EXPECT_DOUBLE_EQ(r.p0_mean, 10);
  EXPECT_DOUBLE_EQ(r.p0_max, 10);
  EXPECT_DOUBLE_EQ(r.pm_mean, mean);
  EXPECT_DOUBLE_EQ(r.pm_max, 9);
  EXPECT_DOUBLE_EQ(r.diff_mean, 10 - mean);
  EXPECT_DOUBLE_EQ(r.diff_mean_pct, (10 - mean) / mean * 100);
  EXPECT_DOUBLE_EQ(r.diff_rms, std::sqrt((3 * 4 + 1.8 * 1.8 + 1.4 * 1.4 + 1) / 6));
  EXPECT_DOUBLE_EQ(r.diff_absmax, 2);
  EXPECT_DOUBLE_EQ(r.t_diff_absmax, 1.5);  // the first of the equal largest ones
  // c* over the 5 intervals of the compared points only: Ag * integral / M.
  EXPECT_DOUBLE_EQ(r.cstar_reconstructed, 2e-4 * 10e5 * 1.25 / 0.5);
  EXPECT_DOUBLE_EQ(r.cstar_measured, 2e-4 * 1e5 * 0.25 * (8 + 8 + 8.1 + 8.4 + 8.8) / 0.5);
  EXPECT_DOUBLE_EQ(r.cstar_ratio, r.cstar_reconstructed / r.cstar_measured);
}

}  // namespace
