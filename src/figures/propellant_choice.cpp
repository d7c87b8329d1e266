/*
 * Takes the options' gas constants only when k, T0 and molar mass are all given; otherwise the
 * case's propellant index stands alone.
 */
#include "figures/propellant_choice.hpp"

Propellant propellant_of(const CaseData& in, const Options& o) {
  Propellant p;
  p.index = in.propellant;
  if (!o.propelente_k || !o.propelente_t0_k || !o.propelente_massa_molar) return p;
  p.constant = true;
  p.k = *o.propelente_k;
  p.T0 = *o.propelente_t0_k;
  p.R = kUniversalGasConstant / *o.propelente_massa_molar;
  p.chi = o.propelente_fracao_condensada.value_or(0.0);
  return p;
}
