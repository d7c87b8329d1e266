/*
 * Builds an openMotor motor description from the figures of a test firing. tested_motor copies the
 * geometry, burn law and gas constants from its inputs, then solves openMotor's own formulas
 * backwards: the nozzle efficiency from the thrust coefficient, the combustion temperature from
 * c*. firing_c_star and absolute_pressure_law derive a c* and a burn law from a run.
 * openmotor_range_error inspects a motor and returns the first objection as text, or an empty
 * string when it has none; tested_motor does not call it, so that check is left to the caller.
 */
#include "figures/tested_motor.hpp"

#include <cmath>

#include "figures/trapezoid.hpp"
#include "physics/grain_geometry.hpp"
#include "physics/nozzle_relations.hpp"
#include "textio/shortest_number.hpp"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kMaxAmbient = 102000;  // Pa: openMotor takes a larger one for a vacuum
constexpr double kTabStep = 1e5;        // Pa: the tab's top is rounded up to 0.1 MPa

// (2/(k+1))^((k+1)/(k−1)), the choked-flow factor of openMotor's c*.
double choked_factor(double k) {
  return std::pow(2 / (k + 1), (k + 1) / (k - 1));
}

// openMotor's area ratio (throat over exit) of a flow expanded to the
// pressure ratio pr = p/pc.
double throat_over_exit(double k, double pr) {
  // Needs k > 1, as k - 1 is a divisor, and pr between 0 and 1, beyond which the root's argument
  // turns negative.
  return std::pow((k + 1) / 2, 1 / (k - 1)) * std::pow(pr, 1 / k) *
         std::sqrt((k + 1) / (k - 1) * (1 - std::pow(pr, (k - 1) / k)));
}

// The exit pressure ratio of an exit `ratio` times the throat's area, on the
// supersonic branch: the area ratio rises from 0 at pr = 0 to 1 at the
// critical ratio, so bisection between them finds it.
double exit_pressure_ratio(double k, double ratio) {
  // hi is the critical pressure ratio, about 0.564 for k = 1.2; stopping there keeps the subsonic
  // solution out. An exit as wide as the throat has target 1 and converges to hi.
  double lo = 0, hi = std::pow(2 / (k + 1), k / (k - 1));
  const double target = 1 / ratio;
  for (int i = 0; i < 200 && lo < hi; ++i) {
    const double mid = lo + (hi - lo) / 2;
    // Once lo and hi are neighbouring doubles, the midpoint rounds to one of them and halving can
    // gain nothing more.
    if (mid == lo || mid == hi) break;
    (throat_over_exit(k, mid) < target ? lo : hi) = mid;
  }
  return lo + (hi - lo) / 2;
}

// One property of the motor with openMotor's range for it.
struct Ranged {
  std::string where;  // e.g. "data.nozzle.throat"
  std::string what;   // what it is, in Portuguese
  double value, lo, hi;
};

