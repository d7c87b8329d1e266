// The propellant property fits against reference values, and the exact bits of
// their single-precision coefficients and power chain.
#include "physics/property_fits.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

struct FitCase {
  double p;
  std::int32_t propellant;
  double k, T0, R, qui;
};

TEST(PropertyFits, ReferenceValuesToSixSignificantDigits) {
  const std::vector<FitCase> cases = {
      {1e5, 0, 1.06514, 1488.43, 213.145, 0.305709}, {1e5, 1, 1.10034, 1052.90, 168.605, 0.398937},
      {1e5, 2, 1.05426, 1390.02, 229.077, 0.366333}, {1e5, 3, 1.08374, 1566.16, 199.601, 0.221927},
      {1e6, 0, 1.05111, 1635.48, 203.606, 0.377961}, {1e6, 1, 1.09982, 1165.43, 161.549, 0.412909},
      {1e6, 2, 1.04837, 1457.91, 224.536, 0.400077}, {1e6, 3, 1.06102, 1765.36, 187.166, 0.314900},
      {1e7, 0, 1.04319, 1730.36, 197.339, 0.428979}, {1e7, 1, 1.09710, 1208.61, 124.968, 0.482086},
      {1e7, 2, 1.04693, 1477.09, 223.155, 0.409036}, {1e7, 3, 1.04429, 1950.34, 175.047, 0.413838},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "p = " << c.p << ", propellant " << c.propellant);
    const double tol = 5e-6;
    EXPECT_NEAR(FK(c.propellant, c.p), c.k, tol * c.k);
    EXPECT_NEAR(FT0(c.propellant, c.p), c.T0, tol * c.T0);
    EXPECT_NEAR(FR(c.propellant, c.p), c.R, tol * c.R);
    EXPECT_NEAR(FQUI(c.propellant, c.p), c.qui, tol * c.qui);
    // The overload on shared powers is the same function.
    const FitPowers x(c.p);
    EXPECT_EQ(FK(c.propellant, x), FK(c.propellant, c.p));
    EXPECT_EQ(FQUI(c.propellant, x), FQUI(c.propellant, c.p));
  }
}

TEST(PropertyFits, CoefficientsAreSinglePrecisionValuesWidened) {
  // At p = 1 every power of log10 p is 0 and the fit is its constant: the float
  // -20.479965f widened, not the decimal -20.479965.
  EXPECT_EQ(FQUI(0, 1.0), -20.479965209960938);
  EXPECT_NE(FQUI(0, 1.0), -20.479965);
}

TEST(PropertyFits, PowersFollowTheFixedMultiplicationChain) {
  for (double p : {93100.0, 1.234567e6, 3.7e6, 2.2e7}) {
    SCOPED_TRACE(p);
    const FitPowers f(p);
    const double x = std::log10(p);
    const double x2 = x * x, x3 = x2 * x, x4 = x2 * x2;
    EXPECT_EQ(f.x[1], x);
    EXPECT_EQ(f.x[2], x2);
    EXPECT_EQ(f.x[3], x3);
    EXPECT_EQ(f.x[4], x4);
    EXPECT_EQ(f.x[5], x3 * x2);
    EXPECT_EQ(f.x[6], x3 * x3);
    EXPECT_EQ(f.x[7], x4 * x3);
    EXPECT_EQ(f.x[8], x4 * x4);
    EXPECT_EQ(f.x[9], (x3 * x3) * x3);
  }
}

}  // namespace
