// A point whose stagnation pressure cannot be found (a thrust sample "NaN"
// inside the burn): ERRO 01 on the console, the pause for Enter, status 2, and
// the files of the run up to that point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/motor_case.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

const std::string kError =
    "\nERRO 01- Metodo de calculo da pressao de estagnacao nao convergiu!!\n"
    "Entre em contato com o suporte\n \n";

struct FailureCase {
  const char* name;
  const char* auto_switch;
  Stdin stdin_mode;
  std::string stdin_text;
};

TEST(SearchFailure, Erro01EndsTheRunAfterTheFailedPoint) {
  const std::vector<FailureCase> rows = {
      {"automatic definition, stdin closed", "1", Stdin::Closed, ""},
      {"automatic definition, stdin /dev/null", "1", Stdin::DevNull, ""},
      {"automatic definition, Enter pressed", "1", Stdin::Text, "\n"},
      {"automatic definition, text then Enter", "1", Stdin::Text, "ok\nmais\n"},
      {"automatic definition, Enter on a console left open", "1", Stdin::TextKeptOpen, "\n"},
      {"manual window, stdin closed", "0", Stdin::Closed, ""},
  };
  for (const FailureCase& row : rows) {
    SCOPED_TRACE(row.name);
    WorkDir dir;
    MotorCase c;
    c.set(kAutoSwitch, row.auto_switch);
    c.set(kCharts, "1");
    c.record[300] = "0.300000 NaN";  // point 301, inside the burn
    c.install(dir);
    RunOptions options;
    options.stdin_mode = row.stdin_mode;
    options.stdin_text = row.stdin_text;
    options.timeout_seconds = 10;
    RunResult r = dir.run(options);

    ASSERT_FALSE(r.timed_out) << "the pause must end at end of input\n" << describe(r);
    EXPECT_LT(r.seconds, 3.0);
    EXPECT_EQ(r.exit_code, 2) << describe(r);
    EXPECT_EQ(r.err, "");
    ASSERT_GE(r.out.size(), kError.size()) << describe(r);
    EXPECT_EQ(r.out.substr(r.out.size() - kError.size()), kError) << describe(r);
    if (std::string(row.auto_switch) == "1") {
      EXPECT_EQ(r.out.rfind(" Comecara a definicao automatica da curva de empuxo\n", 0), 0u);
    } else {
      EXPECT_EQ(r.out, kError);
    }

    // Report C and its chart exist; reports A and B and the other charts do not.
    EXPECT_EQ(dir.outputs(), (std::vector<std::string>{"gnu/propulsigraf_2p0_curva_F-t9.gnu",
                                                       "resultados/c01_saida_C.txt",
                                                       "resultados/c01_saida_H.txt"}));
    // The run log ends with the search line of point 300, the last one solved.
    const std::string log = dir.read("resultados/c01_saida_H.txt");
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.substr(log.size() - 2), "\r\n");
    const std::string last = crlf_lines(log).back();
    EXPECT_EQ(last.size(), 24u) << "two free-form integers: \"" << last << '"';
    EXPECT_EQ(last.substr(0, 12), "         300") << '"' << last << '"';
  }
}

// Without Enter on a console that stays open the run waits: it is still
// running when it is stopped, with report C written and no report A.
TEST(SearchFailure, Erro01WaitsForEnter) {
  WorkDir dir;
  MotorCase c;
  c.record[300] = "0.300000 NaN";
  c.install(dir);
  RunOptions options;
  options.stdin_mode = Stdin::TextKeptOpen;
  options.stdin_text = "sem enter";
  options.stop_after_output = "Entre em contato com o suporte";
  options.grace_seconds = 0.3;
  RunResult r = dir.run(options);
  EXPECT_TRUE(r.timed_out) << "still waiting 0.3 s after the message\n" << describe(r);
  EXPECT_NE(r.out.find("ERRO 01- Metodo de calculo da pressao de estagnacao nao convergiu!!"),
            std::string::npos)
      << describe(r);
  EXPECT_TRUE(dir.exists("resultados/c01_saida_C.txt"));
  EXPECT_FALSE(dir.exists("resultados/c01_saida_A.txt"));
}

}  // namespace
}  // namespace pgtest
