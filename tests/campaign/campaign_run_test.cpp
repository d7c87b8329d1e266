// Campaigns run end to end: each case gets exactly the files of a single run
// in its folder, the table's figures are report A's, the command line's forms
// and refusals, and failing cases listed while the others complete.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "campaign/campaign_fixture.hpp"
#include "support/motor_case.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

namespace fs = std::filesystem;

// Every file under `folder`'s resultados/ and gnu/ (relative to work/), name -> bytes.
std::map<std::string, std::string> case_files(const WorkDir& dir, const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const char* sub : {"resultados", "gnu"}) {
    const fs::path p = dir.work() / folder / sub;
    if (!fs::exists(p)) continue;
    for (const auto& e : fs::directory_iterator(p))
      files[std::string(sub) + "/" + e.path().filename().string()] =
          dir.read(folder + "/" + sub + "/" + e.path().filename().string());
  }
  return files;
}

// The number after the last '=' of the first line of `report` that starts with `key`.
double report_value(const std::string& report, const std::string& key) {
  for (const std::string& line : crlf_lines(report))
    if (line.rfind(key, 0) == 0)
      return std::strtod(line.substr(line.rfind('=') + 1).c_str(), nullptr);
  ADD_FAILURE() << "no line " << key;
  return 0;
}

std::vector<std::string> csv_fields(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream s(line);
  for (std::string f; std::getline(s, f, ',');) out.push_back(f);
  if (!line.empty() && line.back() == ',') out.push_back("");
  return out;
}

MotorCase second_case() {
  MotorCase c;
  c.set(kCaso, "'c02'   ! Caso");
  c.set(kFcor, "5.0   ! Fcor");
  c.set(kCharts, "1   ! charts");
  return c;
}

const std::string kAccented = "ensaio 3 \xC3\xA7\xC3\xA3o";  // "ensaio 3 ção" in UTF-8

