// Whole runs with the certification report and the motor files switched on:
// the plain run's files keep their bytes and the new files come after them;
// the .eng, .rse and CSV read back by their readers' rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/motor_case.hpp"
#include "support/motor_file_rules.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

const std::string kOptions = "entrada/propulsigraf_3p0_opcoes.txt";
// Sizes shared by the runs below. The total mass has to be at least the case's propellant mass, or
// the options are refused.
const std::string kMotor =
    "motor_diametro_mm = 29\r\nmotor_comprimento_mm = 124.5\r\nmotor_massa_total_kg = 0.05\r\n";
// Ends with a line break, because further options are appended straight after it.
const std::string kAllOn = "certificacao = 1\r\neng = 1\r\nrse = 1\r\ncsv = 1\r\n" + kMotor;

// Runs the same case twice, without and with the options file, and compares the two directories.
// Charts are on so that their files take part in the comparison too.
TEST(MotorFilesRun, CoreFilesKeepTheirBytesAndTheNewFilesComeAfterThemInOrder) {
  MotorCase c;
  c.set(kCharts, "1");
  WorkDir plain;
  c.install(plain);
  const RunResult p = plain.run();
  ASSERT_EQ(p.exit_code, 0) << describe(p);

  WorkDir dir;
  c.install(dir);
  dir.write(kOptions, kAllOn);
  const RunResult r = dir.run();
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  EXPECT_EQ(r.out, p.out);
  EXPECT_EQ(r.err, "");

  std::map<std::string, std::string> files = dir.output_bytes();
  const std::vector<std::string> added = {"resultados/c01_certificacao.txt", "resultados/c01.eng",
                                          "resultados/c01.rse", "resultados/c01_empuxo.csv"};
  for (const std::string& name : added) {
    ASSERT_EQ(files.count(name), 1u) << name;
    // Removing the four expected files leaves a map that must equal the plain run's, so an extra,
    // missing or changed core file fails the comparison below.
    files.erase(name);
  }
  EXPECT_EQ(files, plain.output_bytes());

  // Written one after the other, after every core file (the charts included).
  namespace fs = std::filesystem;
  auto when = [&](const std::string& name) { return fs::last_write_time(dir.work() / name); };
  // Starts at the lowest time, so the first core file always replaces it.
  fs::file_time_type last_core = fs::file_time_type::min();
  for (const std::string& name : dir.outputs())
    if (std::find(added.begin(), added.end(), name) == added.end())
      last_core = std::max(last_core, when(name));
  // Equal times are accepted, since files written in quick succession may get the same timestamp
  // where the file system's clock is coarse.
  EXPECT_LE(last_core, when(added[0]));
  for (std::size_t i = 1; i < added.size(); ++i) EXPECT_LE(when(added[i - 1]), when(added[i]));

  // The certification report: the header block, then the figures.
  const std::vector<std::string> lines = crlf_lines(files.empty() ? "" : dir.read(added[0]));
  // An ASSERT, because the lines are indexed up to 18 below.
  ASSERT_EQ(lines.size(), 29u);
  const std::vector<std::string> header = crlf_lines(dir.read("resultados/c01_saida_A.txt"));
  for (int i = 0; i < 7; ++i) EXPECT_EQ(lines[i], header[i]);
  // rfind with position 0 tests for a prefix, leaving the value itself free. \xE1 is the single
  // byte of the accented a in the report's encoding.
  EXPECT_EQ(lines[10].rfind("   Fmax = empuxo m\xE1ximo (N) = ", 0), 0u) << lines[10];
  EXPECT_EQ(lines[18],
            "   classe5 = designa\xE7\xE3o de certifica\xE7\xE3o (classe de It e Fmed5) = " +
                std::string("E57"));
}

std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each row runs one case with all four files switched on and hands the directory to the shared
// reader rules together with the values expected in them.
TEST(MotorFilesRun, FilesReadBackByTheirRules) {
  struct Row {
    const char* name;
    bool example;         // the bundled example case instead of the synthetic one
    std::string caso;     // Caso item of the synthetic case
    std::string options;  // beyond the switches and the motor's sizes
    MotorFileExpect expect;
  };
  // The quoted header strings give diameter, length, delays, propellant mass and total mass; P
  // stands where no delays are set. The first row sets neither name nor maker, so they come from
  // the class and from Caso, with accents dropped and spaces turned into underscores. The second
  // uses characters that XML reserves, which the .rse must carry without changing the maker's
  // name.
  const std::vector<Row> rows = {
      {"synthetic case, defaults: name classe5, maker from Caso in ASCII",
       false,
       "'Equipe S\xE3o Jos\xE9'",
       "",
       {"Equipe S\xE3o Jos\xE9", "E57", "Equipe_Sao_Jose", "29 124.5 P 0.02 0.05", 29, 124.5, 0.02,
        0.05}},
      {"synthetic case, every point, a name with a slash, delays",
       false,
       "'c01'",
       "eng_pontos_max = 0\r\nmotor_nome = 1/2A1.3-x\r\nmotor_fabricante = 'A&B<\"'\r\n"
       "motor_atrasos = '3-5'\r\n",
       {"c01", "1/2A1.3-x", "A&B<\"", "29 124.5 3-5 0.02 0.05", 29, 124.5, 0.02, 0.05}},
      {"the example case",
       true,
       "",
       "motor_fabricante = Equipe_Exemplo\r\n",
       {"exemplo", "I138", "Equipe_Exemplo", "29 124.5 P 0.3 0.55", 29, 124.5, 0.3, 0.55}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WorkDir dir;
    std::string motor = kAllOn;
    if (row.example) {
      for (const auto& f : std::filesystem::directory_iterator(
               std::filesystem::path(PROPULSIGRAF_SOURCE_DIR) / "examples" / "entrada"))
        dir.write("entrada/" + f.path().filename().string(), read_file(f.path()));
      // The example holds 0.3 kg of propellant, so the shared 0.05 kg would be refused as a total.
      // The replacement looks for that very text: if the mass in kMotor changes, this must follow,
      // as replace throws when find comes back empty-handed.
      motor.replace(motor.find("0.05"), 4, "0.55");
    } else {
      MotorCase c;
      c.set(kCaso, row.caso);
      c.install(dir);
    }
    // The row's options go after the shared ones, in the same file.
    dir.write(kOptions, motor + row.options);
    const RunResult r = dir.run();
    ASSERT_EQ(r.exit_code, 0) << describe(r);
    const MotorImpulses got = expect_motor_files_follow_rules(dir, row.expect);
    // A maximum of 0 lifts the limit on .eng points, so that file must hold as many as the CSV.
    if (row.options.find("eng_pontos_max = 0") != std::string::npos) {
      EXPECT_EQ(got.eng_points, got.csv_points);
    }
  }
}

}  // namespace
}  // namespace pgtest
