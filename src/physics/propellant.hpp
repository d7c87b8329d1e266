#pragma once
#include <cstdint>

/// The universal gas constant, J/(kmol·K): over a molar mass in g/mol it gives
/// a gas constant in J/(kg·K), 8314.462618 / 23.67 -> 351.26584782425005.
/// openMotor's own is the same.
inline constexpr double kUniversalGasConstant = 8314.462618;

/// The propellant whose products the nozzle model expands: the program's fits
/// of propellant `index` (0..3), or, with `constant`, the same k, T0 (K),
/// R (J/(kg K)) and condensed mass fraction chi at every pressure.
struct Propellant {
  std::int32_t index = 0;
  bool constant = false;
  double k = 0, T0 = 0, R = 0, chi = 0;
};

/// The properties of the products at one stagnation pressure: k, T0 (K),
/// R (J/(kg K)) and the condensed mass fraction chi.
struct GasProperties {
  double k, T0, R, chi;
};

/// The properties at p0 (Pa): FK, FT0, FR and FQUI of the propellant's index,
/// or its constants. Propellant 0 at 1e6 Pa: {1.05111, 1635.48, 203.606,
/// 0.377961}; {constant, k 1.21, T0 3500, R 351.27, chi 0} at any p0 gives
/// exactly those four.
GasProperties gas_properties(const Propellant& p, double p0);

/// k alone at p0 (Pa): the `k` of gas_properties, without the other fits.
double gas_k(const Propellant& p, double p0);
