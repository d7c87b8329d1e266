#pragma once
#include <cstddef>
#include <vector>

/// The burn-rate law r = a·pⁿ fitted by least squares of ln r on ln p (r in
/// mm/s, p in MPa), with the standard errors of a and n from the residuals
/// (u_a = a·u(ln a)), r², the pressure range, the robust pair p_c =
/// exp(mean ln p), r_c = a·p_cⁿ, and a in SI (r in m/s, p in Pa).
/// Exact data r = 5·p^0.4 at p = 1, 2, 4 MPa give a = 5, n = 0.4, u_a = u_n = 0,
/// r² = 1, p_c = 2, r_c = 6.5975, a_si = 5e-3·1e6^-0.4 = 1.9905e-5.
struct PowerLaw {
  bool fitted = false;  // at least 3 points with distinct pressures
  std::size_t points = 0;
  double a = 0, n = 0, u_a = 0, u_n = 0, r2 = 0;
  double p_min = 0, p_max = 0;  // MPa
  double p_c = 0, r_c = 0;      // MPa, mm/s
  double a_si = 0;              // m/s/Paⁿ
};

/// Fits the pairs (p[i], r[i]), every one above 0; fewer than 3 pairs, or
/// pressures all alike, leave `fitted` false (with `points` and the range set).
PowerLaw fit_power_law(const std::vector<double>& p, const std::vector<double>& r);
