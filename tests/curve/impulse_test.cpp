// The impulse of every interval, the total impulse of the processed curve and
// report C, one line per point of that curve.
#include "curve/impulse.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "curve/stage_fixture.hpp"
#include "curve/thrust_curve.hpp"
#include "reports/report_c.hpp"

namespace {

// Checks that every line of report C is two 24-column free-form reals.
std::vector<std::string> report_c_lines(const stage::ScratchCwd& dir) {
  std::vector<std::string> lines = stage::crlf_lines(dir.read("resultados/x_saida_C.txt"));
  for (const std::string& line : lines) EXPECT_EQ(line.size(), 48u) << line;
  return lines;
}

TEST(Impulse, ConstantThrustOverAWindowInsideTheRecord) {
  stage::ScratchCwd dir;
  RunState s = stage::record(300, 1000, [](std::int32_t) { return 10.0; });
  s.first = 101;
  s.last = 200;
  s.in.ti = s.T[101];
  integrate_impulse(s);

  ASSERT_EQ(s.IINST.size(), 301u);
  EXPECT_EQ(s.IINST[1], 0.0);
  for (std::int32_t i = 2; i <= s.nc; ++i) ASSERT_DOUBLE_EQ(s.IINST[i], 0.01) << "i = " << i;
  // 100 intervals, the one ending at point 101 included.
  EXPECT_NEAR(s.It, 1.0, 1e-13);
  // The trapezoid over the window itself has one interval fewer.
  EXPECT_NEAR(window_impulse(s, 101, 200), 0.99, 1e-13);

  write_report_c(s);
  const std::vector<std::string> lines = report_c_lines(dir);
  ASSERT_EQ(lines.size(), 100u);
  EXPECT_EQ(lines[0], "  0.000000000000000E+000  1.000000000000000E-002");
  for (std::size_t n = 0; n < lines.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_NEAR(stage::number(lines[n].substr(0, 24)), 0.001 * static_cast<double>(n), 1e-15);
    EXPECT_DOUBLE_EQ(stage::number(lines[n].substr(24)), 0.01);
  }
}

struct WindowCase {
  const char* name;
  std::int32_t first, last;
  double ti;
  double It;
  std::size_t lines;
};

TEST(Impulse, WindowEdges) {
  // F(k) = k at 1000 Hz: IINST(i) = (2i - 1)/2000.
  const std::vector<WindowCase> cases = {
      {"window from the first point: the trapezoid from point 1", 1, 50, 0,
       0.001 * (50.0 * 50.0 - 1) / 2, 50},
      // A window given by hand: times count from ti, not from the point's time.
      {"one-point window: the interval ending there", 120, 120, 0.1186, 0.001 * 239 / 2, 1},
      {"window ending before it starts", 200, 100, 0.199, 0, 0},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.name);
    stage::ScratchCwd dir;
    RunState s = stage::record(300, 1000, [](std::int32_t k) { return double(k); });
    s.first = c.first;
    s.last = c.last;
    s.in.ti = c.ti;
    integrate_impulse(s);
    EXPECT_NEAR(s.It, c.It, 1e-13);

    write_report_c(s);
    ASSERT_TRUE(dir.exists("resultados/x_saida_C.txt"));
    const std::vector<std::string> lines = report_c_lines(dir);
    ASSERT_EQ(lines.size(), c.lines);
    if (c.lines == 0) continue;
    EXPECT_NEAR(stage::number(lines[0].substr(0, 24)), s.T[c.first] - c.ti, 1e-15);
    EXPECT_DOUBLE_EQ(stage::number(lines[0].substr(24)), s.IINST[c.first]);
    EXPECT_DOUBLE_EQ(stage::number(lines.back().substr(24)), s.IINST[c.last]);
  }
}

}  // namespace
