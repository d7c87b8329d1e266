// The charts' plotter: which program is started, on which scripts, in which
// order, and that a missing or failing plotter never changes the run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/motor_case.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

std::string script(int n) {
  return "./gnu/propulsigraf_2p0_curva_F-t" + std::to_string(n) + ".gnu";
}

const int kChartOrder[] = {9, 2, 3, 4, 5, 6, 7, 8};

// The plotter is started once per chart, on the script's path, after the
// script is complete: the fake gnuplot counts the script's lines when called.
TEST(Plotter, StartedOnEachCompleteScriptInChartOrder) {
  for (const char* charts : {"1", "0"}) {
    SCOPED_TRACE(std::string("chart switch ") + charts);
    WorkDir dir;
    MotorCase c;
    c.set(kCharts, charts);
    c.install(dir);
    RunResult r = dir.run();
    ASSERT_EQ(r.exit_code, 0) << describe(r);
    std::vector<std::string> expected;
    for (int n : kChartOrder) {
      if (n != 9 && std::string(charts) != "1") continue;
      const std::size_t lines = crlf_lines(dir.read(script(n).substr(2))).size();
      expected.push_back(script(n) + " " + std::to_string(lines));
    }
    EXPECT_EQ(dir.plotter_calls(), expected);
  }
}

// What the plotter prints goes to the same console, after what the run printed
// before starting it.
TEST(Plotter, OutputFollowsTheConsoleOfTheRun) {
  WorkDir dir;
  MotorCase c;
  c.set(kCharts, "1");
  c.install(dir);
  dir.write_script("gnuplot/GNUPLOT.exe", "#!/bin/sh\necho \"grafico $1\"\n");
  RunResult r = dir.run();
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  std::size_t table = r.out.find(" Comecara a definicao automatica da curva de empuxo\n");
  ASSERT_EQ(table, 0u) << describe(r);
  std::size_t at = r.out.find("\ngrafico ");
  ASSERT_NE(at, std::string::npos) << describe(r);
  std::string plotted = r.out.substr(at + 1);
  std::string expected;
  for (int n : kChartOrder) expected += "grafico " + script(n) + "\n";
  EXPECT_EQ(plotted, expected) << describe(r);
  EXPECT_TRUE(dir.plotter_calls().empty()) << "./gnuplot/GNUPLOT.exe goes before PATH";
}

struct PlotterCase {
  const char* name;
  std::string exe;  // body of ./gnuplot/GNUPLOT.exe; empty: none
  bool exe_executable;
  bool path_without_gnuplot;
  std::size_t path_calls;  // calls of the recording gnuplot on PATH
};

// A plotter that is missing, fails or dies leaves the run and its reports as
// they are with a plotter that works.
TEST(Plotter, MissingOrFailingPlotterDoesNotChangeTheRun) {
  WorkDir plain_dir;
  MotorCase c;
  c.set(kCharts, "1");
  c.install(plain_dir);
  ASSERT_EQ(plain_dir.run().exit_code, 0);

  const std::vector<PlotterCase> rows = {
      {"no gnuplot on PATH and no ./gnuplot/", "", false, true, 0},
      {"GNUPLOT.exe exits with status 3", "#!/bin/sh\nexit 3\n", true, false, 0},
      {"GNUPLOT.exe kills itself with SIGKILL", "#!/bin/sh\nkill -KILL $$\n", true, false, 0},
      {"GNUPLOT.exe kills itself with SIGSEGV", "#!/bin/sh\nkill -SEGV $$\n", true, false, 0},
      {"GNUPLOT.exe writes to stderr and fails", "#!/bin/sh\necho falhou >&2\nexit 1\n", true,
       false, 0},
      {"GNUPLOT.exe is not executable: gnuplot from PATH", "#!/bin/sh\nexit 0\n", false, false, 8},
      {"GNUPLOT.exe is not a program", "isto nao e um programa\n", true, true, 0},
      {"GNUPLOT.exe is a directory: gnuplot from PATH", "/", false, false, 8},
  };
  for (const PlotterCase& row : rows) {
    SCOPED_TRACE(row.name);
    WorkDir dir;
    c.install(dir);
    if (row.exe == "/") {
      dir.make_dir("gnuplot/GNUPLOT.exe");
    } else if (!row.exe.empty()) {
      if (row.exe_executable)
        dir.write_script("gnuplot/GNUPLOT.exe", row.exe);
      else
        dir.write("gnuplot/GNUPLOT.exe", row.exe);
    }
    RunOptions options;
    if (row.path_without_gnuplot) options.path = dir.empty_bin().string();
    RunResult r = dir.run(options);
    ASSERT_FALSE(r.timed_out) << describe(r);
    EXPECT_EQ(r.exit_code, 0) << describe(r);
    EXPECT_EQ(r.term_signal, 0) << describe(r);
    EXPECT_EQ(dir.outputs(), plain_dir.outputs());
    for (const std::string& f : plain_dir.outputs())
      EXPECT_TRUE(dir.read(f) == plain_dir.read(f)) << f << " differs";
    EXPECT_EQ(dir.plotter_calls().size(), row.path_calls);
  }
}

// A run that finds no plotter says so once on standard error, whatever the
// number of charts, and its standard output is that of a run with a plotter.
TEST(Plotter, MissingPlotterIsOneWarningPerRun) {
  for (const char* charts : {"1", "0"}) {
    SCOPED_TRACE(std::string("chart switch ") + charts);
    MotorCase c;
    c.set(kCharts, charts);
    WorkDir with, without;
    c.install(with);
    c.install(without);
    const RunResult plotted = with.run();
    ASSERT_EQ(plotted.exit_code, 0) << describe(plotted);
    EXPECT_EQ(plotted.err, "");
    RunOptions options;
    options.path = without.empty_bin().string();
    const RunResult r = without.run(options);
    ASSERT_EQ(r.exit_code, 0) << describe(r);
    EXPECT_EQ(r.err,
              "AVISO: gnuplot não encontrado (./gnuplot/GNUPLOT.exe ou gnuplot no PATH); os "
              "gráficos não serão desenhados.\n");
    EXPECT_EQ(r.out, plotted.out);
    EXPECT_EQ(without.outputs(), with.outputs());
  }
}

// With a real gnuplot the scripts make the eight 1280 x 720 PNG charts, named
// after the record file.
TEST(Plotter, RealGnuplotMakesTheCharts) {
  const char* path = std::getenv("PATH");
  if (!path || find_on_path("gnuplot", path).empty()) GTEST_SKIP() << "no gnuplot on PATH";
  WorkDir dir;
  MotorCase c;
  c.set(kCharts, "1");
  c.install(dir);
  RunOptions options;
  options.path = path;
  options.timeout_seconds = 120;
  RunResult r = dir.run(options);
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  for (const char* chart : {"empuxo", "fm", "c", "p0", "Cf", "Ee", "Ds", "Iinst"}) {
    SCOPED_TRACE(chart);
    const std::string png = "resultados/motor_" + std::string(chart) + ".png";
    ASSERT_TRUE(dir.exists(png)) << describe(r);
    const std::string bytes = dir.read(png);
    EXPECT_GT(bytes.size(), 1000u);
    auto size = png_size(bytes);
    ASSERT_TRUE(size.has_value()) << "not a PNG";
    EXPECT_EQ(size->first, 1280u);
    EXPECT_EQ(size->second, 720u);
  }
}

}  // namespace
}  // namespace pgtest
