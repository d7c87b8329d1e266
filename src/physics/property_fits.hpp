#pragma once
#include <cstdint>

/// Powers of x = log10 p shared by the fits at one pressure, formed by the
/// fixed multiplication chain x2 = x*x, x3 = x2*x, x4 = x2*x2, x5 = x3*x2,
/// x6 = x3*x3, x7 = x4*x3, x8 = x4*x4, x9 = x6*x3 (the same bits everywhere).
struct FitPowers {
  explicit FitPowers(double p);
  double x[10];  // x[n] = x^n; x[0] unused
};

/// The propellant property fits: polynomials of degree nine in log10 p with
/// single-precision coefficients per propellant 0..3, summed from the ninth
/// degree down to the constant. The index must be 0..3 (checked when the case
/// is read). At p = 1e6 Pa for propellant 0: FK 1.05111, FT0 1635.48 K,
/// FR 203.606 J/(kg K), FQUI 0.377961.
double FK(std::int32_t propellant, const FitPowers& x);
double FT0(std::int32_t propellant, const FitPowers& x);
double FR(std::int32_t propellant, const FitPowers& x);
double FQUI(std::int32_t propellant, const FitPowers& x);

inline double FK(std::int32_t propellant, double p) {
  return FK(propellant, FitPowers(p));
}
inline double FT0(std::int32_t propellant, double p) {
  return FT0(propellant, FitPowers(p));
}
inline double FR(std::int32_t propellant, double p) {
  return FR(propellant, FitPowers(p));
}
inline double FQUI(std::int32_t propellant, double p) {
  return FQUI(propellant, FitPowers(p));
}
