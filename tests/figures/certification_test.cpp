// The certification figures on small curves: the 5 % crossings interpolated
// between samples (and searched outward into the record where the processed
// curve ends above the level), the impulse between them, and the designation.
#include "figures/certification.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "curve/stage_fixture.hpp"

namespace {

// A record of samples 1 ms apart (first sample at t = 0) whose processed curve
// is points first..last (1-based); Fmax is the curve's peak, It and Is given.
RunState record(const std::vector<double>& F, std::int32_t first, std::int32_t last,
                double It = 1) {
  RunState s = stage::record(static_cast<std::int32_t>(F.size()), 1000,
                             [&F](std::int32_t k) { return F[k - 1]; });
  s.first = first;
  s.last = last;
  for (std::int32_t k = first; k <= last; ++k) s.Fmax = std::max(s.Fmax, s.F[k]);
  s.It = It;
  s.Is = 123;
  return s;
}

TEST(CertificationFigures, CrossingsInterpolatedAndTheImpulseBetweenThem) {
  struct Case {
    const char* name;
    std::vector<double> F;
    std::int32_t first, last;
    double t5i, t5f;  // s, on the motor files' axis
    double I5;        // N s
    double t_zero;    // s, on the record's axis
  };
  const std::vector<Case> cases = {
      // Level 5 N: rise from 4 to 100 N, fall from 60 to 2 N.
      {"inside the curve",
       {0, 4, 100, 60, 2, 0},
       1,
       6,
       0.001 + 1e-3 / 96,
       0.003 + 55e-3 / 58,
       (0.001 - 1e-3 / 96) * (5 + 100) / 2 + 0.001 * (100 + 60) / 2 + 55e-3 / 58 * (60 + 5) / 2,
       0.0},
      // A dip below the level between the crossings stays in: first rise, last fall.
      {"dip between",
       {0, 10, 100, 2, 100, 10, 0},
       1,
       7,
       0.0005,
       0.0055,
       0.0005 * 7.5 + 0.001 * 55 + 0.001 * 51 + 0.001 * 51 + 0.001 * 55 + 0.0005 * 7.5,
       0.0},
      // The processed curve (points 3..5) starts and ends above the level:
      // the crossings are searched outward, into points 2 and 6 of the record.
      {"outward into the record",
       {0, 0, 50, 100, 50, 0, 0},
       3,
       5,
       0.0001,
       0.0039,
       0.0009 * 27.5 + 0.001 * 75 * 2 + 0.0009 * 27.5,
       0.001},
      // No point below the level before the curve: the record's first sample is the start.
      {"record starts above",
       {50, 100, 50, 0},
       1,
       3,
       0.001,
       0.0039,
       0.001 * 75 * 2 + 0.0009 * 27.5,
       -0.001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunState s = record(c.F, c.first, c.last);
    const CertificationFigures f = certification_figures(s);
    EXPECT_EQ(f.Fmax, 100);
    EXPECT_NEAR(f.t_zero, c.t_zero, 1e-15);
    EXPECT_NEAR(f.t5i, c.t5i, 1e-12);
    EXPECT_NEAR(f.t5f, c.t5f, 1e-12);
    EXPECT_NEAR(f.tq5, c.t5f - c.t5i, 1e-12);
    EXPECT_NEAR(f.I5, c.I5, 1e-12);
    EXPECT_NEAR(f.Fmed5, c.I5 / (c.t5f - c.t5i), 1e-9);
    EXPECT_EQ(f.It, s.It);
    EXPECT_EQ(f.Is, 123);
  }
}

TEST(CertificationFigures, DesignationFromItAndTheMeanThrust) {
  // A record of constant thrust F over 1 s, all of it the processed curve:
  // no crossing inside, so the burn is the whole second; It as report A gives it.
  struct Case {
    double It, F;
    const char* classe5;
    double pclasse;
  };
  const std::vector<Case> cases = {
      {133.24, 77.99, "G78", 100 * (133.24 - 80) / 80},
      {1.0, 1.26, "1/2A1.3", 100 * (1.0 - 0.625) / 0.625},
      {0.3125, 0.5, "1/8A0.5", 100},
      {2.5, 1.96, "A2.0", 100},
      {2.5000001, 2.6, "B3", 100 * 0.0000001 / 2.5},
      {25000, 3000, "O3000", 100 * (25000 - 20480) / 20480.0},
      {50000, 3000, "P3000", 100 * (50000 - 40960) / 40960.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.classe5);
    const CertificationFigures f =
        certification_figures(record(std::vector<double>(1001, c.F), 1, 1001, c.It));
    EXPECT_NEAR(f.tq5, 1, 1e-12);
    EXPECT_NEAR(f.Fmed5, c.F, 1e-9 * c.F);
    EXPECT_EQ(f.classe5, c.classe5);
    EXPECT_NEAR(f.pclasse, c.pclasse, 1e-9);
  }
}

TEST(ImpulseClass, UpperBoundsInclusiveAndLettersPastN) {
  struct Case {
    double It;
    const char* letter;
    double lower, upper;
  };
  const std::vector<Case> cases = {
      {1e-9, "1/8A", 0, 0.3125},
      {0.3125, "1/8A", 0, 0.3125},
      {std::nextafter(0.3125, 1.0), "1/4A", 0.3125, 0.625},
      {1.25, "1/2A", 0.625, 1.25},
      {2.5, "A", 1.25, 2.5},
      {std::nextafter(2.5, 3.0), "B", 2.5, 5},
      {20480, "N", 10240, 20480},
      {20480.5, "O", 20480, 40960},
      {81920, "P", 40960, 81920},
      {2.5 * std::ldexp(1.0, 25), "Z", 2.5 * std::ldexp(1.0, 24), 2.5 * std::ldexp(1.0, 25)},
      {2.5 * std::ldexp(1.0, 26), "AA", 2.5 * std::ldexp(1.0, 25), 2.5 * std::ldexp(1.0, 26)},
  };
  for (const Case& c : cases) {
    const ImpulseClass k = impulse_class(c.It);
    EXPECT_EQ(k.letter, c.letter) << c.It;
    EXPECT_EQ(k.lower, c.lower) << c.It;
    EXPECT_EQ(k.upper, c.upper) << c.It;
  }
  for (double It : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                    std::numeric_limits<double>::infinity()})
    EXPECT_EQ(impulse_class(It).letter, "") << It;
}

TEST(RoundHalfUp, DecidedOnTheExactValueOfTheDouble) {
  struct Case {
    double value;
    int decimals;
    double rounded;
  };
  const std::vector<Case> cases = {
      {77.5, 0, 78},      {78.49999999999999, 0, 78},
      {1.25, 1, 1.3},     {1.15, 1, 1.1},  // 1.15 is 1.149999999999999911... as a double
      {1.35, 1, 1.4},                      // and 1.35 is 1.350000000000000088...
      {0.0005, 3, 0.001}, {0.00049999, 3, 0},
      {9.99951, 3, 10},   {0.0015, 6, 0.0015},
      {-2.5, 0, -3},      {1234567.0000006, 6, 1234567.000001},
  };
  for (const Case& c : cases)
    EXPECT_EQ(round_half_up(c.value, c.decimals), c.rounded) << c.value << " " << c.decimals;
  EXPECT_EQ(mean_thrust_text(77.5), "78");
  EXPECT_EQ(mean_thrust_text(1.25), "1.3");
  EXPECT_EQ(mean_thrust_text(1.999), "2.0");
  EXPECT_EQ(mean_thrust_text(2.0), "2");
}

}  // namespace
