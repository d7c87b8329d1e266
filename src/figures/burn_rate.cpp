/*
 * Turns the nozzle flow of the processed curve into burn rates and fits a power law of rate
 * against pressure. burn_rate gathers the inputs from the run and refuses a flow without mass;
 * burn_rate_of then takes the regression from regression_from_flow, converts units, picks the
 * points to fit and collects the warnings. The points are picked in a second pass, because the
 * band's lower limit depends on the peak pressure found in the first.
 */
#include "figures/burn_rate.hpp"

#include <algorithm>
#include <cmath>

#include "figures/trapezoid.hpp"
#include "run/paths.hpp"
#include "run/run_error.hpp"
#include "textio/plain_number.hpp"

namespace {

// A figure of a warning: four significant digits, in plain decimal notation
// ("20630 g", never "2.063e+04 g").
std::string shown(double v) {
  return message_number(v, 4);
}

// The fit's pressure (MPa) of a stagnation pressure p0 (Pa).
double fit_pressure(const BurnInputs& in, double p0) {
  return (in.gauge ? p0 - in.pa : p0) / 1e6;
}

// The tests of n, the pressure ratio and r² are negated comparisons, so a NaN figure gives the
// warning too.
void add_law_warnings(const PowerLaw& law, std::vector<std::string>& w) {
  if (!law.fitted) {
    w.push_back("só " + std::to_string(law.points) +
                " ponto(s) na faixa do ajuste (são precisos ao menos 3 com pressões diferentes): "
                "a lei r = a·p^n não foi ajustada");
    return;
  }
  if (!(law.n > 0 && law.n < 1))
    w.push_back("o expoente n = " + shown(law.n) +
                " está fora de (0, 1): a geometria do grão ou as faces inibidas provavelmente "
                "estão erradas");
  const double ratio = law.p_max / law.p_min;
  if (!(ratio >= 1.5))
    w.push_back("a maior pressão da faixa do ajuste é só " + shown(ratio) +
                " vezes a menor (abaixo de 1,5): n é mal determinado; use r_c = " + shown(law.r_c) +
                " mm/s em p_c = " + shown(law.p_c) + " MPa");
  if (!(law.r2 >= 0.9))
    w.push_back("r² = " + shown(law.r2) +
                " (abaixo de 0,9): os pontos do ajuste se afastam da lei r = a·p^n");
  if (law.points < 20)
    w.push_back("só " + std::to_string(law.points) + " pontos no ajuste (menos de 20)");
}

}  // namespace

Regression regression_from_flow(const Grain& g, const std::vector<double>& flow, double dt) {
  Regression out;
  const std::size_t n = flow.size();
  std::vector<double> burned(n, 0);
  for (std::size_t i = 1; i < n; ++i)
    burned[i] = burned[i - 1] + half_step_area(dt, flow[i - 1], flow[i]);
  out.model_mass = n ? burned[n - 1] : 0;
  const double volume = grain_volume(g, 0);
  // Scales the flow so that its whole integral equals the grain's volume; with points present,
  // that integral must not be 0.
  const double per_kg = volume / out.model_mass;  // m³ of grain per kg of flow
  out.s.resize(n);
  out.area.resize(n);
  out.rate.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    // Exactly 0 at the last point, so that rounding cannot leave a sliver of grain. A constant
    // flow over three points leaves 1, 1/2 and 0 of the volume.
    const double remaining = i + 1 == n ? 0 : volume - burned[i] * per_kg;
    out.s[i] = regression_for_volume(g, remaining);
    out.area[i] = burning_area(g, out.s[i]);
    out.rate[i] = flow[i] * per_kg / out.area[i];
  }
  return out;
}