// The order of the rows matters: openmotor_range_error reports the first bad one, going through
// config, grains, nozzle, density and tabs. Both bounds of a row are accepted values.
std::vector<Ranged> ranged_values(const RicMotor& m) {
  const RicConfig& c = m.config;
  std::vector<Ranged> out = {
      {"data.config.ambPressure", "pressão ambiente (Pa)", c.amb_pressure, 0.0001, 102000},
      {"data.config.burnoutThrustThres", "empuxo do fim da queima (% do pico)",
       c.burnout_thrust_thres, 0.01, 10},
      {"data.config.burnoutWebThres", "alma do fim da queima (m)", c.burnout_web_thres, 2.54e-5,
       3.175e-3},
      {"data.config.flowSeparationWarnPercent", "parcela do aviso de separação do escoamento",
       c.flow_separation_warn_percent, 0, 1},
      {"data.config.mapDim", "resolução do mapa dos grãos", double(c.map_dim), 250, 2000},
      {"data.config.maxMassFlux", "fluxo de massa máximo (kg/(m²·s))", c.max_mass_flux, 0, 1e4},
      {"data.config.maxPressure", "pressão máxima (Pa)", c.max_pressure, 0, 7e7},
      {"data.config.minPortThroat", "razão mínima entre o furo e a garganta", c.min_port_throat, 1,
       4},
      {"data.config.sepPressureRatio", "razão de pressão da separação", c.sep_pressure_ratio, 0.001,
       1},
      {"data.config.timestep", "passo de tempo (s)", c.timestep, 0.0001, 0.1},
  };
  for (std::size_t i = 0; i < m.grains.size(); ++i) {
    const RicSegment& g = m.grains[i];
    // The path counts from 0 and the Portuguese text from 1, so data.grains[0] is "grão 1".
    const std::string where = "data.grains[" + std::to_string(i) + "].properties.";
    const std::string which = " do grão " + std::to_string(i + 1);
    out.push_back({where + "diameter", "diâmetro externo" + which + " (m)", g.diameter, 0, 1});
    out.push_back(
        {where + "coreDiameter", "diâmetro do furo" + which + " (m)", g.core_diameter, 0, 1});
    out.push_back({where + "length", "comprimento" + which + " (m)", g.length, 0, 3});
  }
  const RicNozzle& z = m.nozzle;
  out.insert(
      out.end(),
      {{"data.nozzle.throat", "diâmetro da garganta (m)", z.throat, 0, 0.5},
       {"data.nozzle.exit", "diâmetro de saída (m)", z.exit, 0, 1},
       {"data.nozzle.efficiency", "eficiência da tubeira", z.efficiency, 0, 2},
       {"data.nozzle.divAngle", "meio-ângulo do divergente (graus)", z.div_angle, 0, 90},
       {"data.nozzle.convAngle", "meio-ângulo do convergente (graus)", z.conv_angle, 0, 90},
       {"data.nozzle.throatLength", "comprimento da garganta (m)", z.throat_length, 0, 0.5},
       {"data.nozzle.slagCoeff", "coeficiente de escória ((m·Pa)/s)", z.slag_coeff, 0, 1e6},
       {"data.nozzle.erosionCoeff", "coeficiente de erosão da garganta (m/(s·Pa))", z.erosion_coeff,
        0, 1e6},
       {"data.propellant.density", "massa específica do propelente (kg/m³)", m.density, 1, 10000}});
  for (std::size_t i = 0; i < m.tabs.size(); ++i) {
    const RicTab& t = m.tabs[i];
    const std::string where = "data.propellant.tabs[" + std::to_string(i) + "].";
    const std::string which = " da faixa " + std::to_string(i + 1);
    out.insert(out.end(),
               {{where + "minPressure", "pressão mínima" + which + " (Pa)", t.min_pressure, 0, 7e7},
                {where + "maxPressure", "pressão máxima" + which + " (Pa)", t.max_pressure, 0, 7e7},
                {where + "a", "coeficiente a" + which + " (m/(s·Pa^n))", t.a, 1e-8, 2},
                {where + "n", "expoente n" + which, t.n, -0.99, 0.99},
                {where + "k", "razão de calores específicos k" + which, t.k, 1 + 1e-6, 10},
                {where + "t", "temperatura de combustão t" + which + " (K)", t.t, 1, 10000},
                {where + "m", "massa molar dos gases m" + which + " (g/mol)", t.m, 1e-6, 100}});
  }
  return out;
}

}  // namespace

double openmotor_c_star(double k, double t, double m) {
  // A molar mass in g/mol is the same number in kg/kmol, so it goes with 8314.46 J/(kmol·K)
  // without a factor of 1000.
  const double num = std::sqrt(k * kUniversalGasConstant / m * t);
  const double denom = k * std::sqrt(choked_factor(k));
  return num / denom;
}

// The inverse of openmotor_c_star: squaring its quotient and solving for t gives c*² k f m / R,
// with f = choked_factor(k). Change the two together, or the temperature written to the tab no
// longer gives back the c* it came from.
double openmotor_temperature(double c_star, double k, double m) {
  return c_star * c_star * k * choked_factor(k) * m / kUniversalGasConstant;
}

