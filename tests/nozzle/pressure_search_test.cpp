// The stagnation-pressure search: every solved point reproduces its measured
// thrust through the model of its expansion mode, including the thrusts in the
// drop where the throat chokes, and the reconstruction over a curve.
#include "nozzle/pressure_search.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "curve/stage_fixture.hpp"
#include "physics/nozzle_relations.hpp"
#include "physics/property_fits.hpp"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kPa = 93000;
constexpr double kDg = 0.006;

// A propellant of one's own: an ammonium-perchlorate composite's products.
const Propellant kComposite{0, true, 1.21, 3500, 8314.462618 / 23.67, 0};

NozzleModel nozzle(std::int32_t mode, double De = 0.015, double Dg = kDg,
                   const Propellant& propellant = {}) {
  return NozzleModel{propellant, mode, kPa, kPi * 0.25 * Dg * Dg, Dg, De};
}

// The model thrust at p0.
double model_thrust(const NozzleModel& m, double p0) {
  TrialState t;
  EXPECT_TRUE(evaluate_trial(m, p0, t)) << "p0 = " << p0;
  return t.Fk;
}

// Area ratio A/A* of isentropic flow at Mach M.
double area_ratio(double k, double M) {
  return std::pow((2 / (k + 1)) * (1 + 0.5 * (k - 1) * M * M), 0.5 * (k + 1) / (k - 1)) / M;
}

// The pressure at which the throat chokes (the Mach number of full expansion
// to pa reaches 1), by bisection on the gas state of the model.
double choking_pressure(const NozzleModel& m) {
  double lo = m.pa * 1.01, hi = m.pa * 3;
  for (int n = 0; n < 200; ++n) {
    const double mid = 0.5 * (lo + hi);
    TrialState t;
    evaluate_trial(m, mid, t);
    (t.Ma > 1 ? hi : lo) = mid;
  }
  return hi;
}

void expect_reproduces(const NozzleModel& m, double Fj, double p0) {
  EXPECT_NEAR(model_thrust(m, p0), Fj, 1e-6 * Fj) << "p0 = " << p0;
}

struct ModeCase {
  const char* name;
  NozzleModel model;
};

const std::vector<ModeCase>& modes() {
  static const std::vector<ModeCase> cases = {
      {"mode 0, expansion to the throat", nozzle(0)},
      {"mode 1, optimal expansion", nozzle(1)},
      {"mode 2, exit of 15 mm", nozzle(2, 0.015)},
      {"mode 2, exit of 7 mm (under-expanded at high thrust)", nozzle(2, 0.007)},
      {"mode 0, constant properties", nozzle(0, 0.015, kDg, kComposite)},
      {"mode 2, exit of 7 mm, constant properties", nozzle(2, 0.007, kDg, kComposite)},
  };
  return cases;
}

TEST(SolvePoint, SolvedPressureReproducesTheThrustInEveryMode) {
  // A curve that rises and falls again, the pressure carried from point to point.
  const std::vector<double> thrusts = {1, 2, 3.5, 5, 8, 12, 20, 30, 45, 60, 50, 25, 10, 4, 1.5};
  for (const ModeCase& c : modes()) {
    SCOPED_TRACE(c.name);
    double p0 = kPa + 100;
    TrialState t;
    for (double Fj : thrusts) {
      SCOPED_TRACE(::testing::Message() << "F = " << Fj);
      std::int32_t steps = 0;
      ASSERT_TRUE(solve_point(c.model, Fj, p0, t, steps));
      EXPECT_GE(steps, 1);
      EXPECT_EQ(t.pk, p0);
      EXPECT_NEAR(t.Fk, Fj, 1e-6 * Fj);
      expect_reproduces(c.model, Fj, p0);
    }
  }
}

