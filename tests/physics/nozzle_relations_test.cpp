// Ideal-nozzle relations against reference values and at their limits.
#include "physics/nozzle_relations.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(NozzleRelations, DischargeCoefficientOfTheThroat) {
  struct Case {
    double k, cd;
  };
  const std::vector<Case> cases = {
      {1.04, 0.9351960}, {1.05, 0.9348888}, {1.1, 0.9333372}, {1.2, 0.9301490}, {1.4, 0.9233764}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    // The tolerance is half a unit in the seventh decimal, the last one the table gives.
    EXPECT_NEAR(discharge_coefficient(c.k), c.cd, 5e-8);
  }
}

TEST(NozzleRelations, MassFlowAndVelocityReferenceValues) {
  const double area = 1e-4, p0 = 5e6, k = 1.05, R = 200, T0 = 1600;
  // The discharge correction applies from Mach 1 on, so the mass flow drops
  // there by the coefficient.
  EXPECT_NEAR(FM_M(1, area, p0, k, R, T0), 0.5103997, 5e-8);
  // Mass flow is flat around Mach 1, so this value stands for the uncorrected sonic flow to all
  // the digits given.
  EXPECT_NEAR(FM_M(0.999999, area, p0, k, R, T0), 0.5459469, 5e-8);
  // nextafter gives the largest double below 1, so the ratio holds only the jump at Mach 1:
  // 0.5103997 / 0.5459469 is about 0.93489, the coefficient for k = 1.05.
  EXPECT_NEAR(FM_M(1, area, p0, k, R, T0) / FM_M(std::nextafter(1.0, 0.0), area, p0, k, R, T0),
              discharge_coefficient(k), 1e-12);
  EXPECT_NEAR(VE_M(1, k, R, T0), 572.5425, 5e-5);
  EXPECT_NEAR(VE_M(3, k, R, T0), 1571.169, 5e-4);
  EXPECT_EQ(FM_M(0, area, p0, k, R, T0), 0.0);
  EXPECT_EQ(VE_M(0, k, R, T0), 0.0);
}

TEST(NozzleRelations, MachOfFullExpansion) {
  EXPECT_NEAR(M_CRI(5e6, 1e5, 1.05), 2.861942, 5e-7);
  for (double k : {1.04, 1.1, 1.4}) {
    SCOPED_TRACE(k);
    // Ratio of chamber to outside pressure at which full expansion just reaches Mach 1; for k =
    // 1.4 it is 1.2^3.5, about 1.893.
    const double critical_ratio = std::pow((k + 1) / 2, k / (k - 1));
    EXPECT_NEAR(M_CRI(critical_ratio * 1e5, 1e5, k), 1.0, 1e-12);
    EXPECT_EQ(M_CRI(2e6, 2e6, k), 0.0);
    // With the chamber below the outside pressure there is no expansion, and the result is NaN,
    // not 0.
    EXPECT_TRUE(std::isnan(M_CRI(0.9e5, 1e5, k)));
  }
  EXPECT_TRUE(std::isnan(M_CRI(std::nan(""), 1e5, 1.05)));
}

}  // namespace
