#include "support/simulated_firing.hpp"

#include <algorithm>
#include <cmath>

#include "nozzle/pressure_search.hpp"
#include "support/motor_case.hpp"

namespace pgtest {

namespace {

constexpr double kPi = 3.141592653589793;

double segment_web_m(const SimulatedSegment& g) {
  const double radial = (g.outside_mm - g.core_mm) / 2000;
  return g.inhibited == 2 ? radial : std::min(radial, g.length_mm / 1000 / (2 - g.inhibited));
}

double web_m(const SimulatedMotor& m) {
  double web = 0;
  for (const SimulatedSegment& g : m.segments) web = std::max(web, segment_web_m(g));
  return web;
}

NozzleModel nozzle(const SimulatedMotor& m) {
  return {Propellant{}, 1, 93000.0, kPi * 0.25 * m.throat_m * m.throat_m, m.throat_m, m.throat_m};
}

}  // namespace

std::vector<SimulatedSegment> equal_segments(int count, const SimulatedSegment& s) {
  return std::vector<SimulatedSegment>(static_cast<std::size_t>(count), s);
}

double simulated_volume_m3(const SimulatedMotor& m) {
  double v = 0;
  for (const SimulatedSegment& g : m.segments) {
    const double D = g.outside_mm / 1000, d = g.core_mm / 1000;
    v += kPi / 4 * (D * D - d * d) * g.length_mm / 1000;
  }
  return v;
}

double simulated_area_m2(const SimulatedMotor& m, double s) {
  double area = 0;
  for (const SimulatedSegment& g : m.segments) {
    if (s >= segment_web_m(g)) continue;
    const double D = g.outside_mm / 1000, x = g.core_mm / 1000 + 2 * s;
    const double ends = 2.0 - g.inhibited, L = g.length_mm / 1000 - ends * s;
    area += kPi * x * L + ends * kPi / 4 * (D * D - x * x);
  }
  return area;
}

double simulated_pressure(const SimulatedMotor& m, double s) {
  const NozzleModel model = nozzle(m);
  double lo = std::log(2e5), hi = std::log(2e8);
  TrialState t;
  for (int i = 0; i < 100 && hi - lo > 1e-13; ++i) {
    const double mid = 0.5 * (lo + hi), p = std::exp(mid);
    evaluate_trial(model, p, t);
    const double burnt = m.density * simulated_area_m2(m, s) * m.a * 1e-3 * std::pow(p / 1e6, m.n);
    (burnt > t.mdot ? lo : hi) = mid;
  }
  return std::exp(0.5 * (lo + hi));
}

std::vector<std::string> simulated_record(const SimulatedMotor& m) {
  const double dt = 1e-3, web = web_m(m);
  auto rate = [&](double s) { return m.a * 1e-3 * std::pow(simulated_pressure(m, s) / 1e6, m.n); };
  std::vector<std::string> lines;
  int k = 0;
  auto add = [&](double f) {
    lines.push_back(number_text(k * dt) + " " + number_text(f));
    ++k;
  };
  for (int i = 0; i < 100; ++i) add(0);
  const NozzleModel model = nozzle(m);
  TrialState t;
  for (double s = 0; s < web;) {
    evaluate_trial(model, simulated_pressure(m, s), t);
    add(t.Fk);
    for (int sub = 0; sub < 2 && s < web; ++sub) {
      const double h = dt / 2;
      const double k1 = rate(s), k2 = rate(std::min(s + h / 2 * k1, web));
      const double k3 = rate(std::min(s + h / 2 * k2, web)), k4 = rate(std::min(s + h * k3, web));
      s += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
    }
  }
  for (int i = 0; i < 100; ++i) add(0);
  return lines;
}

MotorCase simulated_motor_case(const SimulatedMotor& m) {
  MotorCase c;
  c.record = simulated_record(m);
  c.set(kM, number_text(m.density * simulated_volume_m3(m)));
  c.set(kDg, number_text(m.throat_m));
  c.set(kMode, "1");
  c.set(kTi, "0");
  c.set(kTf, "10");
  return c;
}

}  // namespace pgtest
