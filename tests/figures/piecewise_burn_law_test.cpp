// The law in pieces: one law stays one piece with the noise of simulated
// firings in it; two regimes give two pieces, continuous at a break found
// between the data; a regime too narrow or seen by one firing only is no piece.
#include "figures/piecewise_burn_law.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using Law = std::function<double(double)>;

// 200 points of `law` from p0 to p1 MPa, with a deterministic wiggle of
// relative size `noise` in r.
FiringPoints firing(const Law& law, double p0, double p1, double noise = 0) {
  FiringPoints f;
  for (int i = 0; i < 200; ++i) {
    const double p = p0 * std::pow(p1 / p0, i / 199.0);
    f.p.push_back(p);
    f.r.push_back(law(p) * (1 + noise * std::sin(12.9898 * i + 78.233 * p0)));
  }
  return f;
}

double one_law(double p) {
  return 5 * std::pow(p, 0.35);
}

// n = 0.6 below 3 MPa, 0.2 above, continuous.
double two_regimes(double p) {
  return p < 3 ? 4 * std::pow(p, 0.6) : 4 * std::pow(3, 0.4) * std::pow(p, 0.2);
}

TEST(PiecewiseBurnLaw, OneLawIsOnePieceNoiseAndAll) {
  for (double noise : {0.0, 1e-4, 0.003}) {
    const PiecewiseLaw law =
        fit_piecewise_law({firing(one_law, 1.7, 2.4, noise), firing(one_law, 2.9, 4.1, noise),
                           firing(one_law, 4.2, 5.6, noise), firing(one_law, 6.0, 8.0, noise)});
    ASSERT_EQ(law.pieces.size(), 1u) << "noise " << noise;
    EXPECT_NEAR(law.pieces[0].a, 5, 5 * 2 * noise + 1e-9);
    EXPECT_NEAR(law.pieces[0].n, 0.35, 2 * noise + 1e-9);
    EXPECT_NEAR(law.pieces[0].p_min, 1.7, 1e-9);
    EXPECT_NEAR(law.pieces[0].p_max, 8.0, 1e-9);
    EXPECT_EQ(law.pieces[0].firings, 4u);
  }
}

TEST(PiecewiseBurnLaw, TwoRegimesGiveTwoContinuousPieces) {
  // The break falls between the second and the third firing's pressures.
  const PiecewiseLaw law =
      fit_piecewise_law({firing(two_regimes, 1.2, 1.8, 1e-4), firing(two_regimes, 2.0, 2.8, 1e-4),
                         firing(two_regimes, 3.3, 4.6, 1e-4), firing(two_regimes, 5.5, 7.5, 1e-4)});
  ASSERT_EQ(law.pieces.size(), 2u);
  const LawPiece &low = law.pieces[0], &high = law.pieces[1];
  EXPECT_NEAR(low.n, 0.6, 0.01);
  EXPECT_NEAR(high.n, 0.2, 0.01);
  EXPECT_NEAR(low.p_max, 3, 0.3);
  EXPECT_EQ(low.p_max, high.p_min);
  EXPECT_NEAR(low.p_min, 1.2, 1e-9);
  EXPECT_NEAR(high.p_max, 7.5, 1e-9);
  // Continuous at the break, and the rate of the law everywhere.
  const double at_break = low.a * std::pow(low.p_max, low.n);
  EXPECT_NEAR(high.a * std::pow(high.p_min, high.n), at_break, 1e-12 * at_break);
  for (double p : {1.5, 2.5, 4.0, 6.5})
    EXPECT_NEAR(piecewise_rate(law, p), two_regimes(p), 0.01 * two_regimes(p)) << p;
  EXPECT_LT(law.rms, 1e-3);
}

TEST(PiecewiseBurnLaw, NoPieceNarrowerThanTheMinimumSpanOrSeenByOneFiring) {
  // The upper regime over 3 to 3.6 MPa only, a ratio of 1.2: no piece ends
  // there, whatever the pieces.
  const PiecewiseLaw narrow =
      fit_piecewise_law({firing(two_regimes, 1.5, 2.2), firing(two_regimes, 2.2, 3.0),
                         firing(two_regimes, 2.6, 3.6), firing(two_regimes, 2.0, 3.4)});
  ASSERT_FALSE(narrow.pieces.empty());
  for (const LawPiece& piece : narrow.pieces) {
    EXPECT_GE(piece.p_max / piece.p_min, kMinimumSpan * (1 - 1e-12));
    EXPECT_GE(piece.firings, 2u);
  }
  // Both regimes in one firing only: one piece.
  EXPECT_EQ(fit_piecewise_law({firing(two_regimes, 1.2, 7.0)}).pieces.size(), 1u);
}

TEST(PiecewiseBurnLaw, NoPointsNoLaw) {
  EXPECT_TRUE(fit_piecewise_law({}).pieces.empty());
  EXPECT_EQ(piecewise_rate(PiecewiseLaw{}, 3), 0);
}

}  // namespace