// The result is proportional to nozzle.efficiency, which tested_motor relies on. pc and p_amb are
// absolute pressures in the same unit.
double openmotor_thrust_coefficient(const RicNozzle& nozzle, double k, double pc, double p_amb) {
  const double ratio = (nozzle.exit / nozzle.throat) * (nozzle.exit / nozzle.throat);
  const double pe = exit_pressure_ratio(k, ratio) * pc;
  const double momentum =
      std::sqrt(2 * (k * k) / (k - 1) * choked_factor(k) * (1 - std::pow(pe / pc, (k - 1) / k)));
  // The pressure term is negative when the gas leaves below ambient: pe 0.5 bar, ambient 1 bar,
  // ratio 9 and pc 50 bar take 0.09 off.
  const double ideal = momentum + (pe - p_amb) * ratio / pc;
  const double divergence = (1 + std::cos(nozzle.div_angle * kPi / 180)) / 2;
  const double aspect = nozzle.throat_length / nozzle.throat;
  // A throat 3 mm long and 10 mm wide has aspect 0.3 and factor 0.98001; beyond 0.45 the factor is
  // a flat 0.95.
  const double throat = aspect > 0.45 ? 0.95 : 0.99 - 0.0333 * aspect;
  const double skin = 0.99;
  // The skin term scales the ideal coefficient and adds a constant 0.01, so 1.5 becomes 1.495
  // before the other losses.
  return divergence * throat * nozzle.efficiency * (skin * ideal + (1 - skin));
}

TestedMotor tested_motor(const TestedMotorInputs& in) {
  TestedMotor out;
  RicMotor& m = out.motor;
  m.version = "0.6.0";
  m.grains = in.grains;  // each with its word (the writer writes its count's for any other)

  // The nozzle: the exit by the expansion mode, the efficiency that matches
  // the model's thrust coefficient at the central pressure.
  m.nozzle = RicNozzle{};
  m.nozzle.throat = in.Dg;
  if (in.mode == 2) {
    m.nozzle.exit = in.De;
  } else if (in.mode == 1) {
    // Areas go with the square of the diameters: ratio 9 and Dg 0.01 m give an exit of 0.03 m.
    const double ratio = optimal_area_ratio(in.k, M_CRI(in.p_c, in.pa, in.k));
    m.nozzle.exit = std::sqrt(ratio * (in.Dg * in.Dg));
  } else {
    // Any other mode ends the nozzle at the throat, an area ratio of 1, which is the smallest
    // openmotor_range_error accepts.
    m.nozzle.exit = in.Dg;
  }
  m.config = RicConfig{};
  m.config.amb_pressure = in.pa;
  // A pa of 103000 Pa is stored as 102000 and flagged for the caller. Only the upper bound is
  // handled here; a pa below 0.0001 is left for openmotor_range_error to refuse.
  if (in.pa > kMaxAmbient) {
    m.config.amb_pressure = kMaxAmbient;
    out.ambient_clamped = true;
  }
  // With the efficiency at 1 the coefficient below is the lossless-efficiency value, and dividing
  // model_cf by it gives the efficiency wanted. The exit and the ambient pressure, clamped or not,
  // must already be set, since both enter the coefficient.
  m.nozzle.efficiency = 1;
  m.nozzle.efficiency =
      in.model_cf / openmotor_thrust_coefficient(m.nozzle, in.k, in.p_c, m.config.amb_pressure);

  // The propellant: this firing's density, law and c*.
  m.propellant_name = in.name;
  // The mass over the volume of the grains already placed in m, so the density agrees with the
  // geometry being exported.
  m.density = in.M / grain_volume(grain_of(m), 0);
  RicTab tab;
  tab.min_pressure = 0;
  // Twice the peak, rounded up: p_max 6.23 MPa gives 12.46, then 12.5 MPa. A peak above 35 MPa
  // takes this past the 7e7 Pa limit in ranged_values.
  tab.max_pressure = std::ceil(2 * in.p_max / kTabStep) * kTabStep;
  tab.a = in.a_si;
  tab.n = in.n;
  tab.k = in.k;
  tab.m = in.m;
  tab.t = openmotor_temperature(in.c_star, in.k, in.m);
  m.tabs = {tab};
  return out;
}

