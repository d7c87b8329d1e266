// The mean figures of the nozzle model against the measured ones.
#include "nozzle/model_comparison.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "curve/impulse.hpp"
#include "curve/stage_fixture.hpp"
#include "curve/thrust_curve.hpp"
#include "nozzle/pressure_search.hpp"

namespace {

TEST(MeanPerformance, ModelImpulseIsTheMeasuredTrapezoidAndTheTableHasThreeLines) {
  // The logs are opened by relative paths, so the working folder must be the scratch one before
  // any RunLog is made.
  stage::ScratchCwd dir;
  // 60 points at 500 Hz, the processed curve 6..55: a rounded 3..40 N burn.
  RunState s = stage::record(60, 500, [](std::int32_t k) {
    // u runs from 0 at point 1 to 1 at point 60, so the thrust is 3 N at both ends and just under
    // 40 N in the middle.
    const double u = (k - 1) / 59.0;
    return 3 + 37 * 4 * u * (1 - u);
  });
  s.first = 6;
  s.last = 55;
  s.in.ti = s.T[6];
  s.in.tf = s.T[55];
  s.in.M = 0.012;
  s.in.Dg = 0.006;
  s.in.pa = 93000;
  s.in.mode = 0;
  s.in.propellant = 0;
  // The impulse comes first, because the means checked below are built on s.It.
  integrate_impulse(s);
  compute_measured_means(s);
  EXPECT_DOUBLE_EQ(s.tq, s.T[55] - s.T[6]);
  EXPECT_DOUBLE_EQ(s.c, s.It / 0.012);
  EXPECT_DOUBLE_EQ(s.Is, s.c / 9.80665);
  {
    // The search writes a line per point, so it gets its own log; the comparison's file then holds
    // just the three lines of the table.
    RunLog log("./resultados/a_saida_H.txt");
    reconstruct_pressures(s, log);
    log.close();
  }
  RunLog log("./resultados/x_saida_H.txt");
  compare_model_with_measurement(s, log);
  log.close();

  // The model reproduces every thrust, so its impulse is the measured
  // trapezoid over the window.
  const double trapezoid = window_impulse(s, s.first, s.last);
  // The tolerance is relative, as the search meets each thrust only approximately.
  EXPECT_NEAR(s.It_num, trapezoid, 1e-6 * trapezoid);

  struct Row {
    const char* label;
    double a, b, c;
  };
  const double M = 0.012, tq = s.tq, It = s.It;
  const std::vector<Row> rows = {
      {"Valores numericos", s.fm_num, s.c_num, s.It_num},
      {"Valores experimentais", M / tq, It / M, It},
      {"Erros Percentuais", (M / tq - s.fm_num) * 100 / (M / tq),
       (It / M - s.c_num) * 100 / (It / M), (It - s.It_num) * 100 / It},
  };
  const std::vector<std::string> lines = stage::crlf_lines(dir.read("resultados/x_saida_H.txt"));
  ASSERT_EQ(lines.size(), rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE(rows[r].label);
    const std::string label = rows[r].label;
    const std::string& line = lines[r];
    ASSERT_EQ(line.substr(0, label.size()), label);
    ASSERT_EQ(line.size(), label.size() + 3 * 13);
    const double values[3] = {rows[r].a, rows[r].b, rows[r].c};
    for (std::size_t n = 1; n <= 3; ++n) {
      const std::string f = stage::field(line, label.size(), 13, n);
      // 1PE13.5: one digit before the point, five after, a two-digit exponent.
      EXPECT_EQ(f[f.size() - 10], '.') << f;
      // Counted from the end, so leading blanks don't matter: in 1.22449E-01 the E is fourth from
      // last and the point tenth.
      EXPECT_EQ(f[f.size() - 4], 'E') << f;
      const double v = values[n - 1];
      // Five decimals leave a rounding error of at most 5e-6 of the value, as the leading digit is
      // at least 1.
      EXPECT_NEAR(stage::number(f), v, 5e-6 * std::abs(v) + 1e-300) << f;
    }
  }
}

}  // namespace
