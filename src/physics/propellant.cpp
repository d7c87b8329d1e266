/*
 * Gives the gas properties from the propellant's constants or from the fits at p0.
 */
#include "physics/propellant.hpp"

#include "physics/property_fits.hpp"

GasProperties gas_properties(const Propellant& p, double p0) {
  if (p.constant) return {p.k, p.T0, p.R, p.chi};
  // One x serves all four fits.
  const FitPowers x(p0);
  return {FK(p.index, x), FT0(p.index, x), FR(p.index, x), FQUI(p.index, x)};
}

double gas_k(const Propellant& p, double p0) {
  return p.constant ? p.k : FK(p.index, p0);
}
