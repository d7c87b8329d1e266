// The command line: each form of the arguments, run end to end (exit status,
// which stream gets text, whether any file is written), and the working folder
// given as an argument, which must give the same files as a run started there.
#include "driver/command_line.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "run/run_error.hpp"
#include "support/motor_case.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

const std::string kUsageStart = "Uso: propulsigraf_3p0 [pasta";
const std::string kHelpStart = "Uso: propulsigraf_3p0 [pasta]\n";
const std::string kVersion = std::string("propulsigraf_3p0 ") + PROPULSIGRAF_VERSION + "\n";
// The console of a run of the default case starts with the automatic definition.
const std::string kRunStart = " Comecara a definicao automatica da curva de empuxo\n";

enum class Out { Empty, Help, Version, Run };
enum class Err { Empty, UsageError, FolderError };

struct ArgCase {
  const char* name;
  std::vector<std::string> args;
  bool from_parent;  // started in the folder above work/ instead of in work/
  int exit_code;
  Out out;
  Err err;
  bool writes;  // the reports of a complete run are there afterwards
};

bool ends_with(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(CommandLine, EachFormOfTheArguments) {
  const std::vector<ArgCase> rows = {
      {"no argument", {}, false, 0, Out::Run, Err::Empty, true},
      {"the folder", {"work"}, true, 0, Out::Run, Err::Empty, true},
      {"the current folder", {"."}, false, 0, Out::Run, Err::Empty, true},
      {"-h", {"-h"}, false, 0, Out::Help, Err::Empty, false},
      {"--ajuda", {"--ajuda"}, false, 0, Out::Help, Err::Empty, false},
      {"--help", {"--help"}, false, 0, Out::Help, Err::Empty, false},
      {"-V", {"-V"}, false, 0, Out::Version, Err::Empty, false},
      {"--versao", {"--versao"}, false, 0, Out::Version, Err::Empty, false},
      {"--version", {"--version"}, false, 0, Out::Version, Err::Empty, false},
      {"unknown short option", {"-x"}, false, 4, Out::Empty, Err::UsageError, false},
      {"unknown long option", {"--foo"}, false, 4, Out::Empty, Err::UsageError, false},
      {"two folders", {"work", "work"}, true, 4, Out::Empty, Err::UsageError, false},
      {"folder and option", {"work", "-h"}, true, 4, Out::Empty, Err::UsageError, false},
      {"two options", {"-h", "-V"}, false, 4, Out::Empty, Err::UsageError, false},
      {"missing folder", {"nao_existe"}, true, 1, Out::Empty, Err::FolderError, false},
      {"a file as folder", {"work/entrada/caso.txt"}, true, 1, Out::Empty, Err::FolderError, false},
  };
  for (const ArgCase& row : rows) {
    SCOPED_TRACE(row.name);
    WorkDir dir;
    MotorCase().install(dir);
    RunOptions options;
    options.args = row.args;
    if (row.from_parent) options.start_dir = dir.work().parent_path();
    RunResult r = dir.run(options);
    EXPECT_EQ(r.exit_code, row.exit_code) << describe(r);
    switch (row.out) {
      case Out::Empty:
        EXPECT_EQ(r.out, "");
        break;
      case Out::Help:
        EXPECT_EQ(r.out.rfind(kHelpStart, 0), 0u) << describe(r);
        for (const char* code : {"\n  0  ", "\n  1  ", "\n  2  ", "\n  3  ", "\n  4  "})
          EXPECT_NE(r.out.find(code), std::string::npos) << "exit code" << code;
        EXPECT_NE(r.out.find("propulsigraf_3p0_opcoes.txt"), std::string::npos);
        // What the options file switches on, and the campaign's page.
        for (const char* output : {"certificação", "importação", "taxa de queima", "incerteza",
                                   "página web", "campanha.html"})
          EXPECT_NE(r.out.find(output), std::string::npos) << output;
        break;
      case Out::Version:
        EXPECT_EQ(r.out, kVersion);
        break;
      case Out::Run:
        EXPECT_EQ(r.out.rfind(kRunStart, 0), 0u) << describe(r);
        break;
    }
    switch (row.err) {
      case Err::Empty:
        EXPECT_EQ(r.err, "");
        break;
      case Err::UsageError:
        EXPECT_EQ(r.err.rfind("ERRO: ", 0), 0u) << describe(r);
        EXPECT_NE(r.err.find("\n" + kUsageStart), std::string::npos) << describe(r);
        EXPECT_TRUE(ends_with(r.err, "\n"));
        break;
      case Err::FolderError:
        EXPECT_EQ(r.err.rfind("ERRO: pasta de trabalho " + row.args.front() + ": ", 0), 0u)
            << describe(r);
        EXPECT_EQ(r.err.find("Uso:"), std::string::npos);
        break;
    }
    if (row.writes) {
      EXPECT_EQ(dir.outputs().size(), 5u);
    } else {
      EXPECT_EQ(dir.outputs(), std::vector<std::string>{});
      EXPECT_EQ(dir.plotter_calls(), std::vector<std::string>{});
    }
  }
}

// Help and version need no working folder at all.
TEST(CommandLine, HelpAndVersionReadNothing) {
  WorkDir dir;
  for (const char* d : {"entrada", "resultados", "gnu"}) dir.remove(d);
  for (const char* arg : {"--ajuda", "--versao"}) {
    RunOptions options;
    options.args = {arg};
    RunResult r = dir.run(options);
    EXPECT_EQ(r.exit_code, 0) << arg << ": " << describe(r);
    EXPECT_EQ(r.err, "") << arg;
    EXPECT_FALSE(dir.exists("entrada") || dir.exists("resultados") || dir.exists("gnu"));
  }
}

// Every file and the console are the same bytes whether the run starts in the
// folder or is given it (charts on, so that the plotter is called too).
TEST(CommandLine, FolderArgumentGivesTheSameBytesAsARunStartedThere) {
  WorkDir dir;
  MotorCase c;
  c.set(kCharts, "1");
  c.install(dir);

  auto outputs = [&dir] {
    std::map<std::string, std::string> bytes;
    for (const std::string& name : dir.outputs()) bytes[name] = dir.read(name);
    return bytes;
  };
  RunResult here = dir.run();
  ASSERT_EQ(here.exit_code, 0) << describe(here);
  const auto files_here = outputs();
  const auto calls_here = dir.plotter_calls();
  for (const std::string& name : dir.outputs()) dir.remove(name);

  RunOptions options;
  options.args = {dir.work().string()};
  options.start_dir = dir.work().parent_path() / "bin";
  RunResult there = dir.run(options);
  ASSERT_EQ(there.exit_code, 0) << describe(there);
  EXPECT_EQ(there.out, here.out);
  EXPECT_EQ(there.err, here.err);
  EXPECT_EQ(outputs(), files_here);
  ASSERT_EQ(calls_here.size(), 8u);
  const auto calls = dir.plotter_calls();
  EXPECT_EQ(std::vector<std::string>(calls.begin() + 8, calls.end()), calls_here);
}

// The parsing itself, for what an end-to-end run cannot show: "-" and a name
// with spaces are folders, and a folder error names the folder.
TEST(CommandLine, ParsingAndFolderErrors) {
  EXPECT_EQ(parse_command_line({}).action, CommandLine::Action::Run);
  EXPECT_FALSE(parse_command_line({}).folder);
  EXPECT_EQ(parse_command_line({"-"}).folder, "-");
  EXPECT_EQ(parse_command_line({"ensaio 3"}).folder, "ensaio 3");
  EXPECT_THROW(parse_command_line({"--ajuda", "--ajuda"}), UsageError);
  EXPECT_THROW(parse_command_line({"-help"}), UsageError);
  try {
    enter_folder("/nao/existe/de/jeito/nenhum");
    ADD_FAILURE() << "no FolderError";
  } catch (const FolderError& e) {
    EXPECT_EQ(e.folder, "/nao/existe/de/jeito/nenhum");
    EXPECT_STREQ(e.what(), "não existe");
  }
}

}  // namespace
}  // namespace pgtest