TEST(CampaignRun, EachCaseGetsTheSingleRunFilesAndTheTableHasReportAsFigures) {
  WorkDir dir;
  install_case(dir, "a", MotorCase());
  install_case(dir, "b", second_case());
  dir.write("b/entrada/propulsigraf_3p0_opcoes.txt", "certificacao = 1\r\nrelatorio_html = 1\r\n");
  install_case(dir, kAccented, MotorCase());
  RunOptions o;
  o.args = {"-j", "2", "a", "b", kAccented};
  const RunResult r = dir.run(o);
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  EXPECT_EQ(r.err, "");

  const std::string csv = dir.read("campanha/campanha.csv");
  const std::vector<std::string> rows = crlf_lines(csv);
  ASSERT_EQ(rows.size(), 4u) << csv;  // the heading and three cases
  const std::vector<std::string> folders = {"a", "b", kAccented};
  std::string consoles;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    SCOPED_TRACE(folders[i]);
    // The single run, in a working folder of its own with the same inputs.
    WorkDir single;
    for (const auto& e : fs::directory_iterator(dir.work() / folders[i] / "entrada"))
      single.write("entrada/" + e.path().filename().string(),
                   dir.read(folders[i] + "/entrada/" + e.path().filename().string()));
    const RunResult alone = single.run();
    ASSERT_EQ(alone.exit_code, 0) << describe(alone);
    std::map<std::string, std::string> expected;
    for (const std::string& name : single.outputs()) expected[name] = single.read(name);
    EXPECT_EQ(case_files(dir, folders[i]), expected);
    consoles += "===== " + folders[i] + ": código 0 =====\n" + alone.out + alone.err;

    const std::string caso = i == 1 ? "c02" : "c01";
    const std::string a = expected.at("resultados/" + caso + "_saida_A.txt");
    const std::vector<std::string> f = csv_fields(rows[i + 1]);
    ASSERT_EQ(f.size(), 16u) << rows[i + 1];
    EXPECT_EQ(f[0], i == 2 ? "ensaio 3 \xE7\xE3o" : folders[i]) << "Windows-1252";
    EXPECT_EQ(f[1], caso);
    EXPECT_EQ(f[2], "0");
    EXPECT_EQ(std::strtod(f[3].c_str(), nullptr), report_value(a, "   It  = "));
    EXPECT_EQ(std::strtod(f[4].c_str(), nullptr), report_value(a, "   Fmed   = "));
    EXPECT_EQ(std::strtod(f[5].c_str(), nullptr), report_value(a, "   tq     = "));
    EXPECT_EQ(std::strtod(f[6].c_str(), nullptr), report_value(a, "   Is  = "));
    EXPECT_EQ(std::strtod(f[9].c_str(), nullptr), report_value(a, "   pmax = "));
    EXPECT_EQ(std::strtod(f[10].c_str(), nullptr), report_value(a, "   pmed = "));
    EXPECT_EQ(std::strtod(f[12].c_str(), nullptr), report_value(a, "   M = "));
    EXPECT_EQ(f[11], "0.006");
    if (i == 1) {
      const std::string cert = expected.at("resultados/c02_certificacao.txt");
      EXPECT_EQ(std::strtod(f[13].c_str(), nullptr), report_value(cert, "   Fmed5 = "));
      EXPECT_EQ(std::strtod(f[14].c_str(), nullptr), report_value(cert, "   tq5 = "));
      EXPECT_FALSE(f[15].empty());
    } else {
      EXPECT_EQ(f[13] + f[14] + f[15], "") << "no certification report";
    }
    const std::string line =
        folders[i] + ": 0  It = " + f[3] + " N.s  classe = " + f[7] + "  tq = " + f[5] + " s\n";
    EXPECT_NE(r.out.find(line), std::string::npos) << r.out;
  }
  EXPECT_EQ(dir.read("campanha/campanha_console.txt"), consoles);
  EXPECT_LT(r.out.find("a: 0"), r.out.find("b: 0")) << "in the order given";
  // Both overlay scripts, each case's curve in its own block, and no partial file.
  for (const char* script : {"campanha/campanha_empuxo.gnu", "campanha/campanha_pressao.gnu"}) {
    const std::string s = dir.read(script);
    for (const char* block : {"$caso1 << EOD", "$caso2 << EOD", "$caso3 << EOD"})
      EXPECT_NE(s.find(block), std::string::npos) << script << " " << block;
    EXPECT_NE(s.find("title 'b (c02)'"), std::string::npos);
  }
  for (const auto& e : fs::directory_iterator(dir.work() / "campanha"))
    EXPECT_NE(e.path().extension(), ".parcial") << e.path();
  // The page: b's own page linked, relative; a and the third wrote none.
  const std::string page = dir.read("campanha/campanha.html");
  EXPECT_NE(page.find("<a href=\"../b/resultados/c02_relatorio.html\">c02</a>"), std::string::npos);
  EXPECT_EQ(page.find("c01_relatorio.html"), std::string::npos);
  EXPECT_EQ(page.find(dir.work().string()), std::string::npos) << "no absolute path";
}

// An O motor (about 31 000 N.s: 3 100 N for 10 s) of an ammonium-perchlorate
// composite, at 100 Hz.
MotorCase o_class_case() {
  MotorCase c;
  c.set(kCaso, "'o01'").set(kW, "100").set(kM, "15.5").set(kDg, "0.0345");
  c.set(kDe, "0.1016").set(kPa, "101325.0").set(kFcor, "300.0");
  c.record.clear();
  for (int k = 0; k < 1200; ++k) {
    const double t = k / 100.0;
    const double F = t < 0.5 ? 0 : t < 0.7 ? 15500 * (t - 0.5) : t < 10.5 ? 3100 : 0;
    c.record.push_back(std::to_string(t) + " " + std::to_string(F));
  }
  return c;
}

