// Runs of the program on inputs it must refuse: each row is one fresh working
// directory; the run must end with status 1, one "ERRO: arquivo <path>: ..."
// line on standard error naming the file and the item or line, nothing on
// standard output, and exactly the listed output files left behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/motor_case.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

constexpr const char* kGeneralPath = "./entrada/propulsigraf_3p0_dados_geral.txt";
constexpr const char* kCasePath = "./entrada/caso.txt";
constexpr const char* kRecordPath = "./entrada/motor.txt";

struct BadInput {
  const char* name;
  std::function<void(MotorCase&)> edit;       // changes to the default case
  std::function<void(const WorkDir&)> after;  // changes to the files once written
  std::string file;                           // path the message names
  std::vector<std::string> what;              // pieces of the message after the path (UTF-8)
  std::vector<std::string> outputs;           // files left in resultados/ and gnu/
  std::string log_last;                       // run log: its last line starts with this
};

// Runs the default case in `dir`, changed by `edit` before its files are
// written and by `after` once they are (either may be unset).
RunResult run_changed(const WorkDir& dir, const std::function<void(MotorCase&)>& edit,
                      const std::function<void(const WorkDir&)>& after) {
  MotorCase c;
  if (edit) edit(c);
  c.install(dir);
  if (after) after(dir);
  return dir.run();
}