TEST(SolvePoint, ThrustsAroundTheChokingDropAreSolved) {
  for (const ModeCase& c : modes()) {
    SCOPED_TRACE(c.name);
    const double p_choke = choking_pressure(c.model);
    const double below = model_thrust(c.model, p_choke * (1 - 1e-9));
    const double above = model_thrust(c.model, p_choke * (1 + 1e-9));
    // The throat mass flow drops by the discharge factor as the flow chokes.
    ASSERT_LT(above, below);
    EXPECT_NEAR(above / below, discharge_coefficient(gas_k(c.model.propellant, p_choke)), 1e-6);
    // With a constant k the thrust where the throat chokes is k pa Ag: the
    // throat's momentum flux at the ambient pressure.
    if (c.model.propellant.constant) {
      EXPECT_NEAR(below, 1.21 * kPa * c.model.Ag, 1e-7 * below);
    }

    // A thrust inside the drop, reached from the ambient pressure and from a
    // choked point before it.
    for (double start : {kPa + 100, 1.2 * p_choke}) {
      SCOPED_TRACE(::testing::Message() << "inside the drop from " << start);
      const double Fj = 0.5 * (above + below);
      double p0 = start;
      TrialState t;
      std::int32_t steps = 0;
      ASSERT_TRUE(solve_point(c.model, Fj, p0, t, steps));
      expect_reproduces(c.model, Fj, p0);
    }

    // A thrust below the drop has its one root under the choking pressure; from
    // a choked start the secant keeps crossing the drop and the bisection
    // solves the point after the 1000 secant trials.
    int bisected = 0;
    for (double factor = 1.02; factor < 1.5; factor += 0.04) {
      SCOPED_TRACE(::testing::Message() << "below the drop from " << factor << " p_choke");
      const double Fj = 0.82 * above;
      double p0 = factor * p_choke;
      TrialState t;
      std::int32_t steps = 0;
      ASSERT_TRUE(solve_point(c.model, Fj, p0, t, steps));
      expect_reproduces(c.model, Fj, p0);
      EXPECT_LE(t.Ma, 1);
      if (steps > 1000) ++bisected;
    }
    EXPECT_GT(bisected, 0);
  }
}

TEST(SolvePoint, ThrustsTheModelCannotReach) {
  // The model thrust is 0 at the ambient pressure and grows from there: a zero
  // or negative measured thrust is solved at the ambient pressure, a thrust
  // that is not a number is not solved.
  struct Case {
    double Fj;
    bool solved;
  };
  const std::vector<Case> cases = {
      {0, true}, {-0.5, true}, {std::numeric_limits<double>::quiet_NaN(), false}};
  for (const Case& c : cases) {
    for (double start : {kPa + 100, 2e6}) {
      SCOPED_TRACE(::testing::Message() << "F = " << c.Fj << " from " << start);
      double p0 = start;
      TrialState t;
      std::int32_t steps = 0;
      ASSERT_EQ(solve_point(nozzle(0), c.Fj, p0, t, steps), c.solved);
      if (!c.solved) continue;
      EXPECT_GE(p0, kPa);
      EXPECT_NEAR(p0, kPa, 1e-9 * kPa);
      EXPECT_NEAR(t.Fk, 0, 1e-8);
    }
  }
}

TEST(EvaluateTrial, PressureBelowAmbientChangesOnlyTheGasState) {
  TrialState t;
  t.mdot = 1;
  t.V = 2;
  t.pe = 3;
  t.pk = 4;
  t.Fk = 5;
  EXPECT_FALSE(evaluate_trial(nozzle(0), 0.5 * kPa, t));
  EXPECT_TRUE(std::isnan(t.Ma));
  EXPECT_EQ(t.k, FK(0, 0.5 * kPa));
  EXPECT_EQ(t.T0, FT0(0, 0.5 * kPa));
  EXPECT_EQ(t.mdot, 1);
  EXPECT_EQ(t.V, 2);
  EXPECT_EQ(t.pe, 3);
  EXPECT_EQ(t.pk, 4);
  EXPECT_EQ(t.Fk, 5);
}

TEST(EvaluateStart, UsesTheThroatRuleWhenChoked) {
  for (double p0 : {1.2 * kPa, 3e5, 2e6}) {
    SCOPED_TRACE(p0);
    TrialState throat;
    evaluate_trial(nozzle(0), p0, throat);
    for (std::int32_t mode : {0, 1, 2}) {
      TrialState t;
      EXPECT_EQ(evaluate_start(nozzle(mode), p0, t), throat.Fk) << "mode " << mode;
    }
  }
}

