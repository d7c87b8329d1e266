#pragma once
#include <cstdint>
#include <functional>

#include "output/run_log.hpp"
#include "physics/propellant.hpp"
#include "run/run_state.hpp"

/// The nozzle of the case, as the thrust model sees it: the propellant whose
/// products it expands (the fits of an index, or constants) and its geometry.
struct NozzleModel {
  Propellant propellant;
  std::int32_t mode;  // 0 throat, 1 optimal, 2 fixed exit diameter
  double pa, Ag, Dg, De;
};

/// The values of the last evaluation: gas state, flow, and the trial's pressure
/// pk and thrust Fk. A trial whose Mach number is not a number leaves them all
/// but the gas state unchanged.
struct TrialState {
  double k = 0, T0 = 0, R = 0, Ma = 0;
  double mdot = 0, V = 0, pe = 0;
  double pk = 0, Fk = 0;
};

/// The relative tolerance of the search and of the exit-Mach iteration: 1e-10
/// rounded to single precision and widened to a double, 1.000000013351432e-10,
/// the value the program has always used (its step counts depend on the bits).
inline constexpr double kSearchTolerance = static_cast<double>(1e-10f);

/// Exit Mach number of the fixed exit (mode 2, under-expanded) by Newton's
/// method on the area-Mach relation; when the start value Ma*eps/(Dopt/Dg)^2
/// leads below Mach 1 or to NaN, the iteration is run again from Ma.
double exit_mach(double k, double Ma, double Dg, double De, double Dopt);

/// Trial evaluation at p0 by the expansion mode; returns false, changing only
/// the gas state, when the Mach number of full expansion is not a number.
bool evaluate_trial(const NozzleModel& m, double p0, TrialState& t);

/// Starting evaluation of a point at p0, by the throat rule when choked;
/// returns the thrust.
double evaluate_start(const NozzleModel& m, double p0, TrialState& t);

/// Solves one point for the stagnation pressure giving thrust Fj: the damped
/// secant search, then the bisection when the secant did not converge in 1000
/// trials. `p0` carries the pressure from point to point. Returns false when
/// neither converged; `steps` is the trial count written to the run log.
bool solve_point(const NozzleModel& m, double Fj, double& p0, TrialState& t, std::int32_t& steps);

/// The nozzle model of the run: the case's nozzle, s.Ag, and the propellant of
/// propellant_of (the options' constants or the index's fits).
NozzleModel nozzle_model(const RunState& s);

/// Reconstructs P0, FLUXO_MASSA, VELOCIDADE_EJECAO, FP and FQML over the
/// processed curve as reconstruct_pressures does, without the run log, the
/// progress line or the console: false when a point cannot be solved.
bool reconstruct_pressures_quietly(RunState& s);

/// Called with the range of points whose flow values have just become final.
using SolvedPoints = std::function<void(std::int32_t from, std::int32_t to)>;

/// Reconstructs P0, FLUXO_MASSA, VELOCIDADE_EJECAO, FP and FQML over the
/// processed curve, one run-log line (j, steps) per point, telling `solved`
/// every few thousand points; a long search shows its progress on standard
/// error when that is a terminal (SearchProgress). On a point that cannot be
/// solved it erases that progress, calls `failing`, writes ERRO 01 to the
/// console once every file written so far is complete, waits for Enter (not
/// when standard input is closed) and throws SearchFailure.
void reconstruct_pressures(RunState& s, RunLog& log, const SolvedPoints& solved = {},
                           const std::function<void()>& failing = {});
