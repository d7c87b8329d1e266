// A whole run with the summary chart switched on and the case's charts off:
// every other file keeps its bytes, the script is written last and handed to
// the plotter, and its box shows report A's numbers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "support/motor_case.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

const std::string kScript = "gnu/propulsigraf_3p0_resumo.gnu";

// The number after the last '=' of the line of `bytes` holding `label`.
double report_value(const std::string& bytes, const std::string& label) {
  for (const std::string& line : crlf_lines(bytes)) {
    if (line.find(label) == std::string::npos) continue;
    return std::strtod(line.c_str() + line.rfind('=') + 1, nullptr);
  }
  ADD_FAILURE() << "no line with " << label;
  return -1;
}

// The number that starts the label after the box label `name`.
double box_value(const std::string& script, const std::string& name) {
  const std::size_t at = script.find(" '" + name + "' at screen");
  if (at == std::string::npos) {
    ADD_FAILURE() << "no box line " << name;
    return -2;
  }
  const std::size_t next = script.find('\'', script.find("\r\n", at));
  return std::strtod(script.c_str() + next + 1, nullptr);
}

TEST(SummaryChartRun, WrittenLastWithTheReportsNumbersAndTheOtherFilesUnchanged) {
  MotorCase c;  // charts off
  std::map<std::string, std::string> plain_files;
  std::vector<std::string> plain_calls;
  {
    WorkDir dir;
    c.install(dir);
    const RunResult r = dir.run();
    ASSERT_EQ(r.exit_code, 0) << describe(r);
    plain_files = dir.output_bytes();
    plain_calls = dir.plotter_calls();
  }

  WorkDir dir;
  c.install(dir);
  dir.write("entrada/propulsigraf_3p0_opcoes.txt", "grafico_resumo = 1\r\n");
  const RunResult r = dir.run();
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  EXPECT_EQ(r.err, "");

  std::map<std::string, std::string> files = dir.output_bytes();
  ASSERT_EQ(files.count(kScript), 1u);
  const std::string script = files[kScript];
  files.erase(kScript);
  EXPECT_EQ(files, plain_files);

  std::vector<std::string> calls = plain_calls;
  calls.push_back("./" + kScript + " " + std::to_string(crlf_lines(script).size()));
  EXPECT_EQ(dir.plotter_calls(), calls);

  const std::string a = dir.read("resultados/c01_saida_A.txt");
  struct Row {
    std::string box, report;  // Windows-1252
  };
  const std::vector<Row> rows = {
      {"It, impulso total", "It  = impulso total real (Ns) ="},
      {cp1252("Fmed, empuxo médio"), cp1252("Fmed   = empuxo médio (N) =")},
      {"tq, tempo de queima", "tq     = tempo de queima (s) ="},
      {cp1252("Is, impulso específico"), cp1252("Is  = impulso específico médio (s) =")},
      {cp1252("pmax, máxima"), cp1252("pmax = pressão máxima (Bar) =")},
      {cp1252("pmed, média"), cp1252("pmed = pressão média (Bar) =")},
  };
  for (const Row& row : rows) EXPECT_EQ(box_value(script, row.box), report_value(a, row.report));
}

TEST(SummaryChartRun, WithoutAPlotterTheRunStillEndsWell) {
  WorkDir dir;
  MotorCase c;
  c.install(dir);
  dir.write("entrada/propulsigraf_3p0_opcoes.txt", "grafico_resumo = 1\r\n");
  RunOptions options;
  options.path = dir.empty_bin().string();
  const RunResult r = dir.run(options);
  EXPECT_EQ(r.exit_code, 0) << describe(r);
  EXPECT_TRUE(dir.exists(kScript));
}

}  // namespace
}  // namespace pgtest
