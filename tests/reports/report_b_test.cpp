// Report B: one 13-column row per point of the processed curve.
#include "reports/report_b.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "curve/stage_fixture.hpp"
#include "physics/nozzle_relations.hpp"
#include "physics/property_fits.hpp"
#include "textio/cp1252.hpp"

namespace {

constexpr double kPa = 93000, kDg = 0.006;

// Processed curve first..last of a 300-point record at 1000 Hz with a choked
// P0 of 20 bar, except P0 = pa at point 150 and an unchoked 1.2 bar at 151.
RunState curve(std::int32_t first, std::int32_t last) {
  RunState s = stage::record(300, 1000, [](std::int32_t k) { return 10 + 0.01 * k; });
  s.in.Caso = std::string(" x ");
  s.in.Titulo = std::string("Ensaio");
  s.in.Dg = kDg;
  s.in.pa = kPa;
  s.in.propellant = 0;
  s.first = first;
  s.last = last;
  s.in.ti = s.T[first];
  s.Ag = 3.141592653589793 * 0.25 * kDg * kDg;
  for (std::int32_t i = 1; i <= s.nc; ++i) {
    s.P0[i] = i == 150 ? kPa : i == 151 ? 1.2e5 : 2e6;
    s.FLUXO_MASSA[i] = 0.02;
    s.VELOCIDADE_EJECAO[i] = s.F[i] / 0.02;
    s.FP[i] = 1.5;
    s.FQML[i] = s.F[i] - 1.5;
  }
  return s;
}

class ReportB : public ::testing::Test {
 protected:
  std::vector<std::string> write(const RunState& s) {
    write_report_b(s);
    return stage::crlf_lines(dir.read("resultados/x_saida_B.txt"));
  }
  // Column n (1..13) of a row: F12.7 and then twelve 1PE15.6 fields.
  static std::string column(const std::string& row, std::size_t n) {
    return n == 1 ? row.substr(0, 12) : stage::field(row, 12, 15, n - 1);
  }
  static double value(const std::string& row, std::size_t n) {
    return stage::number(column(row, n));
  }
  stage::ScratchCwd dir;
};

TEST_F(ReportB, HeaderColumnLineAndOneRowPerPoint) {
  const RunState s = curve(101, 200);
  const std::vector<std::string> L = write(s);
  ASSERT_EQ(L.size(), 7u + 1 + 100);
  EXPECT_EQ(L[0], "#");
  EXPECT_EQ(L[1], to_cp1252("#  Saída do programa PROPULSIGRAF 2.0.6.2, versão de 19 Nov 2012"));
  EXPECT_EQ(L[3], "#  Caso   = x");
  EXPECT_EQ(L[5], to_cp1252("#  Título = Ensaio"));
  EXPECT_EQ(L[7],
            to_cp1252("#  t[s]        F[N]           fm[g/s]        c_inst[m/s]    P0[Bar]    "
                      "    FP[N]          FQML[N]        V_QML[m/s]     V_Pressão[m/s] Cf     "
                      "        Ee             Ds             Iinst"));
  EXPECT_EQ(L[7].size(), 185u);

  for (std::int32_t i = 101; i <= 200; ++i) {
    SCOPED_TRACE(i);
    const std::string& row = L[8 + (i - 101)];
    ASSERT_EQ(row.size(), 192u);
    const double F = s.F[i], P0 = s.P0[i];
    EXPECT_NEAR(value(row, 1), s.T[i] - s.T[101], 5e-8);
    const std::vector<std::pair<std::size_t, double>> columns = {
        {2, F},
        {3, 0.02 * 1000},
        {4, F / 0.02},
        {5, P0 / 1e5},
        {6, 1.5},
        {7, F - 1.5},
        {8, (F - 1.5) / 0.02},
        {9, 1.5 / 0.02},
        {10, F / s.Ag / P0},
        {13, 0.5 * 0.001 * (F + s.F[i - 1])},
    };
    for (const auto& [n, want] : columns)
      EXPECT_NEAR(value(row, n), want, 5e-7 * std::abs(want)) << "column " << n;
    if (i == 150 || i == 151) {
      // Not choked: no expansion, the exit is the throat.
      EXPECT_EQ(column(row, 11), "   1.000000E+00");
      EXPECT_EQ(column(row, 12), "   6.000000E+00");
    } else {
      // Choked: the area ratio of full expansion to pa and its diameter.
      const double k = FK(0, P0), Ma = M_CRI(P0, kPa, k);
      const double Ee =
          std::pow((1 + 0.5 * (k - 1) * Ma * Ma) / (0.5 * (k + 1)), 0.5 * (k + 1) / (k - 1)) / Ma;
      EXPECT_NEAR(value(row, 11), Ee, 5e-7 * Ee);
      EXPECT_NEAR(value(row, 12), kDg * 1000 * std::sqrt(Ee), 5e-7 * 6 * std::sqrt(Ee));
    }
  }
}

TEST_F(ReportB, TimeOriginSwitch) {
  // A window given by hand, ti between the times of points 101 and 102.
  for (std::int32_t origin : {0, 1}) {
    SCOPED_TRACE(::testing::Message() << "time origin " << origin);
    RunState s = curve(101, 200);
    s.in.ti = 0.1004;
    s.in.time_origin = origin;
    const std::vector<std::string> L = write(s);
    ASSERT_EQ(L.size(), 108u);
    // From ti, or from the record's first sample: the time of the point in the record.
    EXPECT_EQ(column(L[8], 1), origin == 1 ? "   0.1000000" : "  -0.0004000");
    for (std::int32_t i = 101; i <= 200; ++i) {
      const double want = origin == 1 ? s.T[i] : s.T[i] - 0.1004;
      EXPECT_NEAR(value(L[8 + (i - 101)], 1), want, 5e-8) << i;
    }
    // The record itself is left as it is.
    EXPECT_EQ(s.T[1], 0.0);
  }
}

TEST_F(ReportB, FirstPointOfTheRecordHasNoIntervalImpulse) {
  const RunState s = curve(1, 3);
  const std::vector<std::string> L = write(s);
  ASSERT_EQ(L.size(), 11u);
  EXPECT_EQ(column(L[8], 1), "   0.0000000");
  EXPECT_EQ(column(L[8], 13), "   0.000000E+00");
  EXPECT_NEAR(value(L[9], 13), 0.5 * 0.001 * (s.F[2] + s.F[1]), 1e-9);
}

TEST_F(ReportB, WindowEndingBeforeItStartsGivesOnlyTheHeaders) {
  const std::vector<std::string> L = write(curve(200, 101));
  ASSERT_EQ(L.size(), 8u);
  EXPECT_EQ(L[7].substr(0, 8), "#  t[s] ");
}

TEST_F(ReportB, RowsWrittenInBatchesBecomeTheReportOnlyWhenPublished) {
  const RunState s = curve(101, 200);
  write_report_b(s);
  const std::string whole = dir.read("resultados/x_saida_B.txt");
  std::filesystem::remove("resultados/x_saida_B.txt");
  {
    ReportBWriter writer(s);
    writer.rows(101, 137);
    writer.rows(138, 200);
    EXPECT_FALSE(dir.exists("resultados/x_saida_B.txt"));
    writer.publish();
  }
  EXPECT_EQ(dir.read("resultados/x_saida_B.txt"), whole);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("resultados"),
                          std::filesystem::directory_iterator()),
            1);

  // A writer that is never published leaves no report and no partial file.
  std::filesystem::remove("resultados/x_saida_B.txt");
  {
    ReportBWriter writer(s);
    writer.rows(101, 200);
  }
  EXPECT_TRUE(std::filesystem::is_empty("resultados"));
}

}  // namespace
