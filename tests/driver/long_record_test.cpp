// Records long enough that the rows of report B are handed over in several
// batches while the pressure search is still going on: the report must come
// out whole and in order, and a run that stops early must leave no report B,
// not even a partial one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/motor_case.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

// 16000 samples at 20 kHz: the burn from 0.1 s to 0.52 s is about 8400 points.
MotorCase long_case() {
  MotorCase c;
  c.set(kW, "20000");
  c.record = synthetic_record(16000, 20000);
  return c;
}

// The point numbers of the search lines of a run log (two free-form integers).
std::vector<long> searched_points(const std::string& log) {
  std::vector<long> points;
  for (const std::string& line : crlf_lines(log)) {
    if (line.size() != 24 || line[11] == ' ' || line[23] == ' ') continue;
    if (line.find_first_not_of(" 0123456789") != std::string::npos) continue;
    points.push_back(std::strtol(line.substr(0, 12).c_str(), nullptr, 10));
  }
  return points;
}

TEST(LongRecord, ReportBHasOneRowPerPointInOrder) {
  WorkDir dir;
  long_case().install(dir);
  RunResult r = dir.run();
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  EXPECT_LT(r.seconds, 10.0);

  const std::vector<long> points = searched_points(dir.read("resultados/c01_saida_H.txt"));
  ASSERT_GT(points.size(), 8000u);
  for (std::size_t i = 1; i < points.size(); ++i)
    ASSERT_EQ(points[i], points[i - 1] + 1) << "search lines out of order at " << i;

  const std::vector<std::string> b = crlf_lines(dir.read("resultados/c01_saida_B.txt"));
  ASSERT_EQ(b.size(), 8 + points.size()) << "header block, column line, one row per point";
  double previous = -1;
  for (std::size_t i = 8; i < b.size(); ++i) {
    SCOPED_TRACE("report B line " + std::to_string(i + 1));
    ASSERT_EQ(b[i].size(), 12u + 12u * 15u) << '"' << b[i] << '"';
    const double t = std::strtod(b[i].substr(0, 12).c_str(), nullptr);
    ASSERT_GT(t, previous);
    previous = t;
  }
  EXPECT_EQ(b[8].substr(0, 12), "   0.0000000") << "time counted from ti";
  EXPECT_EQ(dir.outputs(),
            (std::vector<std::string>{"gnu/propulsigraf_2p0_curva_F-t9.gnu",
                                      "resultados/c01_saida_A.txt", "resultados/c01_saida_B.txt",
                                      "resultados/c01_saida_C.txt", "resultados/c01_saida_H.txt"}));
}

// ERRO 01 late in the burn, after the rows of a whole batch were formatted:
// no report B is left, the run log ends at the last solved point, and the
// plotter's output of F-t9 comes before the error on the console.
TEST(LongRecord, Erro01LateInTheBurnLeavesNoReportB) {
  WorkDir dir;
  MotorCase c = long_case();
  c.record[9900] = "0.495000 NaN";  // point 9901
  c.install(dir);
  dir.write_script("gnuplot/GNUPLOT.exe", "#!/bin/sh\necho \"grafico $1\"\n");
  RunOptions options;
  options.stdin_mode = Stdin::Closed;
  RunResult r = dir.run(options);
  ASSERT_FALSE(r.timed_out) << describe(r);
  EXPECT_EQ(r.exit_code, 2) << describe(r);

  const std::string tail =
      "grafico ./gnu/propulsigraf_2p0_curva_F-t9.gnu\n"
      "\nERRO 01- Metodo de calculo da pressao de estagnacao nao convergiu!!\n"
      "Entre em contato com o suporte\n \n";
  ASSERT_GE(r.out.size(), tail.size()) << describe(r);
  EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail) << describe(r);
  EXPECT_EQ(dir.outputs(),
            (std::vector<std::string>{"gnu/propulsigraf_2p0_curva_F-t9.gnu",
                                      "resultados/c01_saida_C.txt", "resultados/c01_saida_H.txt"}));
  const std::vector<long> points = searched_points(dir.read("resultados/c01_saida_H.txt"));
  ASSERT_FALSE(points.empty());
  EXPECT_EQ(points.back(), 9900);
  EXPECT_GT(points.size(), 4096u) << "the failure comes after a whole batch";
}

// Report A cannot be created: the run stops there, and the rows of report B
// already formatted do not survive as a file.
TEST(LongRecord, ReportAThatCannotBeCreatedLeavesNoReportB) {
  WorkDir dir;
  long_case().install(dir);
  dir.make_dir("resultados/c01_saida_A.txt");
  RunResult r = dir.run();
  EXPECT_EQ(r.exit_code, 1) << describe(r);
  EXPECT_EQ(r.err.rfind(error_prefix("./resultados/c01_saida_A.txt"), 0), 0u) << describe(r);
  EXPECT_EQ(dir.outputs(),
            (std::vector<std::string>{"gnu/propulsigraf_2p0_curva_F-t9.gnu",
                                      "resultados/c01_saida_C.txt", "resultados/c01_saida_H.txt"}));
}

}  // namespace
}  // namespace pgtest