TEST(ExitMach, UnderExpandedExitIsTheSupersonicRootOfTheAreaRatio) {
  struct Case {
    double k, Ma, De_over_Dg;
  };
  // From slightly to strongly under-expanded: the start value Ma*eps/(Dopt/Dg)^2
  // is far below Mach 1 for the narrow exits.
  const std::vector<Case> cases = {{1.05, 1.5, 1.02}, {1.05, 2.5, 7.0 / 6}, {1.05, 4, 7.0 / 6},
                                   {1.05, 4, 2},      {1.1, 3, 1.02},       {1.1, 2, 1.4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "k " << c.k << " Ma " << c.Ma << " De/Dg " << c.De_over_Dg);
    const double Dopt = kDg * std::sqrt(area_ratio(c.k, c.Ma));
    const double De = kDg * c.De_over_Dg;
    ASSERT_GT(Dopt, De);
    const double Me = exit_mach(c.k, c.Ma, kDg, De, Dopt);
    EXPECT_GE(Me, 1);
    EXPECT_LT(Me, c.Ma);
    EXPECT_NEAR(area_ratio(c.k, Me), c.De_over_Dg * c.De_over_Dg, 1e-9);
  }
}

TEST(SolvePoint, UnderExpandedFixedExitHasASupersonicExit) {
  const NozzleModel m = nozzle(2, 0.007);
  double p0 = kPa + 100;
  TrialState t;
  std::int32_t steps = 0;
  ASSERT_TRUE(solve_point(m, 60, p0, t, steps));
  expect_reproduces(m, 60, p0);
  const double Dopt = m.Dg * std::sqrt(area_ratio(t.k, t.Ma));
  ASSERT_GT(Dopt, m.De);
  const double Me = exit_mach(t.k, t.Ma, m.Dg, m.De, Dopt);
  EXPECT_GE(Me, 1);
  // The exit pressure is that of the exit Mach number, above ambient.
  EXPECT_NEAR(t.pe, p0 * std::pow(1 + 0.5 * (t.k - 1) * Me * Me, t.k / (1 - t.k)), 1e-9 * p0);
  EXPECT_GT(t.pe, m.pa);
}

// ---------------------------------------------------------------------------
// reconstruct_pressures

class Reconstruction : public ::testing::Test {
 protected:
  // A 40-point curve at 1000 Hz: 1 N up to 60 N and down to 2 N.
  static RunState curve(std::int32_t mode, double De) {
    RunState s = stage::record(40, 1000, [](std::int32_t k) {
      return k <= 20 ? 1 + 59.0 * (k - 1) / 19 : 60 - 58.0 * (k - 20) / 20;
    });
    s.in.Dg = kDg;
    s.in.pa = kPa;
    s.in.mode = mode;
    s.in.De = De;
    s.in.propellant = 0;
    return s;
  }
  // The curve reconstructed with the propellant of `m` (given as the
  // options' constants when it has them).
  RunState run(const NozzleModel& m) {
    RunState s = curve(m.mode, m.De);
    if (m.propellant.constant) {
      s.options.propelente_k = m.propellant.k;
      s.options.propelente_t0_k = m.propellant.T0;
      s.options.propelente_massa_molar = 23.67;
      s.options.propelente_fracao_condensada = m.propellant.chi;
    }
    RunLog log("./resultados/x_saida_H.txt");
    reconstruct_pressures(s, log);
    log.close();
    log_lines = stage::crlf_lines(dir.read("resultados/x_saida_H.txt"));
    return s;
  }
  stage::ScratchCwd dir;
  std::vector<std::string> log_lines;
};

TEST_F(Reconstruction, EveryPointReproducesItsThrust) {
  for (const ModeCase& c : modes()) {
    SCOPED_TRACE(c.name);
    const RunState s = run(c.model);
    EXPECT_NEAR(s.Ag, c.model.Ag, 1e-18);
    ASSERT_EQ(log_lines.size(), 40u);
    bool unchoked_seen = false, choked_seen = false;
    // The search of each point starts from the pressure of the point before,
    // and that of the first point from pa + 100.
    double carried = kPa + 100;
    for (std::int32_t j = 1; j <= 40; ++j) {
      SCOPED_TRACE(j);
      const double Fj = s.F[j];
      TrialState alone;
      std::int32_t steps = 0;
      ASSERT_TRUE(solve_point(c.model, Fj, carried, alone, steps));
      EXPECT_EQ(s.P0[j], carried);
      // One line per point: the point and its trial count.
      EXPECT_EQ(log_lines[j - 1].size(), 24u);
      EXPECT_EQ(std::stoi(log_lines[j - 1].substr(0, 12)), j);
      EXPECT_EQ(std::stoi(log_lines[j - 1].substr(12)), steps);

      expect_reproduces(c.model, Fj, s.P0[j]);
      EXPECT_NEAR(s.FQML[j] + s.FP[j], Fj, 1e-6 * Fj);
      EXPECT_NEAR(s.VELOCIDADE_EJECAO[j] * s.FLUXO_MASSA[j], Fj, 1e-6 * Fj);
      TrialState t;
      evaluate_trial(c.model, s.P0[j], t);
      EXPECT_EQ(s.FLUXO_MASSA[j], t.mdot);
      EXPECT_EQ(s.FQML[j], t.mdot * t.V);
      if (t.Ma <= 1) {
        unchoked_seen = true;
        EXPECT_EQ(s.FP[j], 0.0);
      } else {
        choked_seen = true;
        // Expanded only to the throat, a choked nozzle adds a pressure thrust.
        if (c.model.mode == 0) {
          EXPECT_GT(s.FP[j], 0.0);
        }
      }
      if (c.model.mode == 1) {
        EXPECT_EQ(s.FP[j], 0.0);
        EXPECT_EQ(s.VELOCIDADE_EJECAO[j], t.V);
      }
    }
    EXPECT_TRUE(unchoked_seen);
    EXPECT_TRUE(choked_seen);
  }
}

