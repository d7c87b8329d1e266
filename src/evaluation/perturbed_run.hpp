#pragma once
#include <optional>
#include <vector>

#include "figures/uncertainty.hpp"
#include "run/run_state.hpp"

/// What an evaluation is repeated from: the run (after the core stages), the
/// case as it was read (before the automatic definition set ti, tf and Fcor),
/// and the thrust samples 1..nc before negative ones are set to 0 (the
/// import's, when it gave them; otherwise the record's as read).
struct EvaluationBase {
  const RunState* run = nullptr;
  CaseData case_as_read;
  std::vector<double> thrust;  // index 1..nc (element 0 unused)
  bool certification = false;  // evaluate the certification figures too
};

/// The base with the run's thrust samples.
EvaluationBase evaluation_base(const RunState& s, const CaseData& case_as_read);

/// Changes to the inputs of one evaluation: every thrust sample becomes
/// gain*F + zero + noise[k] (then 0 when negative); the sample step is
/// dt*clock (and, with the manual window, ti and tf are scaled by clock, so
/// that the window keeps its samples); M, Dg and De are shifted (kg, m, m).
struct Perturbation {
  double gain = 1, zero = 0, clock = 1;
  double dM = 0, dDg = 0, dDe = 0;
  const std::vector<double>* noise = nullptr;  // N, index 1..nc
};

/// The whole evaluation again on the perturbed inputs, without writing
/// anything: record, curve definition, impulse, means, pressure
/// reconstruction and the figures. `scratch` is reused between calls. Empty
/// when the pressure search does not converge.
std::optional<FigureValues> evaluate_perturbed(const EvaluationBase& base, const Perturbation& p,
                                               RunState& scratch);

/// The figures of a run after its core stages.
FigureValues figures_of(const RunState& s, bool certification);