// Past N the class goes on with the certification figures' letters: report
// A's designation, the campaign's table and console line and the page all
// say O.
TEST(CampaignRun, AClassPastNIsLetteredInEveryPlaceItIsShown) {
  WorkDir dir;
  install_case(dir, "o", o_class_case());
  dir.write("o/entrada/propulsigraf_3p0_opcoes.txt",
            "relatorio_html = 1\r\npropelente_k = 1.21\r\npropelente_t0_k = 3500\r\n"
            "propelente_massa_molar = 23.67\r\n");
  install_case(dir, "a", MotorCase());
  RunOptions o;
  o.args = {"o", "a"};
  const RunResult r = dir.run(o);
  ASSERT_EQ(r.exit_code, 0) << describe(r);

  const std::string a = dir.read("o/resultados/o01_saida_A.txt");
  const std::string key = cp1252("   classe = classificação do motor =   ");
  const std::size_t at = a.find(key);
  ASSERT_NE(at, std::string::npos);
  const std::string designation = a.substr(at + key.size(), a.find("\r\n", at) - at - key.size());
  EXPECT_EQ(designation.substr(0, 1), "O") << designation;
  EXPECT_GT(designation.size(), 4u) << "the letter and the mean thrust";
  EXPECT_EQ(csv_fields(crlf_lines(dir.read("campanha/campanha.csv"))[1])[7], designation);
  EXPECT_NE(r.out.find(" N.s  classe = " + designation + "  tq = "), std::string::npos) << r.out;
  EXPECT_NE(dir.read("o/resultados/o01_relatorio.html")
                .find("<p class=\"designacao\" id=\"designacao\">" + designation + "</p>"),
            std::string::npos);
}

struct FormRow {
  const char* name;
  std::vector<std::string> args;
  int exit_code;
  const char* comparison_dir;  // where the comparison is written; "" none
};

TEST(CampaignRun, ArgumentFormsAndRefusals) {
  const std::vector<FormRow> rows = {
      {"two folders", {"a", "b"}, 0, "campanha"},
      {"-j 1", {"-j", "1", "a", "b"}, 0, "campanha"},
      {"-j3 after the folders", {"a", "b", "-j3"}, 0, "campanha"},
      {"--campanha with blanks", {"--campanha", "saída 2", "a", "b"}, 0, "saída 2"},
      {"--campanha=", {"--campanha=x/y", "a", "b"}, 0, "x/y"},
      {"-j 0", {"-j", "0", "a", "b"}, 4, ""},
      {"-j without a number", {"-j", "a", "b"}, 4, ""},
      {"one folder", {"-j", "2", "a"}, 4, ""},
      {"unknown option", {"a", "b", "-x"}, 4, ""},
      {"help among folders", {"a", "b", "-h"}, 4, ""},
      {"same folder", {"a", "b", "a"}, 4, ""},
      {"same folder through ..", {"a", "b/../a"}, 4, ""},
      {"same folder through ./", {"./a/", "a"}, 4, ""},
      {"same folder through a link", {"a", "ligacao"}, 4, ""},
      {"--novo with two folders", {"--novo", "a", "b"}, 4, ""},
  };
  for (const FormRow& row : rows) {
    SCOPED_TRACE(row.name);
    WorkDir dir;
    install_case(dir, "a", MotorCase());
    install_case(dir, "b", MotorCase());
    fs::create_directory_symlink("a", dir.work() / "ligacao");
    RunOptions o;
    o.args = row.args;
    const RunResult r = dir.run(o);
    EXPECT_EQ(r.exit_code, row.exit_code) << describe(r);
    if (row.exit_code == 4) {
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err.rfind("ERRO: ", 0), 0u) << r.err;
      EXPECT_NE(r.err.find("\nUso: propulsigraf_3p0"), std::string::npos) << r.err;
      EXPECT_FALSE(dir.exists("campanha"));
      EXPECT_FALSE(dir.exists("a/resultados/c01_saida_A.txt")) << "no case ran";
    } else {
      EXPECT_TRUE(dir.exists(std::string(row.comparison_dir) + "/campanha.txt"));
      EXPECT_TRUE(dir.exists("b/resultados/c01_saida_A.txt"));
    }
  }
}

