// The tested motor as openMotor sees it: openMotor's c* and its inverse, its
// thrust coefficient with each of its losses, the motor built from a run's
// figures (exit by mode, the efficiency that gives the model's Cf, t from the
// firing's c*, density, the tab, the ambient clamp), and the values openMotor
// would silently replace, each refused naming the value and its range.
#include "figures/tested_motor.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "physics/nozzle_relations.hpp"

namespace {

constexpr double kPi = 3.141592653589793;

TEST(TestedMotor, OpenMotorsCharacteristicVelocityAndItsTemperature) {
  // sqrt(k·R/m·t) / (k·sqrt((2/(k+1))^((k+1)/(k−1)))), by hand.
  const double k = 1.25, G = std::pow(2 / 2.25, 2.25 / 0.25);
  const double by_hand = std::sqrt(1.25 * 8314.462618 / 23.67 * 3500) / (k * std::sqrt(G));
  EXPECT_NEAR(openmotor_c_star(1.25, 3500, 23.67), by_hand, 1e-9);
  EXPECT_NEAR(by_hand, 1684.9357, 1e-4);
  for (double c : {600.0, 865.0, 1500.0}) {
    const double t = openmotor_temperature(c, 1.05, 41.7);
    EXPECT_NEAR(openmotor_c_star(1.05, t, 41.7), c, 1e-9 * c);
  }
}

TEST(TestedMotor, OpenMotorsThrustCoefficientAndItsLosses) {
  const double k = 1.2, pc = 4e6, pa = 1e5;
  // An exit that expands to pa exactly: the ideal coefficient is the momentum
  // one, with the exit pressure pa.
  const double ratio = optimal_area_ratio(k, M_CRI(pc, pa, k));
  RicNozzle z;
  z.throat = 0.02;
  z.exit = std::sqrt(ratio) * 0.02;
  z.div_angle = 0;
  z.efficiency = 1;
  const double ideal = std::sqrt(2 * k * k / (k - 1) * std::pow(2 / (k + 1), (k + 1) / (k - 1)) *
                                 (1 - std::pow(pa / pc, (k - 1) / k)));
  const double skin = 0.99 * ideal + 0.01;
  EXPECT_NEAR(openmotor_thrust_coefficient(z, k, pc, pa), 0.99 * skin, 1e-9);
  // The exit at the throat: the critical pressure, and its pressure thrust.
  RicNozzle t = z;
  t.exit = t.throat;
  const double pe = pc * std::pow(2 / (k + 1), k / (k - 1));
  const double at_throat =
      std::sqrt(2 * k * k / (k - 1) * std::pow(2 / (k + 1), (k + 1) / (k - 1)) *
                (1 - std::pow(pe / pc, (k - 1) / k))) +
      (pe - pa) / pc;
  EXPECT_NEAR(openmotor_thrust_coefficient(t, k, pc, pa), 0.99 * (0.99 * at_throat + 0.01), 1e-7);
  // Each loss and the efficiency are factors.
  struct Row {
    const char* name;
    std::function<void(RicNozzle&)> change;
    double factor;
  };
  const std::vector<Row> rows = {
      {"15° divergence", [](RicNozzle& n) { n.div_angle = 15; },
       (1 + std::cos(15 * kPi / 180)) / 2},
      {"a throat 0.3 throats long", [](RicNozzle& n) { n.throat_length = 0.006; },
       (0.99 - 0.0333 * 0.3) / 0.99},
      {"a throat past 0.45 throats long", [](RicNozzle& n) { n.throat_length = 0.01; },
       0.95 / 0.99},
      {"efficiency 0.9", [](RicNozzle& n) { n.efficiency = 0.9; }, 0.9},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RicNozzle n = z;
    row.change(n);
    EXPECT_NEAR(openmotor_thrust_coefficient(n, k, pc, pa), 0.99 * skin * row.factor, 1e-9);
  }
}

// A run's figures, HANARO-like: five BATES segments 90/30/104.5 mm.
TestedMotorInputs hanaro_like() {
  TestedMotorInputs in;
  RicSegment g;
  g.diameter = 0.09;
  g.core_diameter = 0.03;
  g.length = 0.1045;
  in.grains.assign(5, g);
  in.name = "KNSB";
  in.M = 4.9963;
  in.Dg = 0.02;
  in.De = 0.04;
  in.pa = 101325;
  in.mode = 1;
  in.a_si = 1.02e-5;
  in.n = 0.442;
  in.p_c = 3.72e6;
  in.p_max = 4.62e6;
  in.k = 1.0457;
  in.m = 41.7;
  in.model_cf = 1.4889;
  in.c_star = 865;
  return in;
}

TEST(TestedMotor, BuiltFromTheRunsFigures) {
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    TestedMotorInputs in = hanaro_like();
    in.mode = mode;
    const TestedMotor t = tested_motor(in);
    const RicMotor& m = t.motor;
    EXPECT_FALSE(t.ambient_clamped);
    EXPECT_EQ(m.config.amb_pressure, 101325);
    ASSERT_EQ(m.grains.size(), 5u);
    EXPECT_EQ(m.grains.front().inhibited, "Neither");
    EXPECT_EQ(m.nozzle.throat, 0.02);
    const double optimal = std::sqrt(optimal_area_ratio(in.k, M_CRI(in.p_c, in.pa, in.k))) * 0.02;
    EXPECT_NEAR(m.nozzle.exit, mode == 0 ? 0.02 : mode == 1 ? optimal : 0.04, 1e-15);
    // openMotor's thrust coefficient at p_c is the model's.
    EXPECT_NEAR(openmotor_thrust_coefficient(m.nozzle, in.k, in.p_c, 101325), in.model_cf, 1e-12);
    EXPECT_EQ(m.nozzle.div_angle, 15);
    EXPECT_EQ(m.nozzle.throat_length, 0);
    const double volume = 5 * 0.25 * kPi * (0.09 * 0.09 - 0.03 * 0.03) * 0.1045;
    EXPECT_NEAR(m.density, 4.9963 / volume, 1e-9);
    ASSERT_EQ(m.tabs.size(), 1u);
    const RicTab& tab = m.tabs.front();
    EXPECT_EQ(tab.min_pressure, 0);
    EXPECT_EQ(tab.max_pressure, 9.3e6);  // 2 × 4.62 MPa, rounded up to 0.1 MPa
    EXPECT_EQ(tab.a, 1.02e-5);
    EXPECT_EQ(tab.n, 0.442);
    EXPECT_EQ(tab.k, 1.0457);
    EXPECT_EQ(tab.m, 41.7);
    EXPECT_NEAR(openmotor_c_star(tab.k, tab.t, tab.m), 865, 1e-9);
    EXPECT_EQ(openmotor_range_error(m), "");
  }
  // In mode 1 the efficiency is close to the throat's discharge coefficient
  // over openMotor's divergence, throat and skin losses.
  const RicMotor m = tested_motor(hanaro_like()).motor;
  EXPECT_NEAR(m.nozzle.efficiency, 0.9644, 5e-4);
  // openMotor takes an ambient pressure above 102000 Pa for a vacuum.
  TestedMotorInputs high = hanaro_like();
  high.pa = 150000;
  const TestedMotor clamped = tested_motor(high);
  EXPECT_TRUE(clamped.ambient_clamped);
  EXPECT_EQ(clamped.motor.config.amb_pressure, 102000);
}