// Sums trapezoids between consecutive points, so P0[s.last] is read too and must exist. Example: a
// steady 5e6 Pa for 2 s, Ag 1e-4 m² and M 0.7 kg give about 1428.6 m/s.
double firing_c_star(const RunState& s) {
  double area = 0;
  for (std::int32_t i = s.first; i < s.last; ++i)
    area += half_step_area(s.dt, s.P0[i], s.P0[i + 1]);
  return s.Ag * area / s.in.M;
}

PowerLaw absolute_pressure_law(const RunState& s, const BurnRate& b) {
  // A law in gauge pressure cannot be converted by adjusting its coefficient, because a(p - pa)^n
  // is not a power law in p; the same points are fitted again instead.
  if (!b.gauge) return b.law;
  std::vector<double> p, r;
  for (std::size_t i = 0; i < b.in_fit.size(); ++i) {
    if (!b.in_fit[i]) continue;
    // in_fit and r_mm_s count from the start of the processed curve while P0 covers the whole
    // record, hence the s.first shift. Pressures enter the fit in MPa.
    p.push_back(s.P0[s.first + static_cast<std::int32_t>(i)] / 1e6);
    r.push_back(b.r_mm_s[i]);
  }
  return fit_power_law(p, r);
}

std::string openmotor_range_error(const RicMotor& m) {
  // The negated test also refuses NaN, which fails both comparisons.
  for (const Ranged& v : ranged_values(m))
    if (!(v.value >= v.lo && v.value <= v.hi))
      return v.where + " = " + shortest_text(v.value) + " (" + v.what +
             ") está fora da faixa que o openMotor aceita, de " + shortest_text(v.lo) + " a " +
             shortest_text(v.hi) + ": ele trocaria esse valor pelo seu padrão sem aviso";
  // Empty lists add no rows to ranged_values, so the loop above cannot notice them.
  if (m.grains.empty()) return "o motor não tem grão (data.grains)";
  if (m.tabs.empty()) return "o propelente não tem faixa de pressão (data.propellant.tabs)";
  for (std::size_t i = 0; i < m.tabs.size(); ++i) {
    const RicTab& t = m.tabs[i];
    if (!(t.min_pressure < t.max_pressure))
      return "a faixa " + std::to_string(i + 1) + " do propelente vai de " +
             shortest_text(t.min_pressure) + " a " + shortest_text(t.max_pressure) +
             " Pa: o openMotor pede a pressão mínima menor que a máxima";
    // The strict comparisons let tabs touch: 0 to 5 MPa beside 5 to 8 passes, while 0 to 5 with 3
    // to 8 is refused because 5 lies inside the second.
    for (std::size_t j = 0; j < m.tabs.size(); ++j)
      if (j != i && m.tabs[j].min_pressure < t.max_pressure &&
          t.max_pressure < m.tabs[j].max_pressure)
        return "as faixas " + std::to_string(i + 1) + " e " + std::to_string(j + 1) +
               " do propelente se sobrepõem: o openMotor não as aceita";
  }
  for (std::size_t i = 0; i < m.grains.size(); ++i)
    if (!(m.grains[i].core_diameter < m.grains[i].diameter))
      return "o grão " + std::to_string(i + 1) +
             " tem o furo tão largo quanto o diâmetro externo: o openMotor não o simula";
  // The range table admits an efficiency of exactly 0, so it is excluded here.
  if (!(m.nozzle.efficiency > 0))
    return "data.nozzle.efficiency = 0: o openMotor não simula uma tubeira sem eficiência";
  if (!(m.nozzle.exit >= m.nozzle.throat))
    return "data.nozzle.exit = " + shortest_text(m.nozzle.exit) +
           " m é menor que a garganta: o openMotor não simula essa tubeira";
  return "";
}
