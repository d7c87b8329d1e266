/*
 * Combines the burn rate's law with the nozzle model's state at the law's central pressure, has
 * tested_motor build a motor from them, checks it against openMotor's ranges and writes it. The
 * conditions that end in RunError here are tested before write_ric_file, so none of them leaves a
 * newly written file. The warning about the ambient pressure follows the write, since the motor is
 * still usable with the clamped value.
 */
#include "driver/tested_motor_file.hpp"

#include <string>

#include "figures/extremes.hpp"
#include "figures/tested_motor.hpp"
#include "nozzle/pressure_search.hpp"
#include "output/warnings.hpp"
#include "reports/ric_writer.hpp"
#include "run/paths.hpp"
#include "run/run_error.hpp"
#include "textio/cp1252.hpp"
#include "textio/shortest_number.hpp"

namespace {

// The grain as tested: the motor file's grains as read, or the keys' equal
// segments, forward first.
std::vector<RicSegment> tested_grains(const RunState& s) {
  if (s.ric_motor) return s.ric_motor->grains;
  return motor_segments_of(s.options);
}

std::string propellant_name(const RunState& s) {
  // A motor file's own name is propelente_nome already (read_ric_motor).
  if (s.options.propelente_nome) return cp1252_to_utf8(*s.options.propelente_nome);
  return "propelente " + std::to_string(s.in.propellant);
}

}  // namespace

void write_tested_motor_file(const RunState& s, const BurnRate& b) {
  const std::string path = result_path(s.in.Caso, ".ric");
  const PowerLaw law = absolute_pressure_law(s, b);
  // Both fits are required: a_si, n and p_c below come from `law`, while the message counts the
  // points of b.law.
  if (!b.law.fitted || !law.fitted)
    throw RunError(path, "a taxa de queima não ajustou a lei r = a·p^n (" +
                             std::to_string(b.law.points) +
                             " ponto(s) na faixa do ajuste): sem ela não há propelente para o "
                             "openMotor, e o arquivo não foi escrito");

  TestedMotorInputs in;
  in.grains = tested_grains(s);
  in.name = propellant_name(s);
  in.M = s.in.M;
  in.Dg = s.in.Dg;
  in.De = s.in.De;
  in.pa = s.in.pa;
  in.mode = s.in.mode;
  in.a_si = law.a_si;
  in.n = law.n;
  // The law gives p_c in MPa and the nozzle model works in Pa: 4.2 becomes 4200000.
  in.p_c = law.p_c * 1e6;
  largest_of(s.P0, s.first, s.last, in.p_max);
  // The gas and the thrust coefficient of the nozzle model at p_c.
  const NozzleModel model = nozzle_model(s);
  TrialState t;
  // t.Ma is read only after a successful trial. The k and m set next are dropped by the throw when
  // this is false.
  const bool choked = evaluate_trial(model, in.p_c, t) && t.Ma > 1;
  in.k = t.k;
  const std::optional<double>& molar = s.options.propelente_massa_molar;
  // The key's molar mass counts only for a propellant the model treats as constant; otherwise m
  // follows from the trial's own gas constant.
  in.m = model.propellant.constant && molar ? *molar : kUniversalGasConstant / t.R;
  if (!choked)
    throw RunError(path, "na pressão central da lei, p_c = " + shortest(law.p_c) +
                             " MPa, a garganta não fica estrangulada: não há coeficiente de "
                             "empuxo da tubeira para o openMotor, e o arquivo não foi escrito");
  // Dimensionless: 500 N at 4e6 Pa with s.Ag = 1e-4 gives 1.25.
  in.model_cf = t.Fk / (in.p_c * s.Ag);
  in.c_star = firing_c_star(s);

  const TestedMotor motor = tested_motor(in);
  const std::string problem = openmotor_range_error(motor.motor);
  if (!problem.empty()) throw RunError(path, problem + "; o arquivo não foi escrito");
  write_ric_file(path, motor.motor);
  if (motor.ambient_clamped)
    warn("arquivo do openMotor (" + cp1252_to_utf8(path) +
         "): a pressão ambiente pa = " + shortest(s.in.pa) +
         " Pa passa do máximo que o openMotor aceita (102000 Pa, acima disso ele simula o "
         "vácuo); ambPressure foi escrito como 102000");
}
