#pragma once
#include <cstddef>
#include <vector>

// The burn-rate law of one propellant from several firings: the pooled fit of
// every firing's fit points, its standard errors by leaving one firing out at
// a time, and the law through one point per firing (Nakka's or the central
// one). Pressures in MPa, rates in mm/s, as the firings' burn-rate files give
// them.

/// The fit points of one firing (its no_ajuste = 1 rows), every one above 0.
struct FiringPoints {
  std::vector<double> p, r;  // MPa, mm/s
};

/// A law r = a·pⁿ over some points; `defined` false when they do not fix it
/// (too few firings or points, or one pressure only).
struct LawFit {
  bool defined = false;
  double a = 0, n = 0, r2 = 0;
  double p_min = 0, p_max = 0;  // MPa
  std::size_t points = 0;
};

/// Weighted least squares of ln r on ln p over every firing's points, each
/// point weighted 1/(its firing's points), so that every firing counts once
/// however densely it was sampled; r² is the weighted one. Two firings of
/// r = 5·p^0.35, one at 2 MPa (10 points) and one at 6 MPa (100 points), give
/// a = 5, n = 0.35 exactly, as one point each would.
LawFit pooled_law(const std::vector<FiringPoints>& firings);

/// Standard errors of the pooled a and n by leave-one-firing-out jackknife,
/// √((g−1)/g · Σ(θᵢ − θ̄)²) over the g laws with firing i left out; needs three
/// firings or more (`defined` false otherwise, or when a left-out law is not).
struct JackknifeErrors {
  bool defined = false;
  double u_a = 0, u_n = 0;
};
JackknifeErrors jackknife_errors(const std::vector<FiringPoints>& firings);

/// Firings whose pressures all lie within this ratio of each other fix no
/// exponent between them: their differences are the noise of the firings.
inline constexpr double kOnePressureRatio = 1.05;

/// Least squares of ln r on ln p through one point per firing, unweighted:
/// with two points the line through them. Pressures within kOnePressureRatio
/// of each other (or fewer than two points) leave it undefined.
/// (2, 5·2^0.35), (6, 5·6^0.35) -> a 5, n 0.35.
LawFit law_through_points(const std::vector<double>& p, const std::vector<double>& r);
