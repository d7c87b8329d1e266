// Finding the burn in the record: the two-state scan, the halving cut-off of the
// automatic definition with its iteration table, the extreme-value searches and
// the nine-line curve summary.
#include "curve/thrust_curve.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "curve/stage_fixture.hpp"
#include "output/run_log.hpp"
#include "textio/cp1252.hpp"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kHuge = 1.7976931348623157E+308;

// A thrust of `level` over points from..to and `rest` elsewhere.
std::function<double(std::int32_t)> plateau(std::int32_t from, std::int32_t to, double level,
                                            std::function<double(std::int32_t)> rest) {
  return [=](std::int32_t k) { return k >= from && k <= to ? level : rest(k); };
}
double nothing(std::int32_t) {
  return 0;
}

// ---------------------------------------------------------------------------
// scan_for_burn

struct ScanCase {
  const char* name;
  std::function<double(std::int32_t)> thrust;
  std::int32_t seed_first, seed_last;  // first and last as the scan finds them
  std::int32_t first, last;            // as the scan leaves them
};

TEST(ScanForBurn, FindsTheFirstStretchAtOrAboveTheCutOffLongerThanTqmin) {
  // 1024 Hz keeps every time and difference exact, so "longer than tqmin" is
  // tested at its boundary: T(150) - T(100) is exactly tqmin.
  const std::int32_t nc = 1000;
  const double Fcor = 15, tqmin = 50.0 / 1024;
  const auto burn = plateau(301, 700, 30, nothing);
  const std::vector<ScanCase> cases = {
      {"clean burn", burn, 0, 0, 300, 700},
      {"short spike before ignition is skipped", plateau(101, 110, 50, burn), 0, 0, 300, 700},
      {"spike lasting exactly tqmin is skipped", plateau(101, 150, 50, burn), 0, 0, 300, 700},
      {"spike one sample longer than tqmin is the burn", plateau(101, 151, 50, burn), 0, 0, 100,
       151},
      {"long spike is taken as the burn", plateau(101, 200, 50, burn), 0, 0, 100, 200},
      // Falling back to searching does not move first: the single low sample
      // after the spike is not taken as the point before the burn.
      {"one low sample after a short spike keeps first",
       plateau(101, 110, 50, plateau(112, 700, 30, nothing)), 0, 0, 100, 700},
      {"a thrust equal to the cut-off is inside",
       plateau(301, 301, 15, plateau(701, 701, 15, burn)), 0, 0, 300, 701},
      {"NaN counts as above the cut-off", plateau(701, 705, kNaN, burn), 0, 0, 300, 705},
      {"a lone NaN before ignition is a short spike", plateau(50, 50, kNaN, burn), 0, 0, 300, 700},
      {"record that never falls back", plateau(301, nc, 30, nothing), 0, 0, 300, nc},
      {"record above the cut-off from its first sample keeps the given first",
       plateau(1, 500, 30, nothing), 1, 0, 1, 500},
      {"only short spikes: first ends after last", plateau(101, 110, 50, nothing), 0, 0, nc, 110},
      {"nothing above the cut-off keeps the given last", nothing, 3, 7, nc, 7},
  };
  for (const ScanCase& c : cases) {
    SCOPED_TRACE(c.name);
    RunState s = stage::record(nc, 1024, c.thrust);
    std::int32_t first = c.seed_first, last = c.seed_last;
    scan_for_burn(s, Fcor, tqmin, first, last);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(last, c.last);
    if (c.last <= c.first) {
      EXPECT_EQ(window_impulse(s, first, last), 0.0);
    }
  }
}

// ---------------------------------------------------------------------------
// define_curve_automatically

struct AutoCase {
  const char* name;
  std::function<double(std::int32_t)> thrust;
  double tolIt, tqmin, Fcormin;
  std::vector<std::string> rows;  // the iteration table below its heading
  std::int32_t first, last;
  double Fcor, It;
};