BurnRate burn_rate_of(const BurnInputs& in) {
  BurnRate b;
  b.gauge = in.gauge;
  const std::size_t n = in.flow.size();
  const Regression reg = regression_from_flow(in.grain, in.flow, in.dt);
  const double web = grain_web(in.grain);
  b.web_mm = web * 1000;
  b.volume_m3 = grain_volume(in.grain, 0);
  b.t = in.t;
  b.s_mm.resize(n);
  b.ab_mm2.resize(n);
  b.kn.resize(n);
  b.p_mpa.resize(n);
  b.r_mm_s.resize(n);
  b.in_fit.assign(n, false);
  // Not 0, since gauge pressures can all be negative.
  double p_top = -INFINITY;
  for (std::size_t i = 0; i < n; ++i) {
    b.s_mm[i] = reg.s[i] * 1000;
    b.ab_mm2[i] = reg.area[i] * 1e6;
    b.kn[i] = reg.area[i] / in.throat_area;
    b.p_mpa[i] = fit_pressure(in, in.p0[i]);
    b.r_mm_s[i] = reg.rate[i] * 1000;
    p_top = std::max(p_top, b.p_mpa[i]);
  }
  if (n) {
    b.kn_initial = b.kn.front();
    b.kn_final = b.kn.back();
    b.kn_max = *std::max_element(b.kn.begin(), b.kn.end());
  }

  // The band: a share of the largest pressure, the floor, the web's middle.
  std::vector<double> p, r;
  for (std::size_t i = 0; i < n; ++i) {
    const double share = reg.s[i] / web;
    // With band 0.3 and a peak of 5 MPa, points under 1.5 MPa are left out; with web_cut 0.05,
    // s/web must lie from 0.05 to 0.95. The last tests drop gauge pressures at or below ambient,
    // and the rates that a zero flow or a zero burning area gives.
    b.in_fit[i] = b.p_mpa[i] >= in.band * p_top && b.p_mpa[i] >= in.p_floor &&
                  share >= in.web_cut && share <= 1 - in.web_cut && b.p_mpa[i] > 0 &&
                  b.r_mm_s[i] > 0 && std::isfinite(b.r_mm_s[i]);
    if (!b.in_fit[i]) continue;
    p.push_back(b.p_mpa[i]);
    r.push_back(b.r_mm_s[i]);
  }
  b.law = fit_power_law(p, r);

  // The same rates against the measured pressure, at the same instants.
  if (!in.measured_bar.empty()) {
    b.measured = true;
    std::vector<double> pm, rm;
    for (std::size_t k = 0; k < in.measured_bar.size(); ++k) {
      const std::size_t i = in.measured_from + k;
      const double measured = fit_pressure(in, in.measured_bar[k] * 100000);
      // The bounds test comes first, because in_fit has only n entries. Points are chosen by the
      // reconstructed pressure's band, so both laws use the same instants, less those whose
      // measured pressure is not above 0.
      if (i >= n || !b.in_fit[i] || !(measured > 0)) continue;
      pm.push_back(measured);
      rm.push_back(b.r_mm_s[i]);
    }
    b.measured_law = fit_power_law(pm, rm);
  }

  // The density, a check of M and the geometry.
  b.density_from_mass = in.M / b.volume_m3;
  // This choice does not touch the rates, which come from the geometric volume and the shape of
  // the flow.
  b.density = in.density_given > 0 ? in.density_given : b.density_from_mass;
  b.model_mass_g = reg.model_mass * 1000;
  // The scaled flow consumes the grain whatever its size, so this ratio is what shows a flow that
  // disagrees with M.
  b.model_mass_ratio = reg.model_mass / in.M;

  // Nakka's figure: the web over the time between the first and the last
  // point at 5 % of the largest pressure or more, at the mean pressure there.
  std::size_t i1 = n, i2 = 0;
  for (std::size_t i = 0; i < n; ++i)
    if (b.p_mpa[i] >= 0.05 * p_top) {
      i1 = std::min(i1, i);
      i2 = i;
    }
  if (i1 < i2) {
    double area = 0;
    // Points between i1 and i2 that dip below the level still count.
    for (std::size_t i = i1; i < i2; ++i) area += half_step_area(in.dt, b.p_mpa[i], b.p_mpa[i + 1]);
    b.t_nakka_start = in.t[i1];
    b.t_nakka_end = in.t[i2];
    const double span = b.t_nakka_end - b.t_nakka_start;
    b.r_nakka = b.web_mm / span;
    b.p_nakka = area / span;
  }

  add_law_warnings(b.law, b.warnings);
  if (!(b.model_mass_ratio >= 0.8 && b.model_mass_ratio <= 1.2))
    b.warnings.push_back("a massa que o fluxo do modelo dá, " + shown(b.model_mass_g) + " g, é " +
                         shown(b.model_mass_ratio) +
                         " vezes M (fora de 0,8 a 1,2): confira M, a garganta e o propelente");
  if (in.density_given > 0) {
    // Signed and relative to M over the volume: 1700 given against 1640 is about +3.7 % and warns,
    // 1680 is about +2.4 % and does not.
    const double off = (in.density_given - b.density_from_mass) / b.density_from_mass;
    if (std::fabs(off) > 0.03)
      b.warnings.push_back(std::string(in.density_name) + " = " + shown(in.density_given) +
                           " difere " + shown(off * 100) +
                           " % de M dividido pelo volume do grão (" + shown(b.density_from_mass) +
                           " kg/m³): confira M e a geometria");
  }
  return b;
}

