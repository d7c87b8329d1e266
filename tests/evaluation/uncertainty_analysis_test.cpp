// The uncertainty budget on a small synthetic burn: each source alone gives
// the effect it is known to have, the quiet evaluation is the run's own, and
// the Monte Carlo series agrees with the propagation.
#include "evaluation/uncertainty_analysis.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "curve/impulse.hpp"
#include "curve/stage_fixture.hpp"
#include "curve/thrust_curve.hpp"
#include "evaluation/perturbed_run.hpp"
#include "figures/performance.hpp"
#include "nozzle/pressure_search.hpp"
#include "output/run_log.hpp"
#include "support/error_of.hpp"

namespace {

constexpr std::int32_t kIdle = 300;  // idle samples at 5 N +- 0.2 N before the burn
constexpr double kIdleNoise = 0.2;

// 1000 Hz: 300 idle samples, a burn of 200 samples stepping to 80 N, rising to
// a 120 N peak and falling to 60 N, then 100 idle samples again.
RunState burn_record() {
  RunState s = stage::record(600, 1000, [](std::int32_t k) {
    const double idle = 2 + (k % 2 ? kIdleNoise : -kIdleNoise);
    if (k <= kIdle || k > 500) return idle;
    const double x = k - kIdle;  // 1..200
    return x <= 120 ? 80 + 40 * x / 120 : 120 - 60 * (x - 120) / 80;
  });
  s.general.auto_switch = 1;
  s.general.tolIt = 0.01;
  s.general.tqmin = 0.01;
  s.general.Fcormin = 1;
  s.in.M = 0.1;
  s.in.Dg = 0.006;
  s.in.De = 0.015;
  s.in.pa = 101325;
  s.in.mode = 2;
  s.in.propellant = 0;
  return s;
}

// The run after its core stages, evaluated quietly from `seed`, with `options`.
RunState core_run(const RunState& seed, const Options& options) {
  EvaluationBase base = evaluation_base(seed, seed.in);
  RunState s;
  EXPECT_TRUE(evaluate_perturbed(base, {}, s));
  s.options = options;
  return s;
}

TEST(UncertaintyAnalysis, TheQuietEvaluationIsTheLoggedRunsOwn) {
  const RunState seed = burn_record();
  RunState logged = seed;
  {
    stage::ScratchCwd cwd;
    RunLog log("./resultados/x_saida_H.txt");
    logged.first = logged.last = 0;
    define_curve_automatically(logged, log);
    summarize_curve(logged, log);
    integrate_impulse(logged);
    compute_measured_means(logged);
    compute_mean_thrust(logged);
    reconstruct_pressures(logged, log);
    log.close();
  }
  const RunState quiet = core_run(seed, {});
  EXPECT_EQ(quiet.first, logged.first);
  EXPECT_EQ(quiet.last, logged.last);
  EXPECT_EQ(quiet.in.Fcor, logged.in.Fcor);
  EXPECT_EQ(quiet.P0, logged.P0);
  EXPECT_EQ(figures_of(quiet, true), figures_of(logged, true));
}

// Each source alone: its contribution is the effect the source is known to
// have on each figure, and it is the only one in the budget.
TEST(UncertaintyAnalysis, EachSourceAloneGivesItsKnownEffect) {
  const RunState seed = burn_record();
  const RunState plain = core_run(seed, {});
  const double It = plain.It, tq = plain.tq, Fmed = plain.Fmed, Is = plain.Is;
  ASSERT_EQ(plain.first, kIdle);  // the last idle sample: It takes half of its trapezoid
  ASSERT_EQ(plain.last, 500);
  const double dt = 0.001;
  const double sigma = kIdleNoise * std::sqrt(300.0 / 299);

  struct Row {
    const char* name;
    void (*set)(Options&);
    Source source;
    double u_It, u_tq, u_Fmed, u_Is, u_Fmax;  // expected contributions
    double tol;                               // relative (of the figure's value)
  };
  const double n = plain.last - plain.first + 1;
  const std::vector<Row> rows = {
      {"calibration 1 %", [](Options& o) { o.incerteza_celula_pct = 1; }, kCelula, 0.01 * It, 0,
       0.01 * Fmed, 0.01 * Is, 0.01 * 120, 1e-9},
      {"zero 1 N: every sample of the window and the one before, half",
       [](Options& o) { o.incerteza_zero_n = 1; }, kZero, 1 * (tq + dt), 0, (tq + dt) / tq,
       (tq + dt) / plain.in.M / kGo, 1, 1e-9},
      {"clock 100 ppm: the times, not the thrusts",
       [](Options& o) { o.incerteza_relogio_ppm = 100; }, kRelogio, 1e-4 * It, 1e-4 * tq, 0,
       1e-4 * Is, 0, 1e-9},
      {"mass 2 g: only Is", [](Options& o) { o.incerteza_massa_kg = 0.002; }, kMassa, 0, 0, 0,
       Is * 0.002 / 0.1, 0, 1e-3},
      {"noise of the idle samples, on the impulse's trapezoids",
       [](Options& o) { o.incerteza_monte_carlo = 0; }, kRuido, sigma * dt * std::sqrt(n - 0.5), 0,
       sigma * dt * std::sqrt(n - 0.5) / tq, sigma * dt * std::sqrt(n - 0.5) / plain.in.M / kGo,
       sigma, 1e-9},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Options o;
    o.incerteza = true;
    row.set(o);
    RunState s = plain;
    s.options = o;
    const UncertaintyFigures u = uncertainty_figures(s, seed.in);
    // The noise is estimated from the record in every row.
    EXPECT_EQ(u.noise.samples, static_cast<std::size_t>(kIdle));
    EXPECT_NEAR(u.source_u[kRuido], sigma, 1e-12);
    const std::pair<Figure, double> expected[] = {{kIt, row.u_It},
                                                  {kTq, row.u_tq},
                                                  {kFmed, row.u_Fmed},
                                                  {kIs, row.u_Is},
                                                  {kFmax, row.u_Fmax}};
    for (const auto& [f, value] : expected) {
      EXPECT_NEAR(u.figure[f].budget[row.source], value, row.tol * u.figure[f].value) << f;
      for (std::size_t other = 0; other < kSourceCount; ++other)
        if (other != row.source && other != kRuido) {
          EXPECT_EQ(u.figure[f].budget[other], 0);
        }
    }
    EXPECT_EQ(u.figures, kMainFigures);
  }
}

// The throat: the pressure needed for a thrust grows as the throat's area
// shrinks, p0 = F / (Cf Ag), so u(p)/p would be 2 u(Dg)/Dg with a constant
// thrust coefficient; Cf grows with the pressure, so it is somewhat less. The
// thrust figures do not move.
TEST(UncertaintyAnalysis, TheThroatMovesOnlyThePressures) {
  const RunState seed = burn_record();
  Options o;
  o.incerteza_dg_mm = 0.06;  // 1 % of the throat
  const UncertaintyFigures u = uncertainty_figures(core_run(seed, o), seed.in);
  for (Figure f : {kPmax, kPmed})
    EXPECT_NEAR(u.figure[f].budget[kDg] / u.figure[f].value, 0.0175, 0.0025) << f;
  for (Figure f : {kIt, kFmed, kTq, kIs, kFmax}) EXPECT_EQ(u.figure[f].budget[kDg], 0) << f;
}

// Noise, zero offset and calibration error together: the Monte Carlo series
// (every source drawn through the whole evaluation) agrees with the
// first-order propagation within 10 %, and the same inputs give the same draws.
TEST(UncertaintyAnalysis, MonteCarloAgreesWithThePropagation) {
  const RunState seed = burn_record();
  Options o;
  o.incerteza_celula_pct = 0.5;
  o.incerteza_zero_n = 0.5;
  o.incerteza_monte_carlo = 400;
  o.certificacao = true;
  const RunState s = core_run(seed, o);
  const UncertaintyFigures u = uncertainty_figures(s, seed.in);
  EXPECT_EQ(u.figures, kFigureCount);
  EXPECT_EQ(u.mc_failed, 0);
  for (Figure f : {kIt, kFmed, kIs, kFmax, kPmax, kPmed, kI5, kFmed5}) {
    EXPECT_GT(u.figure[f].u, 0) << f;
    EXPECT_NEAR(u.figure[f].u_mc / u.figure[f].u, 1, 0.1) << f;
    EXPECT_NEAR(u.figure[f].mean_mc, u.figure[f].value, 3 * u.figure[f].u / std::sqrt(400.0)) << f;
  }
  // Each draw has its own stream: one thread or three give the same numbers.
  for (std::size_t threads : {1, 3}) {
    const UncertaintyFigures again = uncertainty_figures(s, seed.in, threads);
    for (std::size_t f = 0; f < kFigureCount; ++f) {
      EXPECT_EQ(again.figure[f].u_mc, u.figure[f].u_mc) << threads << " " << f;
      EXPECT_EQ(again.figure[f].u, u.figure[f].u) << threads << " " << f;
    }
  }
  ASSERT_EQ(u.classes.size(), 3u);
  EXPECT_EQ(u.classes[1].letter, "D");  // 19.2 N s
}

// With the record import, the idle samples are the import's, negative ones
// kept (the plain record's are cut at 0), and the tare's own uncertainty
// joins the zero's.
TEST(UncertaintyAnalysis, TheImportsIdleSamplesAndTare) {
  RunState seed = burn_record();
  std::vector<double> raw;
  for (std::int32_t k = 1; k <= seed.nc; ++k) {
    if (k <= kIdle) seed.F[k] = k % 2 ? 0.2 : -0.2;  // idle about 0 after the tare
    raw.push_back(seed.F[k]);
    if (seed.F[k] < 0) seed.F[k] = 0;
  }
  Options o;
  o.incerteza_zero_n = 0.01;
  RunState s = core_run(seed, o);
  s.imported.present = true;
  s.imported.thrust = raw;
  s.imported.idle_samples = kIdle;
  s.imported.tare_start = 2;
  s.options.registro.tara = "inicio";
  const UncertaintyFigures u = uncertainty_figures(s, seed.in);
  const double sigma = 0.2 * std::sqrt(300.0 / 299);
  EXPECT_EQ(u.noise.samples, static_cast<std::size_t>(kIdle));
  EXPECT_NEAR(u.source_u[kRuido], sigma, 1e-12);
  EXPECT_NEAR(u.tare_zero, sigma / std::sqrt(300.0), 1e-12);
  EXPECT_NEAR(u.source_u[kZero], std::hypot(0.01, sigma / std::sqrt(300.0)), 1e-12);

  // A tare whose idle level came out exactly 0 is a tare all the same.
  s.imported.tare_start = 0;
  EXPECT_NEAR(uncertainty_figures(s, seed.in).tare_zero, sigma / std::sqrt(300.0), 1e-12);
  // Without a tare, none of its uncertainty.
  s.options.registro.tara = "nenhuma";
  EXPECT_EQ(uncertainty_figures(s, seed.in).tare_zero, 0);

  s.imported = {};  // the plain record: the idle samples as read, cut at 0
  const UncertaintyFigures plain = uncertainty_figures(s, seed.in);
  EXPECT_NEAR(plain.source_u[kRuido], 0.1 * std::sqrt(300.0 / 299), 1e-12);
  EXPECT_EQ(plain.tare_zero, 0);
}

TEST(UncertaintyAnalysis, NoReportWithoutATotalImpulse) {
  RunState s = stage::record(50, 1000, [](std::int32_t) { return 0.0; });
  s.in.Caso = "c01";
  const RunError e = error_of([&] { uncertainty_figures(s, s.in); });
  EXPECT_EQ(e.file, "./resultados/c01_incerteza.txt");
}

}  // namespace