class AutomaticDefinition : public ::testing::Test {
 protected:
  // Runs the automatic definition on `s`; returns the console text and leaves
  // the run-log bytes in log_bytes.
  std::string run(RunState& s) {
    RunLog log("./resultados/x_saida_H.txt");
    ::testing::internal::CaptureStdout();
    define_curve_automatically(s, log);
    std::string console = ::testing::internal::GetCapturedStdout();
    log.close();
    log_bytes = dir.read("resultados/x_saida_H.txt");
    return console;
  }

  // The lines of console text ended by LF.
  static std::vector<std::string> lf_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
      std::size_t end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      lines.push_back(text.substr(at, end - at));
      at = end + 1;
    }
    return lines;
  }

  stage::ScratchCwd dir;
  std::string log_bytes;
};

TEST_F(AutomaticDefinition, HalvesTheCutOffUntilTheImpulseSettlesOrTheCutOffIsSmall) {
  // The cut-off starts at half the largest thrust of the record, here a
  // single 20.4 N sample on a 20 N burn.
  const auto clean = plateau(650, 650, 20.4, plateau(201, 700, 20, nothing));
  // A 40 N peak on 401..600, 12 N on 301..700 and a 2 N pedestal on 101..900:
  // each halving that reaches a new step widens the window.
  const auto stepped = plateau(401, 600, 40, plateau(301, 700, 12, plateau(101, 900, 2, nothing)));
  // A 20 N burn on 101..700 after 4 N from the first sample: once the cut-off
  // is below 4 N the scan never passes below it before the burn, and first
  // stays where the earlier iterations left it.
  const auto preload = plateau(1, 100, 4, plateau(101, 700, 20, nothing));
  const std::vector<AutoCase> cases = {
      {"clean burn stops when the change reaches tolIt",
       clean,
       0,
       0.1,
       0.01,
       {" 1  9.99E+00  1.00E+00  1.02E+01  5.00E-01  2.00E+01",
        " 2  9.99E+00  0.00E+00  5.10E+00  5.00E-01  2.00E+01"},
       200,
       700,
       5.1,
       9.9904},
      {"stepped curve stops when the cut-off reaches Fcormin",
       stepped,
       -1,
       0.05,
       1.25,
       {" 1  7.99E+00  1.00E+00  2.00E+01  2.00E-01  3.99E+01",
        " 2  1.04E+01  2.32E-01  1.00E+01  4.00E-01  2.60E+01",
        " 3  1.04E+01  0.00E+00  5.00E+00  4.00E-01  2.60E+01",
        " 4  1.04E+01  0.00E+00  2.50E+00  4.00E-01  2.60E+01",
        " 5  1.12E+01  7.18E-02  1.25E+00  8.00E-01  1.40E+01"},
       100,
       900,
       1.25,
       11.199},
      {"first is kept from the earlier iterations",
       preload,
       -1,
       0.05,
       2,
       {" 1  1.20E+01  1.00E+00  1.00E+01  6.00E-01  2.00E+01",
        " 2  1.20E+01  0.00E+00  5.00E+00  6.00E-01  2.00E+01",
        " 3  1.20E+01  0.00E+00  2.50E+00  6.00E-01  2.00E+01",
        " 4  1.20E+01  0.00E+00  1.25E+00  6.00E-01  2.00E+01"},
       100,
       700,
       1.25,
       11.992},
  };
  for (const AutoCase& c : cases) {
    SCOPED_TRACE(c.name);
    RunState s = stage::record(1000, 1000, c.thrust);
    s.general.tolIt = c.tolIt;
    s.general.tqmin = c.tqmin;
    s.general.Fcormin = c.Fcormin;
    const std::vector<std::string> console = lf_lines(run(s));
    ASSERT_EQ(console.size(), c.rows.size() + 2);
    EXPECT_EQ(console[0], " Comecara a definicao automatica da curva de empuxo");
    EXPECT_EQ(console[1], " j  It        Dif(%)    Fcor      tq        Fmed");
    for (std::size_t r = 0; r < c.rows.size(); ++r) EXPECT_EQ(console[r + 2], c.rows[r]);

    const std::vector<std::string> log = stage::crlf_lines(log_bytes);
    ASSERT_EQ(log.size(), console.size());
    EXPECT_EQ(log[0],
              " Come\xE7"
              "ar\xE1 a definicao automatica da curva de empuxo");
    for (std::size_t r = 1; r < log.size(); ++r) EXPECT_EQ(log[r], console[r]);

    EXPECT_EQ(s.first, c.first);
    EXPECT_EQ(s.last, c.last);
    EXPECT_EQ(s.in.ti, s.T[c.first]);
    EXPECT_EQ(s.in.tf, s.T[c.last]);
    EXPECT_EQ(s.in.Fcor, c.Fcor);
    EXPECT_NEAR(s.It, c.It, 1e-12);
  }
}

