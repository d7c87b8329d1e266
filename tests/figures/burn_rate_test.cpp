// The burn rate from the nozzle flow: the regression of a tube burned by a
// known flow, by hand; a burn made to follow r = a·p^n exactly gives the law,
// Kn, Nakka's figure and the measured-pressure fit back; and each warning
// comes from the fault it names, and only from it.
#include "figures/burn_rate.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;

// A tube burning in its core only: 60 mm outside, 30 mm core, 100 mm long.
const Grain kTube{{{1, 0.06, 0.03, 0.1, 2}}};

TEST(BurnRegression, ATubeBurnedByAKnownFlowRegressesAsTheVolumeSays) {
  struct Row {
    const char* name;
    double (*flow)(int i);
    double (*burned)(int i);  // the trapezoids' integral up to point i, over dt
  };
  const Row rows[] = {
      {"constant flow", [](int) { return 0.5; }, [](int i) { return 0.5 * i; }},
      {"rising flow", [](int i) { return 0.01 * i; }, [](int i) { return 0.005 * i * i; }},
  };
  const int n = 101;
  const double dt = 0.02;
  const double volume = 0.25 * kPi * (0.06 * 0.06 - 0.03 * 0.03) * 0.1;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<double> flow;
    for (int i = 0; i < n; ++i) flow.push_back(row.flow(i));
    for (double scale : {1.0, 3.0}) {  // the scaled flow does not depend on the flow's size
      std::vector<double> scaled = flow;
      for (double& f : scaled) f *= scale;
      const Regression r = regression_from_flow(kTube, scaled, dt);
      const double total = row.burned(n - 1);
      EXPECT_NEAR(r.model_mass, scale * total * dt, 1e-12);
      for (int i = 0; i < n; ++i) {
        const double remaining = volume * (1 - row.burned(i) / total);
        const double x = std::sqrt(0.06 * 0.06 - 4 * remaining / (kPi * 0.1));  // core diameter
        const double s = (x - 0.03) / 2;
        EXPECT_NEAR(r.s[i], s, 1e-12) << "point " << i;
        EXPECT_NEAR(r.area[i], kPi * x * 0.1, 1e-12);
        const double rate = row.flow(i) / (total * dt) * volume / (kPi * x * 0.1);
        EXPECT_NEAR(r.rate[i], rate, 1e-9 * std::fabs(rate) + 1e-15) << "point " << i;
      }
      EXPECT_EQ(r.s.back(), grain_web(kTube));
    }
  }
}

// A burn that follows r = a·p^n exactly: p = 1 + t MPa, so that the regression
// is s = a((1 + t)^(n+1) - 1)/(n + 1) mm, until the web is gone; the flow is
// ρ·Ab(s)·r at every point, with ρ = M / volume.
struct ExactBurn {
  double a = 5, n = 0.4;
  int points = 2000;
  double density = 1800;
  const Grain* grain = &kTube;
};

BurnInputs exact_burn(const ExactBurn& e) {
  BurnInputs in;
  in.grain = *e.grain;
  in.throat_area = 2e-4;
  in.pa = 1e5;
  const double web_mm = grain_web(*e.grain) * 1000;
  const double T = std::pow(1 + web_mm * (e.n + 1) / e.a, 1 / (e.n + 1)) - 1;
  in.dt = T / (e.points - 1);
  in.M = e.density * grain_volume(*e.grain, 0);
  for (int i = 0; i < e.points; ++i) {
    const double t = i * in.dt, p = 1 + t;
    const double s_mm = std::min(e.a * (std::pow(p, e.n + 1) - 1) / (e.n + 1), web_mm);
    const double r_mm = e.a * std::pow(p, e.n);
    in.t.push_back(10 + t);
    in.p0.push_back(p * 1e6);
    in.flow.push_back(e.density * burning_area(*e.grain, s_mm / 1000) * r_mm / 1000);
  }
  return in;
}