std::vector<BadInput> bad_inputs() {
  const std::vector<std::string> only_log = {"resultados/c01_saida_H.txt"};
  auto set = [](CaseItem item, std::string value) {
    return [item, value](MotorCase& c) { c.set(item, value); };
  };
  auto replace_by_directory = [](std::string rel) {
    return [rel](const WorkDir& d) {
      d.remove(rel);
      d.make_dir(rel);
    };
  };
  std::vector<BadInput> rows = {
      // General data file.
      {"general data file missing",
       nullptr,
       [](const WorkDir& d) { d.remove("entrada/propulsigraf_3p0_dados_geral.txt"); },
       kGeneralPath,
       {"não existe", "item 1 (nome do arquivo do caso)"},
       {},
       ""},
      {"general data file empty",
       nullptr,
       [](const WorkDir& d) { d.write("entrada/propulsigraf_3p0_dados_geral.txt", ""); },
       kGeneralPath,
       {"fim do arquivo", "item 1 (nome do arquivo do caso)"},
       {},
       ""},
      {"general data file cut after its third value",
       [](MotorCase& c) { c.general.resize(3); },
       nullptr,
       kGeneralPath,
       {"fim do arquivo", "item 4 (tqmin)"},
       {},
       ""},
      {"switch of the general data file not an integer",
       [](MotorCase& c) { c.set(kAutoSwitch, "sim"); },
       nullptr,
       kGeneralPath,
       {"linha 2", "item 2 (chave da definição automática)", "\"sim\""},
       {},
       ""},

      // Case file.
      {"case file missing",
       [](MotorCase& c) { c.set(kCaseFile, "'outro_caso.txt'"); },
       nullptr,
       "./entrada/outro_caso.txt",
       {"não existe", "item 1 (original)"},
       {},
       ""},
      {"case file cut short after item 10",
       [](MotorCase& c) { c.items.resize(10); },
       nullptr,
       kCasePath,
       {"fim do arquivo", "item 11 (Dg)"},
       {},
       ""},
      {"case file without its title",
       [](MotorCase& c) { c.items.resize(16); },
       nullptr,
       kCasePath,
       {"fim do arquivo", "item 17 (Título)"},
       {},
       ""},
      {"text where a real is expected",
       set(kFcor, "dez"),
       nullptr,
       kCasePath,
       {"linha 4", "item 4 (Fcor)", "valor real inválido", "\"dez\""},
       {},
       ""},
      {"text with an accent where a real is expected: shown in UTF-8",
       set(kFcor, "d\xE9z"),
       nullptr,
       kCasePath,
       {"linha 4", "item 4 (Fcor)", "valor real inválido \"déz\""},
       {},
       ""},
      {"real with a malformed exponent",
       set(kDg, "6.0-3"),
       nullptr,
       kCasePath,
       {"linha 11", "item 11 (Dg)", "valor real inválido"},
       {},
       ""},
      {"1.5 where an integer is expected",
       set(kW, "1.5"),
       nullptr,
       kCasePath,
       {"linha 6", "item 6 (w)", "valor inteiro inválido", "\"1.5\""},
       {},
       ""},
      {"exponent in an integer",
       set(kNmax, "1E5"),
       nullptr,
       kCasePath,
       {"linha 7", "item 7 (nmax)", "\"1E5\""},
       {},
       ""},

      // Values the run cannot work with: refused when read, before any output.
      {"expansion mode 3",
       set(kMode, "3"),
       nullptr,
       kCasePath,
       {"item 13 (modo de expansão)", "3"},
       {},
       ""},
      {"expansion mode -1",
       set(kMode, "-1"),
       nullptr,
       kCasePath,
       {"item 13 (modo de expansão)"},
       {},
       ""},
      {"propellant index 7",
       set(kPropellant, "7"),
       nullptr,
       kCasePath,
       {"item 15 (índice do propelente)", "7"},
       {},
       ""},
      {"w = 0", set(kW, "0"), nullptr, kCasePath, {"item 6 (w)"}, {}, ""},
      {"Dg = 0", set(kDg, "0.0"), nullptr, kCasePath, {"item 11 (Dg)"}, {}, ""},
      {"pa = 0", set(kPa, "0"), nullptr, kCasePath, {"item 12 (pa)"}, {}, ""},
      {"De below Dg in mode 2",
       set(kDe, "0.005"),
       nullptr,
       kCasePath,
       {"item 14 (De)", "Dg"},
       {},
       ""},
      {"De = 0 in mode 2", set(kDe, "0"), nullptr, kCasePath, {"item 14 (De)"}, {}, ""},
      {"negative ti", set(kTi, "-0.1"), nullptr, kCasePath, {"item 2 (ti)"}, {}, ""},
      {"tf below ti with the manual window",
       [](MotorCase& c) {
         c.set(kAutoSwitch, "0");
         c.set(kTi, "0.5");
         c.set(kTf, "0.2");
       },
       nullptr,
       kCasePath,
       {"item 3 (tf)", "ti"},
       {},
       ""},

      // Load-cell record.
      {"record file missing",
       [](MotorCase& c) { c.set(kOriginal, "'nao_existe.txt'"); },
       nullptr,
       "./entrada/nao_existe.txt",
       {"não existe"},
       only_log,
       " Leu os dados principais"},
      {"record file empty",
       [](MotorCase& c) { c.record.clear(); },
       nullptr,
       kRecordPath,
       {"vazio"},
       only_log,
       " Leu os dados principais"},
      {"nmax = 0",
       set(kNmax, "0"),
       nullptr,
       kRecordPath,
       {"nmax"},
       only_log,
       " Leu os dados principais"},
      {"record starting with a heading line",
       [](MotorCase& c) { c.record.insert(c.record.begin(), "tempo,empuxo"); },
       nullptr,
       kRecordPath,
       {"linha 1", "tempo", "\"tempo\""},
       only_log,
       "  ponto    t (s)      F (N)"},
      // The blank line counts in the first pass and is passed over in the
      // second, which then runs out of lines at the last point.
      {"blank line in the middle of the record",
       [](MotorCase& c) { c.record.insert(c.record.begin() + 400, ""); },
       nullptr,
       kRecordPath,
       {"fim do arquivo"},
       only_log,
       "  800      0.7990000"},
      // A line with one number takes the thrust from the next line: the same shift.
      {"record line with one number",
       [](MotorCase& c) { c.record[300] = "0.300000"; },
       nullptr,
       kRecordPath,
       {"fim do arquivo"},
       only_log,
       "  799      0.7980000"},
      {"letters in the thrust column on line 1000",
       [](MotorCase& c) {
         c.record = synthetic_record(1200);
         c.record[999] = "0.999000 abc";
       },
       nullptr,
       kRecordPath,
       {"linha 1000", "empuxo", "\"abc\""},
       only_log,
       "  999      0.9980000"},

      // Files that exist but cannot be read.
      {"general data file is a directory",
       nullptr,
       replace_by_directory("entrada/propulsigraf_3p0_dados_geral.txt"),
       kGeneralPath,
       {"erro de leitura"},
       {},
       ""},
      {"case file is a directory",
       nullptr,
       replace_by_directory("entrada/caso.txt"),
       kCasePath,
       {"erro de leitura"},
       {},
       ""},
      {"record file is a directory",
       nullptr,
       replace_by_directory("entrada/motor.txt"),
       kRecordPath,
       {"erro de leitura"},
       only_log,
       " Leu os dados principais"},
  };
  // Permissions do not stop root.
  if (geteuid() != 0) {
    auto unreadable = [](std::string rel) {
      return [rel](const WorkDir& d) { d.set_mode(rel, std::filesystem::perms::none); };
    };
    rows.push_back({"case file unreadable",
                    nullptr,
                    unreadable("entrada/caso.txt"),
                    kCasePath,
                    {"não foi possível abrir"},
                    {},
                    ""});
    rows.push_back({"record file unreadable",
                    nullptr,
                    unreadable("entrada/motor.txt"),
                    kRecordPath,
                    {"não foi possível abrir"},
                    only_log,
                    " Leu os dados principais"});
  }
  return rows;
}

