#pragma once
#include <cstdint>

#include "physics/propellant.hpp"
#include "run/run_state.hpp"

/// Mean and peak of the reconstructed stagnation pressure over the processed
/// curve, in bar. The mean is the sum over first..last divided by
/// last - first (one interval fewer than the points), as report A has always
/// printed it.
struct ChamberPressure {
  double pmed_bar = 0, pmax_bar = 0;
};
ChamberPressure chamber_pressure(const RunState& s);

/// The masses carried by the motor as the nozzle model estimates them (g):
/// the gas, fm_num*tq; the condensed phase, from the condensed fraction q of
/// the run's propellant (propellant_of) at the mean pressure of the whole
/// record, gas*q/(1 - q); and the propellant, gas/(1 - q).
struct EmbarkedMasses {
  double gas = 0, condensate = 0, propellant = 0;
};
EmbarkedMasses embarked_masses(const RunState& s);

/// The nozzle that would expand the flow of point P0 (Pa) exactly to the
/// ambient pressure pa: its area ratio Ee and exit diameter Ds (m, for a
/// throat of diameter Dg). When the flow is not supersonic at the exit (Mach of
/// full expansion 1 or below), Ee = 1 and Ds = Dg.
struct OptimalExit {
  double Ee = 1, Ds = 0;
};
OptimalExit optimal_exit(const Propellant& propellant, double P0, double pa, double Dg);
