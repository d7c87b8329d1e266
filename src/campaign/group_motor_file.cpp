/*
 * Turns a propellant group's piecewise law into an openMotor motor. The group's first firing
 * supplies the grain, the nozzle and the gas, tested_motor() makes a motor from them and the first
 * piece, and its first tab then serves as the pattern for one tab per piece.
 */
#include "campaign/group_motor_file.hpp"

#include <algorithm>
#include <cmath>

#include "figures/tested_motor.hpp"

namespace {

double c_star_of(const Firing& f) {
  // The throat area times the integral of the chamber pressure over the
  // processed curve, over M, as the case's own motor file takes it.
  double area = 0;
  // Trapezoids over the rows, with 1e6 taking MPa to Pa; fewer than two rows give 0.
  for (std::size_t i = 1; i < f.t.size(); ++i)
    area += (f.t[i] - f.t[i - 1]) * (f.p[i - 1] + f.p[i]) * 0.5 * 1e6;
  return firing_nozzle(f).Ag * area / f.in.M;
}

}  // namespace

std::optional<RicMotor> group_motor(const PropellantGroup& g, std::string& why) {
  if (g.gauge) {
    why =
        "a lei do grupo está em pressão manométrica (queima_pressao = manometrica) e a do "
        "openMotor é em pressão absoluta";
    return std::nullopt;
  }
  if (g.pieces.pieces.empty() || g.firings.empty() || g.firings.front().firing.grains.empty()) {
    why = g.pieces.pieces.empty() ? "sem lei por faixas"
                                  : "sem a geometria do grão do primeiro ensaio";
    return std::nullopt;
  }
  const Firing& f = g.firings.front().firing;
  const LawPiece& first = g.pieces.pieces.front();
  TestedMotorInputs in;
  in.grains = f.grains;
  in.name = g.name;
  in.M = f.in.M;
  in.Dg = f.in.Dg;
  in.De = f.in.De;
  in.pa = f.in.pa;
  in.mode = f.in.mode;
  // From mm/s and MPa to m/s and Pa: a = 5 with n = 0.3 becomes 5e-3 * 10^-1.8, about 7.92e-5.
  in.a_si = first.a * 1e-3 * std::pow(1e6, -first.n);
  in.n = first.n;
  in.p_c = f.p_c * 1e6;
  in.p_max = f.p.empty() ? in.p_c : *std::max_element(f.p.begin(), f.p.end()) * 1e6;
  const NozzleModel model = firing_nozzle(f);
  TrialState t;
  evaluate_trial(model, in.p_c, t);
  in.k = t.k;
  // A molar mass given in the options is used directly; otherwise it follows from the gas constant
  // R of the evaluated state.
  in.m = f.propellant.constant && f.options.propelente_massa_molar
             ? *f.options.propelente_massa_molar
             : kUniversalGasConstant / t.R;
  in.model_cf = t.Fk / (in.p_c * model.Ag);
  in.c_star = c_star_of(f);

  RicMotor motor = tested_motor(in).motor;
  const RicTab tab = motor.tabs.front();
  motor.tabs.clear();
  const std::size_t n = g.pieces.pieces.size();
  for (std::size_t i = 0; i < n; ++i) {
    const LawPiece& piece = g.pieces.pieces[i];
    RicTab t_i = tab;
    // The outer limits come from the pattern tab so that the range stays covered: with one break
    // at 3 MPa, the first tab ends at 3e6 Pa and the second runs from there to at least the
    // pattern's maximum.
    t_i.min_pressure = i == 0 ? tab.min_pressure : piece.p_min * 1e6;
    t_i.max_pressure =
        i + 1 == n ? std::max(tab.max_pressure, piece.p_max * 1e6) : piece.p_max * 1e6;
    t_i.a = piece.a * 1e-3 * std::pow(1e6, -piece.n);
    t_i.n = piece.n;
    motor.tabs.push_back(t_i);
  }
  const std::string problem = openmotor_range_error(motor);
  if (!problem.empty()) {
    why = problem;
    return std::nullopt;
  }
  return motor;
}