TEST(BurnRate, AnExactBurnGivesItsLawKnAndNakkasFigureBack) {
  BurnInputs in = exact_burn({});
  // A transducer reading 10 % high over the middle of the burn.
  in.measured_from = 100;
  for (int i = 100; i < 1900; ++i) in.measured_bar.push_back(in.p0[i] / 1e5 * 1.1);
  const BurnRate b = burn_rate_of(in);
  ASSERT_TRUE(b.law.fitted);
  EXPECT_NEAR(b.law.a, 5, 5e-4);
  EXPECT_NEAR(b.law.n, 0.4, 1e-4);
  EXPECT_GT(b.law.r2, 0.999999);
  EXPECT_TRUE(b.warnings.empty()) << b.warnings.front();
  // The band keeps the web's middle only: s/web from 0.05 to 0.95.
  EXPECT_FALSE(b.in_fit.front());
  EXPECT_FALSE(b.in_fit.back());
  for (std::size_t i = 0; i < b.t.size(); ++i) {
    const double share = b.s_mm[i] / b.web_mm;
    if (share > 0.051 && share < 0.949) {
      EXPECT_TRUE(b.in_fit[i]) << i;
    }
  }
  EXPECT_EQ(b.web_mm, 15);
  EXPECT_NEAR(b.kn_initial, kPi * 0.03 * 0.1 / 2e-4, 1e-9);
  EXPECT_NEAR(b.kn_final, kPi * 0.06 * 0.1 / 2e-4, 1e-9);
  EXPECT_EQ(b.kn_max, b.kn_final);
  EXPECT_NEAR(b.model_mass_ratio, 1, 1e-5);
  EXPECT_NEAR(b.density, 1800, 1e-9);
  // Nakka: every point is above 5 % of the peak: the web over the burn's time,
  // at the mean of p = 1 + t over it.
  const double T = b.t.back() - b.t.front();
  EXPECT_NEAR(b.r_nakka, 15 / T, 1e-9);
  EXPECT_NEAR(b.p_nakka, 1 + T / 2, 1e-9);
  // The measured fit: the same rates, a pressure 10 % higher.
  ASSERT_TRUE(b.measured && b.measured_law.fitted);
  EXPECT_NEAR(b.measured_law.n, 0.4, 1e-4);
  EXPECT_NEAR(b.measured_law.a, 5 / std::pow(1.1, 0.4), 5e-4);
  EXPECT_LT(b.measured_law.points, b.law.points);

  // Gauge pressure: the ambient pressure taken off before the fit.
  BurnInputs gauge = exact_burn({});
  gauge.gauge = true;
  for (double& p : gauge.p0) p += gauge.pa;
  const BurnRate g = burn_rate_of(gauge);
  EXPECT_NEAR(g.law.a, b.law.a, 1e-9);
  EXPECT_NEAR(g.law.n, b.law.n, 1e-9);
  EXPECT_NEAR(g.p_mpa.front(), 1, 1e-12);
}

TEST(BurnRate, SegmentsThatDifferBurnOutOneByOneAndGiveTheLawBack) {
  // The inhibited-end segment's length sets its web (8 mm); the short BATES
  // segment's too (10 mm); the tube's wall (15 mm) burns last.
  const Grain mixed{{{1, 0.06, 0.03, 0.1, 2}, {2, 0.06, 0.02, 0.02, 0}, {1, 0.05, 0.02, 0.008, 1}}};
  ExactBurn e;
  e.grain = &mixed;
  const BurnInputs in = exact_burn(e);
  const BurnRate b = burn_rate_of(in);
  // The regression of each point, but for the trapezoids' error in the burned volume.
  double worst = 0;
  for (std::size_t i = 0; i < b.t.size(); ++i) {
    const double p = in.p0[i] / 1e6;
    const double s_mm = std::min(e.a * (std::pow(p, e.n + 1) - 1) / (e.n + 1), 15.0);
    worst = std::max(worst, std::fabs(b.s_mm[i] - s_mm));
  }
  EXPECT_LT(worst, 1e-3) << "mm";
  ASSERT_TRUE(b.law.fitted);
  EXPECT_NEAR(b.law.a, 5, 5e-4);
  EXPECT_NEAR(b.law.n, 0.4, 1e-4);
}