TEST_F(Reconstruction, WideFixedExitIsTheOptimalExpansion) {
  const RunState optimal = run(nozzle(1));
  const RunState wide = run(nozzle(2, 0.1));
  for (std::int32_t j = 1; j <= 40; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(wide.P0[j], optimal.P0[j]);
    EXPECT_EQ(wide.FLUXO_MASSA[j], optimal.FLUXO_MASSA[j]);
    EXPECT_EQ(wide.VELOCIDADE_EJECAO[j], optimal.VELOCIDADE_EJECAO[j]);
    EXPECT_EQ(wide.FP[j], 0.0);
    EXPECT_EQ(wide.FQML[j], optimal.FQML[j]);
  }
}

TEST_F(Reconstruction, OnlyTheProcessedCurveIsReconstructed) {
  RunState s = curve(0, 0.015);
  s.first = 11;
  s.last = 30;
  {
    RunLog log("./resultados/y_saida_H.txt");
    reconstruct_pressures(s, log);
    log.close();
  }
  const std::vector<std::string> lines = stage::crlf_lines(dir.read("resultados/y_saida_H.txt"));
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(std::stoi(lines.front().substr(0, 12)), 11);
  EXPECT_EQ(std::stoi(lines.back().substr(0, 12)), 30);
  for (std::int32_t j = 1; j <= 40; ++j) {
    SCOPED_TRACE(j);
    if (j >= 11 && j <= 30) {
      expect_reproduces(nozzle(0), s.F[j], s.P0[j]);
    } else {
      EXPECT_EQ(s.P0[j], 0.0);
      EXPECT_EQ(s.FLUXO_MASSA[j], 0.0);
    }
  }

  // A window that ends before it starts reconstructs nothing.
  RunState empty = curve(0, 0.015);
  empty.first = 30;
  empty.last = 11;
  {
    RunLog log("./resultados/z_saida_H.txt");
    reconstruct_pressures(empty, log);
    log.close();
  }
  EXPECT_EQ(dir.read("resultados/z_saida_H.txt"), "");
  for (double p : empty.P0) EXPECT_EQ(p, 0.0);
}

TEST_F(Reconstruction, SolvedRangesAreReportedInOrderOnceFinal) {
  // A long curve, reported in batches: contiguous ranges from first to last,
  // each reported once its points hold their final values.
  RunState s = stage::record(10000, 1000, [](std::int32_t k) { return 5 + 30 * (k % 97) / 96.0; });
  s.in.Dg = kDg;
  s.in.pa = kPa;
  s.in.mode = 0;
  s.first = 3;
  s.last = 9990;
  std::vector<std::pair<std::int32_t, std::int32_t>> ranges;
  RunLog log("./resultados/w_saida_H.txt");
  reconstruct_pressures(s, log, [&](std::int32_t from, std::int32_t to) {
    ranges.emplace_back(from, to);
    for (std::int32_t j = from; j <= to; ++j) ASSERT_GT(s.P0[j], 0) << j;
    if (to < s.last) {
      EXPECT_EQ(s.P0[to + 1], 0) << "reported before the next point is solved";
    }
  });
  log.close();
  ASSERT_GT(ranges.size(), 1u);
  std::int32_t next = s.first;
  for (const auto& [from, to] : ranges) {
    EXPECT_EQ(from, next);
    EXPECT_GE(to, from);
    next = to + 1;
  }
  EXPECT_EQ(next, s.last + 1);
}

}  // namespace