TEST(CampaignRun, FailingCasesAreListedAndTheOthersComplete) {
  WorkDir dir;
  install_case(dir, "bom", MotorCase());
  MotorCase missing;
  missing.record_file = "outro.txt";  // the case names motor.txt
  install_case(dir, "sem_registro", missing);
  MotorCase nan;
  nan.record[300] = "0.300 NaN";
  install_case(dir, "erro01", nan);
  dir.make_dir("vazia");  // not a working folder
  install_case(dir, "sem_resultados", MotorCase());
  dir.remove("sem_resultados/resultados");
  dir.write("sem_resultados/resultados", "");  // a file: nothing can be written there
  install_case(dir, "ultimo", MotorCase());
  RunOptions o;
  o.args = {"bom", "sem_registro", "erro01", "vazia", "sem_resultados", "nao_existe", "ultimo"};
  const RunResult r = dir.run(o);
  EXPECT_EQ(r.exit_code, 2) << "the largest status of a case: " << describe(r);
  const std::string expected[] = {
      "bom: 0  It = ",
      "sem_registro: 1  ERRO: arquivo ./entrada/motor.txt: ",
      "erro01: 2  ERRO 01- Metodo de calculo da pressao de estagnacao nao convergiu!!\n",
      "vazia: 1  ERRO: arquivo ./entrada/propulsigraf_3p0_dados_geral.txt: ",
      "sem_resultados: 1  ERRO: arquivo ./resultados/c01_saida_H.txt: ",
      "nao_existe: 1  ERRO: pasta de trabalho nao_existe: não existe\n",
      "ultimo: 0  It = "};
  std::size_t at = 0;
  for (const std::string& line : expected) {
    const std::size_t found = r.out.find(line, at);
    EXPECT_NE(found, std::string::npos) << line << "\n" << r.out;
    if (found != std::string::npos) at = found;
  }
  EXPECT_TRUE(dir.exists("ultimo/resultados/c01_saida_A.txt"));
  const std::string csv = dir.read("campanha/campanha.csv");
  EXPECT_NE(csv.find("\r\nerro01,,2,,,,,,,,,,,,,\r\n"), std::string::npos) << csv;
  const std::string table = dir.read("campanha/campanha.txt");
  EXPECT_NE(table.find("2 com sucesso, 5 com falha"), std::string::npos);
  EXPECT_NE(table.find(" erro01: c\xF3"
                       "digo 2: ERRO 01- Metodo"),
            std::string::npos)
      << table;
  EXPECT_EQ(r.err, "");
}

// A case's figures are read from its files as they stand when it ends: its
// report A removed while another case still runs changes nothing.
TEST(CampaignRun, ACasesFiguresAreReadWhenItEnds) {
  WorkDir dir;
  install_case(dir, "a", MotorCase());
  install_case(dir, "lento", slow_case());
  BackgroundRun run(dir, {"a", "lento"});
  const pid_t slow = run.case_process("lento");
  ASSERT_GT(slow, 0) << run.err();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!dir.exists("a/resultados/c01_saida_A.txt") && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // a has ended and been read
  ASSERT_TRUE(running(slow)) << "the slow case outlasts the fast one";
  dir.remove("a/resultados/c01_saida_A.txt");
  EXPECT_EQ(run.wait(), 0) << run.out() << run.err();
  EXPECT_NE(run.out().find("a: 0  It = "), std::string::npos) << run.out();
}

// The two overlay charts are drawn at the same time, each by its own plotter,
// into partial files, and then put in place with the scripts that name them.
TEST(CampaignRun, TheOverlayChartsAreDrawnAtOnceAndPutInPlace) {
  WorkDir dir;
  install_case(dir, "a", MotorCase());
  install_case(dir, "b", MotorCase());
  // The plotter writes "PNG" into the image its script names, noting in
  // work/ when it begins and ends.
  dir.write_script("plotter/gnuplot", R"(#!/bin/sh
echo "begin $1" >> plotter_log.txt
sleep 0.5
png=$(tr -d '\r' < "$1" | sed -n "s/^set output '\(.*\)'$/\1/p")
printf PNG > "$png"
echo "end $1" >> plotter_log.txt
)");
  RunOptions o;
  o.args = {"a", "b"};
  o.path = (dir.work() / "plotter").string() + ":/usr/bin:/bin";
  const RunResult r = dir.run(o);
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  std::vector<std::string> calls;
  std::istringstream log_lines(dir.read("plotter_log.txt"));
  for (std::string line; std::getline(log_lines, line);)
    if (line.find(" campanha/") != std::string::npos) calls.push_back(line);  // not the cases'

  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].substr(0, 6) + calls[1].substr(0, 6), "begin begin ") << "both at once";
  for (const char* chart : {"campanha_empuxo", "campanha_pressao"}) {
    SCOPED_TRACE(chart);
    EXPECT_EQ(dir.read("campanha/" + std::string(chart) + ".png"), "PNG");
    EXPECT_NE(dir.read("campanha/" + std::string(chart) + ".gnu")
                  .find("\r\nset output 'campanha/" + std::string(chart) + ".png'\r\n"),
              std::string::npos);
    EXPECT_NE(dir.read("campanha/campanha.html").find(std::string(chart) + ".png"),
              std::string::npos);
  }
  for (const auto& e : fs::directory_iterator(dir.work() / "campanha"))
    EXPECT_NE(e.path().extension(), ".parcial") << e.path();
}