Grain grain_of(const Options& o) {
  GrainSegments k;
  k.count = *o.grao_segmentos;
  k.outside = *o.grao_diametro_externo_mm / 1000;
  k.core = *o.grao_diametro_interno_mm / 1000;
  k.length = *o.grao_comprimento_mm / 1000;
  k.inhibited_faces = *o.grao_faces_inibidas;
  return Grain{{k}};
}

std::vector<RicSegment> motor_segments_of(const Options& o) {
  RicSegment g;
  g.diameter = *o.grao_diametro_externo_mm / 1000;
  g.core_diameter = *o.grao_diametro_interno_mm / 1000;
  g.length = *o.grao_comprimento_mm / 1000;
  g.inhibited_ends = *o.grao_faces_inibidas;
  g.inhibited = inhibited_ends_word(g.inhibited_ends);
  return std::vector<RicSegment>(static_cast<std::size_t>(*o.grao_segmentos), g);
}

Grain grain_of(const RicMotor& m) {
  Grain g;
  for (const RicSegment& r : m.grains)
    add_segments(g, {1, r.diameter, r.core_diameter, r.length, r.inhibited_ends});
  return g;
}

BurnRate burn_rate(const RunState& s, const PressureComparison* measured) {
  const Options& o = s.options;
  BurnInputs in;
  // The motor file's grain and density, checked when the file was read.
  in.grain = s.ric_motor ? grain_of(*s.ric_motor) : grain_of(o);
  in.dt = s.dt;
  in.throat_area = s.Ag;
  in.M = s.in.M;
  in.pa = s.in.pa;
  in.gauge = o.queima_pressao == "manometrica";
  in.band = o.queima_faixa_pressao;
  in.p_floor = o.queima_pressao_min_mpa.value_or(0);
  in.web_cut = o.queima_corte_alma;
  in.density_given = o.grao_densidade_kg_m3.value_or(0);
  if (s.ric_motor) {
    // Replaces the density of the options, and the name changes with it so that the warning points
    // to the right source.
    in.density_given = s.ric_motor->density;
    in.density_name = "data.propellant.density do arquivo do motor";
  }
  // Both ends are included, and point 0 of the vectors is record index s.first; measured_from
  // counts on this shifted index.
  for (std::int32_t i = s.first; i <= s.last; ++i) {
    in.t.push_back(s.T[i]);
    in.p0.push_back(s.P0[i]);
    in.flow.push_back(s.FLUXO_MASSA[i]);
  }
  if (measured) {
    in.measured_from = measured->from;
    in.measured_bar = measured->measured_bar;
  }
  double mass = 0;
  for (std::size_t i = 1; i < in.flow.size(); ++i)
    mass += half_step_area(in.dt, in.flow[i - 1], in.flow[i]);
  // regression_from_flow divides by this same integral, so it is checked before the call. A curve
  // of one point sums to 0 and is refused.
  if (!(mass > 0) || !std::isfinite(mass))
    throw RunError(result_path(s.in.Caso, "_queima.csv"),
                   "o fluxo de massa do modelo na curva processada não soma uma massa maior que "
                   "0; a taxa de queima não foi calculada");
  return burn_rate_of(in);
}
