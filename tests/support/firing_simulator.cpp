/*
 * Turns a grain, a throat and a burn-rate law into a thrust record. At each burnt depth balance()
 * finds the pressure at which the grain makes what the nozzle passes, the nozzle model gives the
 * thrust there, and the rate turns depth into time; the curve is then sampled at `w` Hz and packed
 * into a MotorCase. throat_for_pressure() wraps the same balance in a second bisection, over the
 * throat. `law` has no default and must be set first: calling an empty std::function throws.
 */
#include "support/firing_simulator.hpp"

#include <cmath>
#include <vector>

#include "nozzle/pressure_search.hpp"

namespace pgtest {

namespace {

constexpr double kPi = 3.141592653589793;

double exit_of(const SimulatedFiring& f, double Dg) {
  return f.De > 0 ? f.De : 2 * Dg;
}

NozzleModel nozzle_of(const SimulatedFiring& f, double Dg) {
  return {f.propellant, f.mode, f.pa, kPi * 0.25 * Dg * Dg, Dg, exit_of(f, Dg)};
}

// The pressure (Pa) at which burning area `ab` makes what the nozzle lets out,
// by bisection on ln(burning/flow), which falls with the pressure.
double balance(const SimulatedFiring& f, const NozzleModel& m, double ab, TrialState& t) {
  // `law` takes MPa and gives mm/s, hence 1e6 and 1000: the first logarithm is of kg/s, like mdot.
  auto excess = [&](double p0) {
    evaluate_trial(m, p0, t);
    return std::log(f.density * ab * f.law(p0 / 1e6) / 1000) - std::log(t.mdot);
  };
  // The bracket spans about four decades, so the midpoint is geometric: from 101325 Pa the first
  // trial is near 10 MPa.
  double lo = f.pa * 1.0001, hi = 1e9;
  for (int k = 0; k < 200 && hi - lo > 1e-12 * hi; ++k) {
    const double mid = std::sqrt(lo * hi);
    (excess(mid) > 0 ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

}  // namespace

double throat_for_pressure(const SimulatedFiring& f, double p_mpa) {
  // The flow grows with the throat's area: bisect on the diameter.
  TrialState t;
  const double ab = burning_area(f.grain, 0);
  // The throat is sought no wider than the first segment's core.
  double lo = 1e-4, hi = f.grain.kinds[0].core;
  for (int k = 0; k < 100; ++k) {
    const double mid = 0.5 * (lo + hi);
    (balance(f, nozzle_of(f, mid), ab, t) / 1e6 > p_mpa ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

MotorCase simulated_case(const SimulatedFiring& f, const std::string& caso) {
  // The burn on a fine grid of the regression: pressure, thrust and the time
  // reached, dt = ds/r.
  const NozzleModel m = nozzle_of(f, f.Dg);
  const double web = grain_web(f.grain);
  constexpr int kSteps = 20000;
  std::vector<double> time(kSteps + 1), thrust(kSteps + 1);
  TrialState state;
  double last_rate = 0;
  for (int i = 0; i <= kSteps; ++i) {
    const double s = web * i / kSteps;
    const double p0 = balance(f, m, burning_area(f.grain, s), state);
    // balance() leaves `state` at its last trial, not at the pressure it returns, so the thrust
    // needs this evaluation.
    evaluate_trial(m, p0, state);
    thrust[i] = state.Fk;
    const double rate = f.law(p0 / 1e6) / 1000;
    // Trapezoid on 1/r: a 15 mm web at a steady 5 mm/s takes 0.15 ms a step, 3 s in all. The first
    // pass must not divide by last_rate, still 0.
    time[i] = i == 0 ? 0 : time[i - 1] + 0.5 * (web / kSteps) * (1 / last_rate + 1 / rate);
    last_rate = rate;
  }

  MotorCase c;
  const double start = 0.2, dt = 1.0 / f.w;
  c.record.clear();
  const int samples = static_cast<int>((start + time.back() + 0.3) / dt);
  // tau only grows, so k moves forward through the curve once and is kept between samples.
  std::size_t k = 0;
  for (int j = 0; j < samples; ++j) {
    const double tau = j * dt - start;
    double F = 0;
    if (tau >= 0 && tau <= time.back()) {
      while (k + 1 < time.size() && time[k + 1] < tau) ++k;
      const double u = (tau - time[k]) / (time[k + 1] - time[k]);
      F = thrust[k] + u * (thrust[k + 1] - thrust[k]);
    }
    c.record.push_back(number_text(j * dt) + " " + number_text(F));
  }
  c.set(kFcor, number_text(0.5 * thrust[0]));
  c.set(kM, number_text(f.density * grain_volume(f.grain, 0)));
  c.set(kW, std::to_string(f.w));
  c.set(kNmax, std::to_string(samples + 10));
  c.set(kDg, number_text(f.Dg));
  c.set(kPa, number_text(f.pa));
  c.set(kMode, std::to_string(f.mode));
  c.set(kDe, number_text(exit_of(f, f.Dg)));
  c.set(kPropellant, std::to_string(f.propellant.index));
  c.set(kCaso, "'" + caso + "'");
  return c;
}

std::string grain_options(const GrainSegments& g, const std::string& more) {
  return "grao_segmentos = " + std::to_string(g.count) +
         "\r\ngrao_diametro_externo_mm = " + number_text(g.outside * 1000) +
         "\r\ngrao_diametro_interno_mm = " + number_text(g.core * 1000) +
         "\r\ngrao_comprimento_mm = " + number_text(g.length * 1000) +
         "\r\ngrao_faces_inibidas = " + std::to_string(g.inhibited_faces) + "\r\n" + more;
}

RateLaw power_law(double a, double n) {
  return [a, n](double p) { return a * std::pow(p, n); };
}

RateLaw two_regime_law(double a, double n1, double n2, double p_break) {
  // The factor joins the branches: a = 2, n1 = 0.5, n2 = 1, p_break = 4 give 4 mm/s at the break
  // from both.
  return [=](double p) {
    return p < p_break ? a * std::pow(p, n1) : a * std::pow(p_break, n1 - n2) * std::pow(p, n2);
  };
}

}  // namespace pgtest