TEST(BurnRate, AMotorFilesEqualGrainsBurnAsTheKeysSegments) {
  Options o;
  o.grao_segmentos = 5;
  o.grao_diametro_externo_mm = 90;
  o.grao_diametro_interno_mm = 30;
  o.grao_comprimento_mm = 104.5;
  o.grao_faces_inibidas = 0;
  RicMotor m;
  m.grains.assign(5, RicSegment{0.09, 0.03, 0.1045, 0, "Neither"});
  const Grain from_keys = grain_of(o), from_file = grain_of(m);
  ASSERT_EQ(from_file.kinds.size(), 1u);
  ExactBurn keys, file;
  keys.grain = &from_keys;
  file.grain = &from_file;
  const BurnRate a = burn_rate_of(exact_burn(keys)), b = burn_rate_of(exact_burn(file));
  EXPECT_EQ(a.s_mm, b.s_mm);
  EXPECT_EQ(a.ab_mm2, b.ab_mm2);
  EXPECT_EQ(a.r_mm_s, b.r_mm_s);
  EXPECT_EQ(a.law.a, b.law.a);
  EXPECT_EQ(a.law.n, b.law.n);
  EXPECT_EQ(a.volume_m3, b.volume_m3);
}

TEST(BurnRate, EachWarningComesFromItsFault) {
  struct Row {
    const char* name;
    ExactBurn burn;
    void (*change)(BurnInputs&);
    std::vector<std::string> warnings;  // a piece of each, in order
  };
  const std::vector<Row> rows = {
      {"an exponent above 1",
       {5, 1.2},
       [](BurnInputs&) {},
       {"o expoente n = 1.2 está fora de (0, 1)"}},
      {"a narrow band",
       {},
       [](BurnInputs& in) { in.band = 0.8; },
       {"vezes a menor (abaixo de 1,5): n é mal determinado; use r_c = "}},
      {"scattered rates",
       {},
       [](BurnInputs& in) {
         for (std::size_t i = 0; i < in.flow.size(); ++i) in.flow[i] *= i % 2 ? 0.7 : 1.3;
       },
       {"(abaixo de 0,9): os pontos do ajuste se afastam"}},
      {"few points", {5, 0.4, 16}, [](BurnInputs&) {}, {"pontos no ajuste (menos de 20)"}},
      {"a flow's mass far from M",
       {},
       [](BurnInputs& in) { in.M *= 2; },
       {"vezes M (fora de 0,8 a 1,2)"}},
      {"a flow's mass of tens of kilograms, in plain decimals",
       {},
       [](BurnInputs& in) {
         for (double& f : in.flow) f *= 40;
       },
       {"a massa que o fluxo do modelo dá, 15268 g, é 40 vezes M"}},
      {"a density far from M's",
       {},
       [](BurnInputs& in) { in.density_given = 1800 * 1.05; },
       {"grao_densidade_kg_m3 = 1890 difere 5 % de M dividido pelo volume do grão (1800 kg/m³)"}},
      {"a density close to M's", {}, [](BurnInputs& in) { in.density_given = 1800 * 1.02; }, {}},
      {"no point in the band",
       {},
       [](BurnInputs& in) { in.p_floor = 100; },
       {"só 0 ponto(s) na faixa do ajuste (são precisos ao menos 3 com pressões diferentes): a lei "
        "r = a·p^n não foi ajustada"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    BurnInputs in = exact_burn(row.burn);
    row.change(in);
    const BurnRate b = burn_rate_of(in);
    ASSERT_EQ(b.warnings.size(), row.warnings.size());
    for (std::size_t i = 0; i < row.warnings.size(); ++i)
      EXPECT_NE(b.warnings[i].find(row.warnings[i]), std::string::npos) << b.warnings[i];
  }
}

}  // namespace
