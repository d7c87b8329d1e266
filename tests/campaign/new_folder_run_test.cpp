// --novo PASTA: a working folder ready to edit, in which a run succeeds at
// once; every input line explains itself; a folder that is not empty is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "inputs/options_file.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

namespace fs = std::filesystem;

TEST(NewFolder, MakesAWorkingFolderWhereARunSucceedsAtOnce) {
  WorkDir dir;
  RunOptions o;
  o.args = {"--novo", "novo ensaio"};
  const RunResult made = dir.run(o);
  ASSERT_EQ(made.exit_code, 0) << describe(made);
  EXPECT_EQ(made.err, "");
  EXPECT_NE(made.out.find("novo ensaio"), std::string::npos);
  for (const char* sub : {"resultados", "gnu"})
    EXPECT_TRUE(fs::is_empty(dir.work() / "novo ensaio" / sub)) << sub;

  // Every line of the general data and case files carries its meaning.
  for (const char* f : {"propulsigraf_3p0_dados_geral.txt", "ensaio_caso.txt"}) {
    const std::vector<std::string> lines =
        crlf_lines(dir.read(std::string("novo ensaio/entrada/") + f));
    EXPECT_EQ(lines.size(), std::string(f) == "ensaio_caso.txt" ? 17u : 5u) << f;
    for (const std::string& line : lines) EXPECT_NE(line.find("   ! "), std::string::npos) << line;
  }
  // Every key of the options table is there, commented out.
  const std::string options = dir.read("novo ensaio/entrada/propulsigraf_3p0_opcoes.txt");
  for (const std::string& key : option_keys())
    EXPECT_NE(options.find("\r\n! " + key + " = "), std::string::npos) << key;
  EXPECT_EQ(options.find("veja o README\r\n"), std::string::npos) << "each key with its meaning";

  o.args = {"novo ensaio"};
  const RunResult run = dir.run(o);
  EXPECT_EQ(run.exit_code, 0) << describe(run);
  EXPECT_EQ(run.err, "") << "no warning about the commented options";
  EXPECT_TRUE(dir.exists("novo ensaio/resultados/ensaio_saida_A.txt"));
  const std::string a = dir.read("novo ensaio/resultados/ensaio_saida_A.txt");
  EXPECT_NE(a.find("classe = classifica\xE7\xE3o do motor =   H"), std::string::npos)
      << "a plausible small motor";
}

TEST(NewFolder, RefusesAFolderThatIsNotEmpty) {
  WorkDir dir;
  dir.write("cheia/notas.txt", "x");
  RunOptions o;
  o.args = {"--novo", "cheia"};
  const RunResult r = dir.run(o);
  EXPECT_EQ(r.exit_code, 1) << describe(r);
  EXPECT_EQ(
      r.err,
      "ERRO: pasta de trabalho cheia: já existe e não está vazia (--novo cria uma pasta nova)\n");
  EXPECT_FALSE(dir.exists("cheia/entrada"));
  dir.make_dir("vazia");
  o.args = {"--novo", "vazia"};
  EXPECT_EQ(dir.run(o).exit_code, 0) << "an empty folder is taken";
  EXPECT_TRUE(dir.exists("vazia/entrada/ensaio_registro.txt"));
}

}  // namespace
}  // namespace pgtest
