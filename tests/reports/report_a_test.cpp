// Report A: the 84-line summary of the case, its results and the model results.
#include "reports/report_a.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "curve/impulse.hpp"
#include "curve/stage_fixture.hpp"
#include "figures/motor_class.hpp"
#include "nozzle/model_comparison.hpp"
#include "physics/property_fits.hpp"
#include "textio/cp1252.hpp"

namespace {

// A class-C motor: processed curve 101..200 of a 300-point record at 1000 Hz,
// P0 = 20 bar over the curve, 10 bar elsewhere with one 50 bar point outside.
RunState class_c_motor(std::int32_t mode) {
  RunState s = stage::record(300, 1000, [](std::int32_t) { return 6.3; });
  s.in.original = std::string("motor.txt") + std::string(41, ' ');
  s.in.Caso = std::string("  x  ");
  s.in.Titulo = std::string("Ensaio 1") + std::string(20, ' ');
  s.first = 101;
  s.last = 200;
  s.in.ti = s.T[101];
  s.in.tf = s.T[200];
  s.in.Fcor = 5;
  s.in.M = 0.004;
  s.in.mode = mode;
  s.in.propellant = 0;
  s.in.Dg = 0.006;
  s.in.pa = 93000;
  s.It = 7.5;
  compute_measured_means(s);
  s.Fmed = 6.3;
  s.Fmax = 12;
  s.Fmin = 1;
  s.classe = motor_class(s.It);
  s.fm_num = 0.03;
  s.c_num = 250;
  s.It_num = 7.4;
  for (std::int32_t i = 1; i <= s.nc; ++i) s.P0[i] = i >= 101 && i <= 200 ? 2e6 : 1e6;
  s.P0[250] = 5e6;
  return s;
}

// The number at the end of a line that starts with `prefix` (UTF-8).
double value_after(const std::string& line, const std::string& prefix) {
  const std::string head = to_cp1252(prefix);
  EXPECT_EQ(line.substr(0, head.size()), head);
  EXPECT_EQ(line.size(), head.size() + 15) << line;
  return stage::number(line.substr(head.size()));
}

void expect_rel(double got, double want, const std::string& what) {
  EXPECT_NEAR(got, want, 5e-7 * std::abs(want)) << what;
}

TEST(ReportA, LayoutAndFiguresOfAClassCMotor) {
  struct Mode {
    std::int32_t mode;
    const char* heading;
  };
  const std::vector<Mode> modes = {
      {0, " ---------- RESULTADOS ADMITINDO EXPANSÃO ATÉ A GARGANTA ----------"},
      {1, " ---------- RESULTADOS ADMITINDO EXPANSÃO ÓTIMA ----------"},
      {2, " ---------- RESULTADOS ADMITINDO EXPANSÃO ATÉ UM DIÂMETRO FIXO ----------"},
  };
  for (const Mode& m : modes) {
    SCOPED_TRACE(::testing::Message() << "mode " << m.mode);
    stage::ScratchCwd dir;
    const RunState s = class_c_motor(m.mode);
    write_report_a(s);
    const std::vector<std::string> L = stage::crlf_lines(dir.read("resultados/x_saida_A.txt"));
    ASSERT_EQ(L.size(), 84u);
    // Lines by their number in the report.
    auto line = [&](std::size_t n) { return L[n - 1]; };

    const std::vector<std::pair<std::size_t, std::string>> exact = {
        {1, "#"},
        {2, "#  Saída do programa PROPULSIGRAF 2.0.6.2, versão de 19 Nov 2012"},
        {3, "#"},
        {4, "#  Caso   = x"},
        {5, "#"},
        {6, "#  Título = Ensaio 1"},
        {7, "#"},
        {8, ""},
        {10, " ---------- DADOS ----------"},
        {13, "   original = nome do arquivo de dados originais de eMuxo versus tempo = motor.txt"},
        {23, "   w = freqüência da aquisição de dados (Hz) =   1000"},
        {29, "   nmax = número máximo de pontos para a curva de empuxo =   100000"},
        {30, "   nc = número de pontos da curva processada =    300"},
        {33, " ---------- RESULTADOS PRINCIPAIS ----------"},
        {42, "   classe = classificação do motor =   C 6"},
        {45, " ---------- OUTROS RESULTADOS ----------"},
        {55,
         " --- variável ---   --- média -----   --- máximo ----   --- mínimo ----   -- max / "
         "med --   -- min / med --"},
        {60, m.heading},
        {79, ""},
        {80, std::string(75, '-')},
        {81, ""},
    };
    for (const auto& [n, text] : exact) EXPECT_EQ(line(n), to_cp1252(text)) << "line " << n;

    const double M = 0.004, tq = s.tq, It = 7.5;
    struct Figure {
      std::size_t n;
      const char* prefix;
      double value;
    };
    const std::vector<Figure> figures = {
        {15, "   ti = tempo original inicial (s) = ", 0.1},
        {17, "   tf = tempo original final (s)   = ", 0.199},
        {19, "   Fcor = valor de corte do empuxo da curva de empuxo (N) = ", 5},
        {21, "   M = massa de propelente (g) = ", 4},
        {25, "   dt = intervalo de tempo entre duas medidas (s) = ", 0.001},
        {27, "   go = aceleração gravitacional ao nível do mar (m/s2) = ", 9.80665},
        {36, "   It  = impulso total real (Ns) = ", It},
        {38, "   Fmed   = empuxo médio (N) = ", 6.3},
        {40, "   tq     = tempo de queima (s) = ", 0.099},
        {48, "   fm  = fluxo de massa médio = M/tq (g/s) = ", M / tq * 1000},
        {50, "   c   = velocidade de exaustão efetiva média (m/s) = ", It / M},
        {52, "   Is  = impulso específico médio (s) = ", It / M / 9.80665},
        {63, "   fm  = fluxo de massa médio = M/tq (g/s) = ", 30},
        {65, "   c   = velocidade de exaustão efetiva média (m/s) = ", 250},
        {67, "   It  = impulso total (N.s) = ", 7.4},
        {69, "   Efm = erro do fluxo de massa (%) = ", (M / tq - 0.03) * 100 / (M / tq)},
        {71, "   Ec  = erro da velocidade de exaustão efetiva média (%) = ",
         (It / M - 250) * 100 / (It / M)},
        {73, "   EIt = erro do impulso total (%) = ", (It - 7.4) * 100 / It},
        // The sum of the 100 pressures of the curve over last - first = 99.
        {75, "   pmed = pressão média (Bar) = ", 100 * 2e6 / 99 / 1e5},
        // The largest pressure of the curve, not of the record.
        {77, "   pmax = pressão máxima (Bar) = ", 20},
    };
    for (const Figure& f : figures) expect_rel(value_after(line(f.n), f.prefix), f.value, f.prefix);

    // Thrust statistics: mean, maximum, minimum and the two ratios.
    const std::string stats = line(57);
    ASSERT_EQ(stats.size(), 17u + 5 * 18);
    EXPECT_EQ(stats.substr(0, 17), " F real [N] .....");
    const double expected_stats[5] = {6.3, 12, 1, 12 / 6.3, 1 / 6.3};
    for (std::size_t n = 1; n <= 5; ++n)
      expect_rel(stage::number(stage::field(stats, 17, 18, n)), expected_stats[n - 1], "stats");

    // The masses use the condensate fraction at the mean pressure of the whole
    // record, which here differs clearly from that of the processed curve.
    const double p_all = (100 * 2e6 + 199 * 1e6 + 5e6) / 300;
    const double q = FQUI(0, p_all);
    ASSERT_GT(std::abs(FQUI(0, 2e6) - q), 1e-2);
    const double gas = 0.03 * 1000 * tq;
    const std::vector<std::pair<double, const char*>> masses = {
        {gas, " = Massa de gases embarcada estimada (g)"},
        {gas * q / (1 - q), " = Massa de condensado embarcada estimada (g)"},
        {gas / (1 - q), " = Massa de propelente embarcada estimada (g)"},
    };
    for (std::size_t r = 0; r < masses.size(); ++r) {
      const std::string& text = line(82 + r);
      EXPECT_EQ(text.substr(15), masses[r].second);
      expect_rel(stage::number(text.substr(0, 15)), masses[r].first, masses[r].second);
    }
  }
}

TEST(ReportA, DesignationAboveTheNBandAndWithoutAClass) {
  // Past N the classes go on doubling with the certification figures'
  // letters; an impulse with no class leaves the mean thrust alone.
  struct Case {
    double It, Fmed;
    const char* line;
  };
  const std::vector<Case> cases = {
      {30959, 3276.4, "   classe = classificação do motor =   O3276"},
      {1e8, 50000, "   classe = classificação do motor =   AA50000"},
      {0, 5, "   classe = classificação do motor =    5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "It " << c.It);
    stage::ScratchCwd dir;
    RunState s = class_c_motor(0);
    s.It = c.It;
    s.classe = motor_class(s.It);
    s.Fmed = c.Fmed;
    write_report_a(s);
    const std::vector<std::string> L = stage::crlf_lines(dir.read("resultados/x_saida_A.txt"));
    ASSERT_EQ(L.size(), 84u);
    EXPECT_EQ(L[41], to_cp1252(c.line));
  }
}

// With a propellant of one's own the condensed fraction is its constant at
// every pressure: the propellant mass is the gas mass over (1 - chi).
TEST(ReportA, MassesFollowTheConstantCondensedFraction) {
  stage::ScratchCwd dir;
  RunState s = class_c_motor(1);
  s.options.propelente_k = 1.1361;
  s.options.propelente_t0_k = 1720;
  s.options.propelente_massa_molar = 39.86;
  s.options.propelente_fracao_condensada = 0.42;
  write_report_a(s);
  const std::vector<std::string> L = stage::crlf_lines(dir.read("resultados/x_saida_A.txt"));
  ASSERT_EQ(L.size(), 84u);
  const double gas = 0.03 * 1000 * s.tq;
  const double masses[3] = {gas, gas * 0.42 / (1 - 0.42), gas / (1 - 0.42)};
  for (std::size_t r = 0; r < 3; ++r)
    expect_rel(stage::number(L[81 + r].substr(0, 15)), masses[r], L[81 + r]);
}

}  // namespace