// Without write permission the case says so and the others still run (root
// writes anywhere, so this needs another user).
TEST(CampaignRun, AFolderThatCannotBeWrittenIsOneFailedCase) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes in any folder";
  WorkDir dir;
  install_case(dir, "a", MotorCase());
  install_case(dir, "fechada", MotorCase());
  dir.set_mode("fechada/resultados", fs::perms::owner_read | fs::perms::owner_exec);
  install_case(dir, "b", MotorCase());
  RunOptions o;
  o.args = {"a", "fechada", "b"};
  const RunResult r = dir.run(o);
  EXPECT_EQ(r.exit_code, 1) << describe(r);
  EXPECT_NE(r.out.find("fechada: 1  ERRO: arquivo ./resultados/c01_saida_H.txt: "),
            std::string::npos)
      << r.out;
  EXPECT_TRUE(dir.exists("b/resultados/c01_saida_A.txt"));
}

// On a terminal, one progress line on standard error, rewritten in place and
// erased before the cases' lines; in a file, nothing. Standard output is the same.
TEST(CampaignRun, ProgressLineOnATerminalOnly) {
  const char* path = std::getenv("PATH");
  const std::string script = find_on_path("script", path ? path : "/usr/bin:/bin");
  if (script.empty()) GTEST_SKIP() << "script(1) is not installed";
  std::map<bool, std::string> out;
  for (bool terminal : {true, false}) {
    SCOPED_TRACE(terminal ? "terminal" : "file");
    WorkDir dir;
    install_case(dir, "a", MotorCase());
    install_case(dir, "lento", slow_case());
    RunOptions o;
    o.program = script;
    o.args = {"-qec",
              std::string("'") + PROPULSIGRAF_BIN + "' a lento </dev/null >out.txt" +
                  (terminal ? "" : " 2>err.txt"),
              "/dev/null"};
    o.path = dir.bin().string() + ":" + (path ? path : "/usr/bin:/bin");
    o.timeout_seconds = 120;
    const RunResult r = dir.run(o);
    ASSERT_EQ(r.exit_code, 0) << describe(r);
    out[terminal] = dir.read("out.txt");
    const std::string& shown = r.out;  // what the pseudo-terminal received
    const std::size_t first = shown.find("\rcampanha: 0 de 2 casos prontos, 0 s");
    if (terminal) {
      EXPECT_NE(first, std::string::npos) << shown;
      EXPECT_NE(shown.find("\rcampanha: 1 de 2 casos prontos, "), std::string::npos) << shown;
      const std::size_t last = shown.rfind("\rcampanha: ");
      ASSERT_NE(last, std::string::npos);
      const std::size_t end = shown.find('\r', last + 1);
      ASSERT_NE(end, std::string::npos);
      // Then blanks over it, back to the start of the line, and nothing else.
      const std::string rest = shown.substr(end);
      EXPECT_EQ(rest.find_first_not_of("\r "), std::string::npos) << '"' << rest << '"';
    } else {
      EXPECT_EQ(first, std::string::npos) << shown;
      EXPECT_EQ(dir.read("err.txt"), "");
    }
  }
  EXPECT_EQ(out[true], out[false]);
  EXPECT_NE(out[true].find("lento: 0  It = "), std::string::npos) << out[true];
}

}  // namespace
}  // namespace pgtest
