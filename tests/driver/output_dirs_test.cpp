// Runs whose output directories or files cannot be written: the run stops at
// the first file it cannot create, names it and says why on standard error
// (a missing folder of the working folder with how to create it), exits with
// status 1 and leaves the files written until then whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/motor_case.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

namespace fs = std::filesystem;

struct BlockedOutput {
  const char* name;
  bool charts;
  std::function<void(const WorkDir&)> block;
  std::string file;                  // the path the message names
  std::string reason;                // what follows "não foi possível criar o arquivo"
  std::vector<std::string> outputs;  // regular files left in resultados/ and gnu/
  std::string log_last;              // last line of the run log (UTF-8), when it exists
  std::string kept = {};             // a file written before the run that must stay as it was
  std::function<void(MotorCase&)> edit = {};  // changes to the default case
};

const std::string kEarlier = "relatorio anterior\r\n";

const std::string kH = "resultados/c01_saida_H.txt";
const std::string kA = "resultados/c01_saida_A.txt";
const std::string kB = "resultados/c01_saida_B.txt";
const std::string kC = "resultados/c01_saida_C.txt";
const std::string kF9 = "gnu/propulsigraf_2p0_curva_F-t9.gnu";

std::string missing(const std::string& folder) {
  return ": a pasta " + folder + "/ não existe; crie a pasta " + folder +
         "/ dentro da pasta de trabalho, ou use propulsigraf_3p0 --novo PASTA para criar uma "
         "pasta de trabalho nova";
}
const std::string kIsADirectory = std::string(" (") + std::strerror(EISDIR) + ")";
const std::string kNoPermission = " (sem permissão de acesso)";

void check_blocked_run(const BlockedOutput& row) {
  SCOPED_TRACE(row.name);
  WorkDir dir;
  MotorCase c;
  if (row.charts) c.set(kCharts, "1");
  if (row.edit) row.edit(c);
  c.install(dir);
  row.block(dir);

  RunResult r = dir.run();
  ASSERT_FALSE(r.timed_out) << describe(r);
  EXPECT_EQ(r.exit_code, 1) << describe(r);
  const std::string prefix = error_prefix(row.file);
  EXPECT_EQ(r.err.rfind(prefix, 0), 0u) << describe(r);
  EXPECT_EQ(r.err, prefix + "não foi possível criar o arquivo" + row.reason + "\n") << describe(r);
  EXPECT_EQ(dir.outputs(), row.outputs);
  if (!row.kept.empty()) {
    EXPECT_EQ(dir.read(row.kept), kEarlier) << row.kept;
  }

  if (row.log_last.empty()) return;
  const std::string log = dir.read(kH);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log.substr(log.size() - 2), "\r\n") << "the run log ends with a whole line";
  EXPECT_EQ(crlf_lines(log).back(), cp1252(row.log_last));
}

TEST(OutputDirectories, FirstFileThatCannotBeCreatedEndsTheRun) {
  const std::vector<BlockedOutput> rows = {
      {"resultados/ missing",
       false,
       [](const WorkDir& d) { d.remove("resultados"); },
       "./resultados/c01_saida_H.txt",
       missing("resultados"),
       {},
       ""},
      // A Caso naming a folder under resultados/ (POSIX systems take it).
      {"folder of the Caso missing under resultados/",
       false,
       [](const WorkDir&) {},
       "./resultados/sub/c01_saida_H.txt",
       ": a pasta resultados/sub/ não existe",
       {},
       "",
       "",
       [](MotorCase& c) { c.set(kCaso, "'sub/c01'"); }},
      {"resultados is a file",
       false,
       [](const WorkDir& d) {
         d.remove("resultados");
         d.write("resultados", "not a directory\r\n");
       },
       "./resultados/c01_saida_H.txt",
       missing("resultados"),
       {},
       ""},
      // Report C is written before the first chart script.
      {"gnu/ missing",
       false,
       [](const WorkDir& d) { d.remove("gnu"); },
       "./gnu/propulsigraf_2p0_curva_F-t9.gnu",
       missing("gnu"),
       {kC, kH},
       " vai começar o cálculo de Ii e It"},
      {"report A cannot be created (a directory has its name)",
       false,
       [](const WorkDir& d) { d.make_dir(kA); },
       "./resultados/c01_saida_A.txt",
       kIsADirectory,
       {kF9, kC, kH},
       " vai começar a escrita da saída A"},
      {"report B cannot be created (a directory has its name)",
       false,
       [](const WorkDir& d) { d.make_dir(kB); },
       "./resultados/c01_saida_B.txt",
       kIsADirectory,
       {kF9, kA, kC, kH},
       " vai começar a escrita da saída B"},
      {"chart script F-t2 cannot be created",
       true,
       [](const WorkDir& d) { d.make_dir("gnu/propulsigraf_2p0_curva_F-t2.gnu"); },
       "./gnu/propulsigraf_2p0_curva_F-t2.gnu",
       kIsADirectory,
       {kF9, kA, kB, kC, kH},
       " vai começar a gerar o gráfico de F-t.gnu"},
  };
  for (const BlockedOutput& row : rows) check_blocked_run(row);
}

// Permissions do not stop root, so these rows need an ordinary user.
TEST(OutputDirectories, UnwritableDirectoryOrReadOnlyReportEndsTheRun) {
  if (geteuid() == 0) GTEST_SKIP() << "running as root: permissions would not stop the writes";
  const fs::perms read_only_dir = fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_read | fs::perms::others_read;
  auto read_only = [](std::string rel) {
    return [rel](const WorkDir& d) {
      d.write(rel, kEarlier);
      d.set_mode(rel, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    };
  };
  const std::vector<BlockedOutput> rows = {
      {"resultados/ not writable",
       false,
       [=](const WorkDir& d) { d.set_mode("resultados", read_only_dir); },
       "./resultados/c01_saida_H.txt",
       kNoPermission,
       {},
       ""},
      {"gnu/ not writable",
       false,
       [=](const WorkDir& d) { d.set_mode("gnu", read_only_dir); },
       "./gnu/propulsigraf_2p0_curva_F-t9.gnu",
       kNoPermission,
       {kC, kH},
       " vai começar o cálculo de Ii e It"},
      {"run log read-only",
       false,
       read_only(kH),
       "./resultados/c01_saida_H.txt",
       kNoPermission,
       {kH},
       "",
       kH},
      {"report C read-only",
       false,
       read_only(kC),
       "./resultados/c01_saida_C.txt",
       kNoPermission,
       {kC, kH},
       " vai começar o cálculo de Ii e It",
       kC},
      {"report A read-only",
       false,
       read_only(kA),
       "./resultados/c01_saida_A.txt",
       kNoPermission,
       {kF9, kA, kC, kH},
       " vai começar a escrita da saída A",
       kA},
      {"report B read-only",
       false,
       read_only(kB),
       "./resultados/c01_saida_B.txt",
       kNoPermission,
       {kF9, kA, kB, kC, kH},
       " vai começar a escrita da saída B",
       kB},
      {"chart script F-t9 read-only",
       false,
       read_only(kF9),
       "./gnu/propulsigraf_2p0_curva_F-t9.gnu",
       kNoPermission,
       {kF9, kC, kH},
       " vai começar o cálculo de Ii e It",
       kF9},
  };
  for (const BlockedOutput& row : rows) check_blocked_run(row);
}

}  // namespace
}  // namespace pgtest