TEST(BadInput, IsRefusedNamingTheFileAndTheItem) {
  for (const BadInput& row : bad_inputs()) {
    SCOPED_TRACE(row.name);
    WorkDir dir;
    const RunResult r = run_changed(dir, row.edit, row.after);
    ASSERT_FALSE(r.timed_out) << describe(r);
    EXPECT_EQ(r.exit_code, 1) << describe(r);
    EXPECT_EQ(r.out, "") << describe(r);

    const std::string prefix = error_prefix(row.file);
    EXPECT_EQ(r.err.rfind(prefix, 0), 0u) << describe(r);
    EXPECT_TRUE(!r.err.empty() && r.err.find('\n') == r.err.size() - 1) << "one line only\n"
                                                                        << describe(r);
    for (const std::string& piece : row.what)
      EXPECT_NE(r.err.find(piece, prefix.size()), std::string::npos)
          << "missing \"" << piece << "\"\n"
          << describe(r);

    EXPECT_EQ(dir.outputs(), row.outputs);
    if (row.log_last.empty() || !dir.exists("resultados/c01_saida_H.txt")) continue;
    // The run log stays whole up to its last record: header block, no cut line.
    const std::string log = dir.read("resultados/c01_saida_H.txt");
    const std::vector<std::string> lines = crlf_lines(log);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[3], "#  Caso   = c01");
    EXPECT_EQ(lines.back().rfind(row.log_last, 0), 0u) << "last line: \"" << lines.back() << '"';
    EXPECT_EQ(log.substr(log.size() - 2), "\r\n");
  }
}

// A carriage return left inside a line (not the CR of its CR LF) reaches the
// message as the two characters \r, wherever the text comes from: the message
// stays one line that a terminal shows as it is.
TEST(BadInput, AStrayCarriageReturnIsShownAsBackslashR) {
  const std::string options = "./entrada/propulsigraf_3p0_opcoes.txt";
  struct Row {
    const char* name;
    std::function<void(MotorCase&)> edit;
    std::function<void(const WorkDir&)> after;
    std::string message;  // the whole of standard error
  };
  auto options_file = [](std::string text) {
    return [text](const WorkDir& d) { d.write("entrada/propulsigraf_3p0_opcoes.txt", text); };
  };
  const std::vector<Row> rows = {
      {"options file: in a key", nullptr, options_file("cs\rv = 1\r\n"),
       error_prefix(options) +
           "linha 1: chave inválida 'cs\\rv': só letras minúsculas sem acento, algarismos e _"},
      {"options file: before the line's CR LF", nullptr,
       options_file("certificacao = 0\r\ncsv = 1\r\r\n"),
       error_prefix(options) + "linha 2: csv = '1\\r': deve ser 0 ou 1"},
      {"options file: in the text after a value", nullptr, options_file("csv = 1 x\ry\n"),
       error_prefix(options) +
           "linha 1: texto a mais depois do valor de csv: 'x\\ry' (um texto com espaços vai entre "
           "apóstrofos)"},
      {"options file: in a quoted value", nullptr, options_file("motor_tipo = 'hybrid\r'\n"),
       error_prefix(options) +
           "linha 1: motor_tipo = 'hybrid\\r': deve ser um destes: single-use, reloadable, hybrid"},
      {"pressure record: in a time", nullptr,
       [](const WorkDir& d) {
         d.write("entrada/propulsigraf_3p0_opcoes.txt", "pressao_arquivo = pressao.txt\n");
         d.write("entrada/pressao.txt", "0 1\n0.1\r 2\n");
       },
       error_prefix("./entrada/pressao.txt") +
           "linha 2: o tempo '0.1\\r' não é um número (cada linha: tempo em s e pressão, separados "
           "por espaços, tabulações ou vírgula com ponto decimal, ou por ; com vírgula decimal)"},
      {"case file: in the record's name", [](MotorCase& c) { c.set(kOriginal, "'motor\r.txt'"); },
       nullptr, error_prefix("./entrada/motor\\r.txt") + "o arquivo do registro não existe"},
      {"general data file: in the case file's name",
       [](MotorCase& c) { c.set(kCaseFile, "'caso\r.txt'"); }, nullptr,
       error_prefix("./entrada/caso\\r.txt") + "o arquivo não existe antes de item 1 (original)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WorkDir dir;
    const RunResult r = run_changed(dir, row.edit, row.after);
    ASSERT_FALSE(r.timed_out) << describe(r);
    EXPECT_EQ(r.exit_code, 1) << describe(r);
    EXPECT_EQ(r.err, row.message + "\n") << describe(r);
  }
}

}  // namespace
}  // namespace pgtest