TEST_F(AutomaticDefinition, IterationNumbersFrom100OnAreAsterisks) {
  // tolIt < 0 never ends the table; the cut-off halves from 10 N until it is at
  // or below 1e-300.
  RunState s = stage::record(1000, 1000, plateau(201, 700, 20, nothing));
  s.general.tolIt = -1;
  s.general.tqmin = 0.1;
  s.general.Fcormin = 1e-300;
  const std::vector<std::string> console = lf_lines(run(s));
  std::size_t halvings = 0;
  for (double Fcor = 10; Fcor > 1e-300; Fcor *= 0.5) ++halvings;

  // Row j is console line j + 1, after the message and the heading.
  const std::size_t rows = halvings + 1;
  ASSERT_EQ(console.size(), rows + 2);
  EXPECT_EQ(console[1 + 1].substr(0, 2), " 1");
  EXPECT_EQ(console[9 + 1].substr(0, 2), " 9");
  EXPECT_EQ(console[10 + 1].substr(0, 2), "10");
  EXPECT_EQ(console[99 + 1].substr(0, 2), "99");
  for (std::size_t j = 100; j <= rows; ++j) {
    SCOPED_TRACE(j);
    ASSERT_EQ(console[j + 1].substr(0, 12), "**  9.99E+00");
  }
  EXPECT_LE(s.in.Fcor, 1e-300);
  EXPECT_GT(s.in.Fcor * 2, 1e-300);
  EXPECT_EQ(s.first, 200);
  EXPECT_EQ(s.last, 700);
}

TEST_F(AutomaticDefinition, CutOffHalvedToZeroRunsAllTenThousandRows) {
  // With tolIt and Fcormin below 0 only the 10000-row limit ends the table.
  // The cut-off reaches 0 after about 1080 halvings; from then on the window
  // cannot move (a zero thrust is at or above a cut-off of 0, so the window
  // runs to the record's end), and every later row repeats the one before it
  // but for j.
  RunState s = stage::record(1000, 1000, plateau(201, 700, 20, nothing));
  s.general.tolIt = -1;
  s.general.tqmin = 0.1;
  s.general.Fcormin = -1;
  const std::vector<std::string> console = lf_lines(run(s));
  ASSERT_EQ(console.size(), 10002u);
  const std::string last = console.back();
  EXPECT_EQ(last, "**  1.00E+01  0.00E+00  0.00E+00  8.00E-01  1.25E+01");
  std::size_t zero_rows = 0;
  for (std::size_t r = 2; r < console.size(); ++r)
    if (console[r].substr(2) == last.substr(2)) ++zero_rows;
  EXPECT_GT(zero_rows, 8900u);
  EXPECT_EQ(s.in.Fcor, 0.0);
  EXPECT_EQ(s.first, 200);
  EXPECT_EQ(s.last, 1000);
  EXPECT_NEAR(s.It, 10.0, 1e-9);
}