TEST(TestedMotor, ValuesOpenMotorWouldReplaceAreNamedWithTheirRange) {
  struct Row {
    const char* name;
    std::function<void(RicMotor&)> change;
    std::string error;  // its start
  };
  const std::vector<Row> rows = {
      {"a molar mass above 100 g/mol", [](RicMotor& m) { m.tabs[0].m = 150; },
       "data.propellant.tabs[0].m = 150 (massa molar dos gases m da faixa 1 (g/mol)) está fora da "
       "faixa que o openMotor aceita, de 1e-06 a 100"},
      {"a small a", [](RicMotor& m) { m.tabs[0].a = 5e-9; },
       "data.propellant.tabs[0].a = 5e-09 (coeficiente a da faixa 1 (m/(s·Pa^n))) está fora da "
       "faixa que o openMotor aceita, de 1e-08 a 2"},
      {"a hot flame", [](RicMotor& m) { m.tabs[0].t = 12000; },
       "data.propellant.tabs[0].t = 12000"},
      {"n not a number", [](RicMotor& m) { m.tabs[0].n = std::nan(""); },
       "data.propellant.tabs[0].n = nan"},
      {"a tab too high", [](RicMotor& m) { m.tabs[0].max_pressure = 8e7; },
       "data.propellant.tabs[0].maxPressure = 8e+07 (pressão máxima da faixa 1 (Pa)) está fora da "
       "faixa que o openMotor aceita, de 0 a 7e+07"},
      {"a grain a metre and a half wide", [](RicMotor& m) { m.grains[2].diameter = 1.5; },
       "data.grains[2].properties.diameter = 1.5 (diâmetro externo do grão 3 (m))"},
      {"a dense propellant", [](RicMotor& m) { m.density = 12000; },
       "data.propellant.density = 12000"},
      {"a vacuum", [](RicMotor& m) { m.config.amb_pressure = 0; }, "data.config.ambPressure = 0"},
      {"overlapping tabs",
       [](RicMotor& m) {
         m.tabs.push_back(m.tabs[0]);
         m.tabs[0].max_pressure = 5e6;
         m.tabs[1].min_pressure = 4e6;
       },
       "as faixas 1 e 2 do propelente se sobrepõem"},
      {"no grain", [](RicMotor& m) { m.grains.clear(); }, "o motor não tem grão"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RicMotor m = tested_motor(hanaro_like()).motor;
    row.change(m);
    const std::string error = openmotor_range_error(m);
    EXPECT_EQ(error.substr(0, row.error.size()), row.error) << error;
  }
}

}  // namespace