// ---------------------------------------------------------------------------
// largest_of / smallest_of

struct ExtremeCase {
  const char* name;
  std::vector<double> v;  // element 0 unused
  std::int32_t from, to;
  std::int32_t max_at;
  double max;
  std::int32_t min_at;
  double min;
};

TEST(Extremes, StrictComparisonFirstOfEqualValuesAndNaNNeverChosen) {
  const std::vector<ExtremeCase> cases = {
      {"first of equal maxima and minima", {0, 3, 7, 7, 1, 1, 5}, 1, 6, 2, 7, 4, 1},
      {"NaN at the start and inside", {0, kNaN, 2, 4, kNaN, -1}, 1, 5, 3, 4, 5, -1},
      {"only the given range counts", {0, 100, 3, 9, 3, -100}, 2, 4, 3, 9, 2, 3},
      {"all NaN gives from and the extreme double",
       {0, kNaN, kNaN, kNaN},
       1,
       3,
       1,
       -kHuge,
       1,
       kHuge},
      {"empty range gives from", {0, 1, 2, 3, 4}, 4, 3, 4, -kHuge, 4, kHuge},
      {"infinities are never beyond the start value",
       {0, -INFINITY, -INFINITY},
       1,
       2,
       1,
       -kHuge,
       1,
       -INFINITY},
  };
  for (const ExtremeCase& c : cases) {
    SCOPED_TRACE(c.name);
    double max = 0, min = 0;
    EXPECT_EQ(largest_of(c.v, c.from, c.to, max), c.max_at);
    EXPECT_EQ(max, c.max);
    EXPECT_EQ(smallest_of(c.v, c.from, c.to, min), c.min_at);
    EXPECT_EQ(min, c.min);
  }
}

// ---------------------------------------------------------------------------
// summarize_curve

TEST(CurveSummary, NineLinesWithTheMassFlowAndTheFirstExtremesOfTheProcessedCurve) {
  stage::ScratchCwd dir;
  // Window 101..200 at 10 N with minima 2 N at 120 and 150, maxima 30 N at 130
  // and 170 and a NaN on its first point; larger and smaller values outside.
  RunState s = stage::record(300, 1000, [](std::int32_t k) {
    switch (k) {
      case 50:
        return 100.0;
      case 250:
        return -50.0;
      case 101:
        return kNaN;
      case 120:
      case 150:
        return 2.0;
      case 130:
      case 170:
        return 30.0;
    }
    return k > 101 && k < 200 ? 10.0 : 5.0;
  });
  s.first = 101;
  s.last = 200;
  // The window as given, inside the times of points 101 and 200.
  s.in.ti = 0.1004;
  s.in.tf = 0.1997;
  s.in.M = 0.05;
  {
    RunLog log("./resultados/x_saida_H.txt");
    summarize_curve(s, log);
    log.close();
  }
  EXPECT_EQ(s.Fmax, 30.0);
  EXPECT_EQ(s.Fmin, 2.0);
  const std::vector<std::string> expected = {
      "fm  = fluxo de massa médio = M/tq (g/s) =    5.035247E+02",
      "Fmin = empuxo mínimo (N) =    2.000000E+00",
      "tmin-ti = tempo corrigido do empuxo mínimo (s) =   1.8600000E-02",
      "tmin    = tempo original do empuxo mínimo (s)  =   1.1900000E-01",
      "Fmax = empuxo máximo (N) =    3.000000E+01",
      "tmax-ti = tempo corrigido do empuxo máximo (s) =   2.8600000E-02",
      "tmax    = tempo original do empuxo máximo (s)  =   1.2900000E-01",
      "nmax = número máximo de pontos para a curva de empuxo =   100000",
      "nc = número de pontos da curva processada =    300",
  };
  const std::vector<std::string> lines = stage::crlf_lines(dir.read("resultados/x_saida_H.txt"));
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], to_cp1252(expected[i]));
}

}  // namespace
