// Whole runs of the program in a scratch working directory: what a complete
// run leaves behind, the order of its run log, inputs that look odd but are
// fine, file names built from the case, and a bundled case when it is around.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "support/motor_case.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

// Kept in UTF-8 as in this source; the run log holds Windows-1252, so it goes through cp1252()
// before each comparison. The blank at its start is part of the message.
const std::string kLastMessage = " vai começar a abrir os arquivos de saída";

// The case name goes in as bytes: a name with accents must already be in Windows-1252, or the path
// will not match the file the run wrote.
std::string report(const std::string& caso, const char* letter) {
  return "resultados/" + caso + "_saida_" + letter + ".txt";
}

// The case name has no part in a script's name, so two cases run in one folder write to the same
// scripts.
std::string script(int n) {
  return "gnu/propulsigraf_2p0_curva_F-t" + std::to_string(n) + ".gnu";
}

// Files of a complete run of case `caso` (Windows-1252 bytes), sorted.
std::vector<std::string> complete_outputs(const std::string& caso, bool charts) {
  // F-t9 is expected with the charts on or off; the switch adds F-t2 to F-t8. That makes 5 names
  // without charts and 12 with them.
  std::vector<std::string> names = {report(caso, "A"), report(caso, "B"), report(caso, "C"),
                                    report(caso, "H"), script(9)};
  if (charts)
    for (int n = 2; n <= 8; ++n) names.push_back(script(n));
  // The result is compared as a whole vector with dir.outputs(), so the order counts as much as
  // the names: the gnu/ scripts come before the resultados/ reports.
  std::sort(names.begin(), names.end());
  return names;
}

bool ends_with(const std::string& text, const std::string& end) {
  // The size is tested first because the subtraction is unsigned: with a text shorter than `end`
  // it would wrap round to a huge position and compare() would throw.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool has_line(const std::vector<std::string>& lines, const std::string& line) {
  // The whole line must match, leading blanks included, so a number printed one column further
  // left or right counts as missing.
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Every line of `bytes` ends in CR LF: no bare LF, no bare CR, and a final line end.
void expect_crlf_only(const std::string& bytes, const std::string& what) {
  SCOPED_TRACE(what);
  // Without two bytes the substr() below would start at a wrapped position and throw. A failed
  // ASSERT leaves this helper alone; the calling test goes on.
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // An LF looks back for its CR and a CR looks ahead for its LF, so "\r\r\n" fails at its first
    // CR. The ASSERTs stop at the first bad byte: a file written wholly with bare LFs gives one
    // failure instead of one for each line.
    if (bytes[i] == '\n') {
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
    } else if (bytes[i] == '\r') {
      ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
    }
  }
}

std::vector<std::string> header_block(const std::string& caso, const std::string& titulo) {
  // Seven lines, which is why the callers take first_lines(..., 7). The fixed texts are converted
  // here, while `caso` and `titulo` are appended as they come and must already be Windows-1252;
  // converting them here as well would spoil their accents.
  return {"#", cp1252("#  Saída do programa PROPULSIGRAF 2.0.6.2, versão de 19 Nov 2012"),
          "#", "#  Caso   = " + caso,
          "#", cp1252("#  Título = ") + titulo,
          "#"};
}

std::vector<std::string> first_lines(const std::string& bytes, std::size_t n) {
  std::vector<std::string> lines = crlf_lines(bytes);
  // Cut only when there are more lines than asked for: resize() on a shorter list would pad it
  // with empty lines. A file that is too short thus gives a shorter list, and the comparison with
  // the header fails cleanly.
  if (lines.size() > n) lines.resize(n);
  return lines;
}

// ---------------------------------------------------------------- complete runs

TEST(EndToEnd, CompleteRunLeavesReportsScriptAndRunLog) {
  WorkDir dir;
  MotorCase c;
  c.install(dir);
  RunResult r = dir.run();
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  EXPECT_LT(r.seconds, 5.0);
  EXPECT_EQ(r.err, "");
  // This is also what shows that the default case is named c01 and has its charts off.
  EXPECT_EQ(dir.outputs(), complete_outputs("c01", false));

  // Console: the automatic definition's message and table, LF line ends.
  EXPECT_EQ(r.out.rfind(" Comecara a definicao automatica da curva de empuxo\n"
                        " j  It        Dif(%)    Fcor      tq        Fmed\n"
                        " 1  ",
                        0),
            0u)
      << describe(r);
  // The console uses plain LF, unlike the files, which are all checked for CR LF below.
  EXPECT_EQ(r.out.find('\r'), std::string::npos);

  const auto header = header_block("c01", "Ensaio sintetico");
  for (const char* letter : {"A", "B", "C", "H"}) {
    const std::string bytes = dir.read(report("c01", letter));
    expect_crlf_only(bytes, report("c01", letter));
    if (std::string(letter) == "C") {
      EXPECT_NE(bytes.substr(0, 1), "#") << "report C has no header block";
    } else {
      EXPECT_EQ(first_lines(bytes, 7), header) << letter;
    }
  }
  expect_crlf_only(dir.read(script(9)), script(9));

  const std::string log = dir.read(report("c01", "H"));
  // The CR LF is part of the ending looked for, so a log that stops in the middle of its last line
  // does not pass.
  EXPECT_TRUE(ends_with(log, cp1252(kLastMessage) + "\r\n"));
  // The listing: the first point, a negative thrust listed as 0, the last point.
  const auto lines = crlf_lines(log);
  EXPECT_TRUE(has_line(lines, "    1      0.0000000  1.0000000E-01"));
  EXPECT_TRUE(has_line(lines, "    2      0.0010000  0.0000000E+00")) << "negative thrust as 0";
  // A prefix is compared because the thrust of the last point is not fixed here. The time follows
  // from the 0.001 s step that starts at zero: point 800 lies at 799 x 0.001 = 0.799 s.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind("  800      0.7990000", 0) == 0;
  }));
}

struct SwitchCase {
  const char* name;
  // Both switches are held as the text that is put into the input, so values other than 0 and 1
  // can be tried as well.
  const char* auto_switch;
  const char* charts;
};

// The progress messages of the run log, in order, for each setting of the two switches.
TEST(EndToEnd, RunLogMessagesFollowTheSwitches) {
  const std::vector<SwitchCase> rows = {
      {"automatic, charts", "1", "1"},           {"automatic, no charts", "1", "0"},
      {"manual window, charts", "0", "1"},       {"manual window, no charts", "0", "0"},
      {"switches other than 0 and 1", "2", "2"},
  };
  // All 16 messages, in the order of the log. Two are recognised further down by a piece of their
  // text, "definicao automatica" (without accents) and "F-t.gnu"; a change in the wording of
  // either must be made there too.
  const std::vector<std::string> all = {
      " Leu os dados principais",
      " Vai alocar memória para os vetores",
      " vai começar o cálculo de tq, fm, dt, Ag e Ae",
      " Vai iniciar a leitura de t e F do arquivo original da célula de carga",
      "  ponto    t (s)      F (N)",
      " Terminou a leitura de t e F do arquivo original da célula de carga",
      " Começará a definicao automatica da curva de empuxo",
      " vai começar o cálculo de Ii e It",
      " vai começar o cálculo de c e Is",
      " vai começar o cálculo da curva de velocidade de ejecao efetiva, fluxo de massa e pressão "
      "de estagnação",
      " k, j (passos até convergir a dada força e ponto de força analisado",
      " vai começar a determinação da classe do motor",
      " vai começar a escrita da saída A",
      " vai começar a escrita da saída B",
      " vai começar a gerar o gráfico de F-t.gnu",
      kLastMessage,
  };
  for (const SwitchCase& row : rows) {
    SCOPED_TRACE(row.name);
    // Just "1" switches something on. The row with "2" and "2" therefore expects the same as the
    // one with "0" and "0".
    const bool automatic = std::string(row.auto_switch) == "1";
    const bool charts = std::string(row.charts) == "1";
    WorkDir dir;
    MotorCase c;
    c.set(kAutoSwitch, row.auto_switch);
    c.set(kCharts, row.charts);
    c.install(dir);
    RunResult r = dir.run();
    // An ASSERT in the test body leaves the whole test, so the rows after a failing one are not
    // run.
    ASSERT_EQ(r.exit_code, 0) << describe(r);
    EXPECT_EQ(dir.outputs(), complete_outputs("c01", charts));

    std::vector<std::string> expected;
    // Drops the messages that belong to a switch that is off: 16 remain with both on, 15 with one
    // off, 14 with both off.
    for (const std::string& m : all) {
      if (!automatic && m.find("definicao automatica") != std::string::npos) continue;
      if (!charts && m.find("F-t.gnu") != std::string::npos) continue;
      expected.push_back(cp1252(m));
    }
    // Keeps the lines of the log that are expected messages, and also those with either switch's
    // key text, expected or not. A message that should be absent thus shows up as an extra entry,
    // and one written twice appears twice; both make the comparison fail. The listing and the
    // results are passed over.
    std::vector<std::string> seen;
    for (const std::string& line : crlf_lines(dir.read(report("c01", "H"))))
      if (std::find(expected.begin(), expected.end(), line) != expected.end() ||
          line.find("F-t.gnu") != std::string::npos ||
          line.find("definicao automatica") != std::string::npos)
        seen.push_back(line);
    EXPECT_EQ(seen, expected);
    // The comparison above passes over unknown lines, so it would not notice text after the final
    // message; this does.
    EXPECT_EQ(crlf_lines(dir.read(report("c01", "H"))).back(), cp1252(kLastMessage));

    if (automatic) {
      EXPECT_EQ(r.out.rfind(" Comecara a definicao automatica da curva de empuxo\n", 0), 0u);
    } else {
      EXPECT_EQ(r.out, "") << "the console stays empty without the automatic definition";
    }
  }
}

// Reports left by an earlier run are replaced, not appended to; other files stay.
TEST(EndToEnd, EarlierOutputFilesAreReplaced) {
  WorkDir dir;
  MotorCase c;
  c.install(dir);
  // Long filler made of one letter: a file opened for appending would begin with it, and one
  // rewritten without being cut to zero length would still show it past the end of a shorter new
  // text.
  const std::string stale(200000, 'x');
  for (const char* letter : {"A", "B", "C", "H"}) dir.write(report("c01", letter), stale);
  dir.write(script(9), stale);
  dir.write("resultados/outro_saida_A.txt", "de outro caso\r\n");
  RunResult r = dir.run();
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  for (const std::string& f : {report("c01", "A"), report("c01", "B"), report("c01", "C"),
                               report("c01", "H"), script(9)}) {
    const std::string bytes = dir.read(f);
    // Three in a row, since a single x may belong to the real text, as in the log's "fluxo de
    // massa".
    EXPECT_EQ(bytes.find("xxx"), std::string::npos) << f;
    expect_crlf_only(bytes, f);
  }
  EXPECT_EQ(dir.read("resultados/outro_saida_A.txt"), "de outro caso\r\n");
}

// A second case run in the same directory rewrites the chart scripts, while the
// reports of the first case keep their own names and contents.
TEST(EndToEnd, SecondCaseInTheSameDirectoryKeepsTheFirstCasesReports) {
  WorkDir dir;
  MotorCase first;
  first.set(kCharts, "1");
  first.install(dir);
  // The charts are on in this first run, so F-t2 to F-t8 exist before the second case starts.
  ASSERT_EQ(dir.run().exit_code, 0);
  const std::string first_a = dir.read(report("c01", "A"));
  EXPECT_NE(dir.read(script(9)).find("plot './resultados/c01_saida_C.txt'"), std::string::npos);

  MotorCase second;
  // The name is given twice: the quoted text is what the program reads, the member on the next
  // line is the name under which the case file is put on the disk. Both must change together, or
  // the program looks for a file that is not there.
  second.set(kCaseFile, "'caso2.txt'");
  second.case_file = "caso2.txt";
  second.set(kCaso, "'c02'");
  second.set(kMode, "0");
  second.install(dir);
  RunResult r = dir.run();
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  EXPECT_EQ(dir.read(report("c01", "A")), first_a);
  EXPECT_TRUE(dir.exists(report("c02", "A")));
  EXPECT_NE(dir.read(script(9)).find("plot './resultados/c02_saida_C.txt'"), std::string::npos);
  // The charts of the second case are off: F-t2 is still the first case's.
  EXPECT_NE(dir.read(script(2)).find("c01_saida_B.txt"), std::string::npos);
}

// ---------------------------------------------------------------- closed console

struct ClosedConsole {
  const char* name;
  // How each of descriptors 0, 1 and 2 is handed to the program.
  Stdin stdin_mode;
  bool close_stdout;
  bool close_stderr;
  bool no_gnuplot;  // PATH without gnuplot, so that the plotter's shell complains
};

// Runs the default case with charts once with the console as `row` says and
// once with all three descriptors open; the files must be the same.
void expect_files_as_with_open_console(const ClosedConsole& row) {
  SCOPED_TRACE(row.name);
  MotorCase c;
  c.set(kCharts, "1");
  WorkDir open_dir, closed_dir;
  c.install(open_dir);
  c.install(closed_dir);
  RunOptions open_options, closed_options;
  closed_options.stdin_mode = row.stdin_mode;
  closed_options.close_stdout = row.close_stdout;
  closed_options.close_stderr = row.close_stderr;
  // Both runs lose gnuplot, each through its own folder's empty bin, so the console remains the
  // one thing in which they differ.
  if (row.no_gnuplot) {
    open_options.path = open_dir.empty_bin().string();
    closed_options.path = closed_dir.empty_bin().string();
  }

  ASSERT_EQ(open_dir.run(open_options).exit_code, 0);
  RunResult r = closed_dir.run(closed_options);
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  // The names are compared first and a difference ends the check, so each file read in the loop
  // below exists in both folders.
  ASSERT_EQ(closed_dir.outputs(), open_dir.outputs());
  for (const std::string& f : open_dir.outputs()) {
    const std::string expected = open_dir.read(f), got = closed_dir.read(f);
    if (got == expected) continue;
    // Finds the first byte that differs. When one file is the beginning of the other, it stops at
    // the length of the shorter one, which is still a valid start for substr().
    std::size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
    // Shows 120 bytes beginning 40 before the difference: one at byte 100 prints bytes 60 to 179.
    // Nearer the start of the file the excerpt begins at byte 0.
    ADD_FAILURE() << f << " differs from byte " << at << ": \""
                  << got.substr(at > 40 ? at - 40 : 0, 120) << '"';
  }
}

// A closed console descriptor must not be taken by one of the run's files: a
// closed stdout would put the automatic definition's table into the run log,
// a closed stderr the plotter shell's "gnuplot: not found".
TEST(EndToEnd, ClosedConsoleDescriptorsLeaveTheSameFiles) {
  // POSIX gives a newly opened file the lowest free descriptor. With stdout closed, the first file
  // opened would become descriptor 1 and receive what is meant for the console; with all three
  // closed, the first three files opened would take 0, 1 and 2.
  const std::vector<ClosedConsole> rows = {
      {"stdin closed", Stdin::Closed, false, false, true},
      {"stdout closed", Stdin::DevNull, true, false, false},
      {"stderr closed, no gnuplot", Stdin::DevNull, false, true, true},
      {"all three closed, no gnuplot", Stdin::Closed, true, true, true},
  };
  // The ASSERTs are inside the helper, so a failing row ends there and the next rows still run.
  for (const ClosedConsole& row : rows) expect_files_as_with_open_console(row);
}

// ---------------------------------------------------------------- odd but fine

struct OddInput {
  const char* name;
  // Changes a default MotorCase in place. It must leave the meaning of the input alone, because
  // the results are compared with those of the unchanged case.
  std::function<void(MotorCase&)> edit;
};

// Inputs written differently from the plain case but meaning the same: the run
// must end normally and leave the very same reports, run log and F-t9 script.
TEST(EndToEnd, InputsThatLookOddButAreFineGiveTheSameResults) {
  WorkDir plain_dir;
  MotorCase plain;
  plain.install(plain_dir);
  // One plain run serves as the reference for all the rows, for the console as well as for the
  // files.
  RunResult base = plain_dir.run();
  ASSERT_EQ(base.exit_code, 0) << describe(base);

  // Turns a change of one line into an edit of the whole record. `f` is captured by value because
  // the edit runs later, from the table, when the argument of this call is gone; the same holds
  // for `by` below.
  auto each_record_line = [](std::function<std::string(const std::string&)> f) {
    return [f](MotorCase& c) {
      for (std::string& line : c.record) line = f(line);
    };
  };
  auto replace_blank = [](const std::string& by) {
    return [by](const std::string& line) {
      std::string out = line;
      // Replaces the first blank alone: with ", " the line "0.1 2.5" becomes "0.1, 2.5". The line
      // must contain a blank, since replace() throws when find() returns npos.
      out.replace(out.find(' '), 1, by);
      return out;
    };
  };
  const std::vector<OddInput> rows = {
      {"comment right after a closing quote",
       [](MotorCase& c) {
         c.set(kOriginal, "'motor.txt'!registro da bancada");
         c.set(kCaso, "'c01'!nome do caso");
         c.set(kCaseFile, "'caso.txt'!o caso");
       }},
      {"case file name with blanks",
       [](MotorCase& c) {
         c.set(kCaseFile, "'  caso do motor.txt  '");
         // The name on disk lacks the outer blanks of the quoted text but keeps the inner ones:
         // the program has to drop the former and preserve the latter.
         c.case_file = "caso do motor.txt";
       }},
      {"input files with LF line ends", [](MotorCase& c) { c.eol = "\n"; }},
      {"input files without comments", [](MotorCase& c) { c.comments = false; }},
      {"blank lines between the values",
       [](MotorCase& c) {
         // Each insertion moves the items after it one place down, so from here on a constant such
         // as kM may no longer be the index of its own item. That does no harm to blank lines, but
         // a value to be changed in the same row must be set before them.
         c.items.insert(c.items.begin() + kDg, "");
         c.items.insert(c.items.begin() + kM, "   ");
         c.general.insert(c.general.begin() + kTolIt, "");
       }},
      {"texts in quotation marks",
       [](MotorCase& c) {
         c.set(kOriginal, "\"motor.txt\"");
         c.set(kTitulo, "\"Ensaio sintetico\"");
       }},
      {"texts without quotes",
       [](MotorCase& c) {
         // The title, which has a blank in it, keeps its default form here.
         c.set(kOriginal, "motor.txt");
         c.set(kCaso, "c01");
         c.set(kCaseFile, "caso.txt");
       }},
      {"blanks before the values",
       [](MotorCase& c) {
         for (std::string& v : c.items) v = "   " + v;
       }},
      {"exponents with D and E",
       [](MotorCase& c) {
         // The same quantities as in the default case, 0.006, 93000 and 0.015, written with D, E
         // and a small d as the exponent letter. A different value would change the reports and
         // fail the comparison.
         c.set(kDg, "6.0D-3");
         c.set(kPa, "9.3E4");
         c.set(kDe, "1.5d-2");
       }},
      {"record separated by tabs", each_record_line(replace_blank("\t"))},
      {"record separated by a comma and a blank", each_record_line(replace_blank(", "))},
      {"record with a third column",
       each_record_line([](const std::string& l) { return l + " 21.5"; })},
      {"record with LF line ends", [](MotorCase& c) { c.record_eol = "\n"; }},
      {"record without a final line end", [](MotorCase& c) { c.record_final_eol = false; }},
  };
  for (const OddInput& row : rows) {
    SCOPED_TRACE(row.name);
    WorkDir dir;
    MotorCase c;
    row.edit(c);
    c.install(dir);
    RunResult r = dir.run();
    ASSERT_EQ(r.exit_code, 0) << describe(r);
    EXPECT_EQ(r.out, base.out);
    EXPECT_EQ(dir.outputs(), complete_outputs("c01", false));
    // The files are compared inside EXPECT_TRUE, so a failure gives the file's name; EXPECT_EQ
    // would print both files in full.
    for (const std::string& f : {report("c01", "A"), report("c01", "B"), report("c01", "C"),
                                 report("c01", "H"), script(9)})
      EXPECT_TRUE(dir.read(f) == plain_dir.read(f)) << f << " differs from the plain run's";
  }
}

// An opening quote without its closing one: the text runs to the end of its
// line, is taken as it is, and the next item is read from the next line.
TEST(EndToEnd, UnterminatedQuoteRunsToTheEndOfItsLine) {
  struct Row {
    const char* name;
    // `line` is the raw text of the item, opening quote included; `caso` is the name the program
    // should make of it.
    std::string line;
    std::string caso;
  };
  // Blanks at the end of the line are dropped, while those inside stay. After an open quote the
  // "!" no longer starts a comment, so "'p01   ! nome" gives a name with three blanks and an
  // exclamation mark in it, which then also appears in the file names.
  const std::vector<Row> rows = {
      {"alone on its line", "'p01", "p01"},
      {"with blanks after it", "'p01   ", "p01"},
      {"followed by what was meant as a comment", "'p01   ! nome", "p01   ! nome"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WorkDir dir;
    MotorCase c;
    // Needed for this test: a comment added after the value would fall inside the open quote and
    // become part of the case name.
    c.comments = false;
    c.set(kCaso, row.line);
    c.install(dir);
    RunResult r = dir.run();
    ASSERT_EQ(r.exit_code, 0) << describe(r);
    EXPECT_EQ(dir.outputs(), complete_outputs(row.caso, false));
    const auto header = header_block(row.caso, "Ensaio sintetico");
    EXPECT_EQ(first_lines(dir.read(report(row.caso, "A")), 7), header);
    EXPECT_EQ(first_lines(dir.read(report(row.caso, "H")), 7), header);
  }
}

// A record longer than nmax: only its first nmax lines are read, so what
// follows them may be anything.
TEST(EndToEnd, RecordLongerThanNmaxReadsNmaxPoints) {
  WorkDir dir;
  MotorCase c;
  c.set(kNmax, "500");
  c.record = synthetic_record(500);
  // The record now has 1000 lines, the second half of them not numbers. Reading even one line past
  // the limit would meet text that cannot be a point.
  c.record.insert(c.record.end(), 500, "lixo; isto nao e numero");
  c.install(dir);
  RunResult r = dir.run();
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  EXPECT_EQ(dir.outputs(), complete_outputs("c01", false));

  const auto log = crlf_lines(dir.read(report("c01", "H")));
  // The number of points equals nmax, so the reading stopped at the limit and not before it.
  EXPECT_TRUE(has_line(log, cp1252("nc = número de pontos da curva processada =    500")));
  EXPECT_TRUE(
      has_line(log, cp1252("nmax = número máximo de pontos para a curva de empuxo =      500")));
  // Point 500 is at 499 x 0.001 = 0.499 s: the last good line was read and listed.
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
    return l.rfind("  500      0.4990000", 0) == 0;
  }));
  // Looks for the next point number in the same columns; if the layout of the listing changes,
  // this prefix must change with it, or the check would pass without testing anything.
  EXPECT_FALSE(std::any_of(log.begin(), log.end(),
                           [](const std::string& l) { return l.rfind("  501      ", 0) == 0; }));
  const auto a = crlf_lines(dir.read(report("c01", "A")));
  EXPECT_TRUE(has_line(a, cp1252("   nc = número de pontos da curva processada =    500")));
}

// ---------------------------------------------------------------- names from the case

struct NameCase {
  const char* name;
  std::function<void(MotorCase&)> edit;
  // The name as it should come out, after the outer blanks are dropped, doubled apostrophes made
  // single and the length cut to 90.
  std::string caso;                   // the case name in file names and headers (bytes)
  std::string titulo;                 // the title in the header block (bytes)
  // The number before the colon must be a single digit, because the loop below takes the line from
  // the third character on.
  std::vector<std::string> scripts;   // lines expected in the chart scripts ("<n>:<line>")
  std::vector<std::string> report_a;  // lines expected in report A
};

TEST(EndToEnd, NamesAndTitlesComeOutRight) {
  // 5 + 85 = 90 characters, exactly the limit; the next name adds five X's, none of which may
  // reach a file name or a header.
  const std::string long90 = "caso_" + std::string(85, 'n');
  const std::string long95 = long90 + "XXXXX";
  const std::string title = cp1252("Ensaio d'água à noite, nº 2");
  // An apostrophe changes form twice. It is doubled in the quoted input ('d''agua'), single in
  // file names and headers (d'agua), and doubled again in the chart scripts, where gnuplot reads
  // '' inside single quotes as one apostrophe. The blank after the closing quote of a "set title"
  // line belongs to the expected line.
  const std::vector<NameCase> rows = {
      {"case name of 90 characters",
       [=](MotorCase& c) { c.set(kCaso, "'" + long90 + "'"); },
       long90,
       "Ensaio sintetico",
       {"9:plot './resultados/" + long90 + "_saida_C.txt' using 1:2 title ''",
        "3:plot './resultados/" + long90 + "_saida_B.txt' using 1:3 title 'Fluxo de Massa'"},
       {}},
      {"case name of 95 characters is cut to 90",
       [=](MotorCase& c) { c.set(kCaso, "'" + long95 + "'"); },
       long90,
       "Ensaio sintetico",
       {"9:plot './resultados/" + long90 + "_saida_C.txt' using 1:2 title ''"},
       {}},
      {"case name with blanks around and inside",
       [](MotorCase& c) { c.set(kCaso, "'  meu caso  '"); },
       "meu caso",
       "Ensaio sintetico",
       {"9:plot './resultados/meu caso_saida_C.txt' using 1:2 title ''",
        "6:plot './resultados/meu caso_saida_B.txt' using 1:10 title 'Cf'"},
       {}},
      {"case name of blanks only",
       [](MotorCase& c) { c.set(kCaso, "'    '"); },
       "",
       "Ensaio sintetico",
       {"9:plot './resultados/_saida_C.txt' using 1:2 title ''"},
       {}},
      {"case name with an apostrophe",
       [](MotorCase& c) { c.set(kCaso, "'d''agua'"); },
       "d'agua",
       "Ensaio sintetico",
       {"9:plot './resultados/d''agua_saida_C.txt' using 1:2 title ''",
        "2:plot './resultados/d''agua_saida_B.txt' using 1:2 title 'Empuxo total' \\"},
       {}},
      {"case name with accents",
       [](MotorCase& c) { c.set(kCaso, cp1252("'combustão'")); },
       cp1252("combustão"),
       "Ensaio sintetico",
       {cp1252("9:plot './resultados/combustão_saida_C.txt' using 1:2 title ''")},
       {}},
      {"title with apostrophes and accents",
       [](MotorCase& c) { c.set(kTitulo, cp1252("'  Ensaio d''água à noite, nº 2 '")); },
       "c01",
       title,
       {cp1252("2:set title 'Ensaio d''água à noite, nº 2' "),
        cp1252("9:set title 'Ensaio d''água à noite, nº 2' ")},
       {}},
      {"record file name with blanks",
       [](MotorCase& c) {
         // The images take their names from the record file without its ending, not from the case:
         // "meu motor.txt" gives meu motor_empuxo.png.
         c.set(kOriginal, "'  meu motor.txt'");
         c.record_file = "meu motor.txt";
       },
       "c01",
       "Ensaio sintetico",
       {"9:set out './resultados/meu motor_Iinst.png'",
        "2:set out './resultados/meu motor_empuxo.png'",
        "8:set out './resultados/meu motor_Ds.png'"},
       {"   original = nome do arquivo de dados originais de eMuxo versus tempo = meu motor.txt"}},
      {"record file name longer than 50 characters is cut to 50",
       [](MotorCase& c) {
         // 46 + 4 = 50 characters, the limit itself. The input adds "_mais" to make 55, so the run
         // finds the record only when the name is cut at exactly 50.
         c.record_file = std::string(46, 'r') + ".txt";
         c.set(kOriginal, "'" + c.record_file + "_mais'");
       },
       "c01",
       "Ensaio sintetico",
       {"9:set out './resultados/" + std::string(46, 'r') + "_Iinst.png'"},
       {}},
      {"title longer than 90 characters is cut to 90",
       [](MotorCase& c) { c.set(kTitulo, "'" + std::string(90, 't') + "ZZZ'"); },
       "c01",
       std::string(90, 't'),
       {"9:set title '" + std::string(90, 't') + "' "},
       {}},
      {"a tab stays part of the case name",
       [](MotorCase& c) { c.set(kCaso, "' c01\t '"); },
       "c01\t",
       "Ensaio sintetico",
       {"9:plot './resultados/c01\t_saida_C.txt' using 1:2 title ''"},
       {}},
      {"record file name with an apostrophe",
       [](MotorCase& c) {
         // Doubled in the input but single in the name on disk set on the next line; the expected
         // script line has it doubled again.
         c.set(kOriginal, "'bancada d''agua.txt'");
         c.record_file = "bancada d'agua.txt";
       },
       "c01",
       "Ensaio sintetico",
       {"5:set out './resultados/bancada d''agua_p0.png'"},
       {}},
  };
  for (const NameCase& row : rows) {
    SCOPED_TRACE(row.name);
    WorkDir dir;
    MotorCase c;
    // The expected lines come from scripts 2 to 9, and those from 2 to 8 are written only with the
    // charts on.
    c.set(kCharts, "1");
    row.edit(c);
    c.install(dir);
    RunResult r = dir.run();
    ASSERT_EQ(r.exit_code, 0) << describe(r);
    EXPECT_EQ(dir.outputs(), complete_outputs(row.caso, true));

    const auto header = header_block(row.caso, row.titulo);
    for (const char* letter : {"A", "B", "H"})
      EXPECT_EQ(first_lines(dir.read(report(row.caso, letter)), 7), header) << letter;
    for (const std::string& expected : row.scripts) {
      // "9:plot ..." gives 9, the number of the script, and the text from index 2 on is the line
      // to find there.
      const int n = expected[0] - '0';
      const auto lines = crlf_lines(dir.read(script(n)));
      EXPECT_TRUE(has_line(lines, expected.substr(2)))
          << "F-t" << n << " lacks: " << expected.substr(2);
    }
    const auto a = crlf_lines(dir.read(report(row.caso, "A")));
    for (const std::string& expected : row.report_a)
      EXPECT_TRUE(has_line(a, expected)) << "report A lacks: " << expected;
  }
}

// ---------------------------------------------------------------- a bundled case

TEST(EndToEnd, BundledManualWindowCaseRunsToTheEnd) {
  const std::filesystem::path source = "/work/shared/conformance/p02_janela_manual/entrada";
  // With an error code a path that cannot be examined counts as not there and the test is skipped;
  // the other form of the call could throw.
  std::error_code ec;
  if (!std::filesystem::is_directory(source, ec)) GTEST_SKIP() << source << " is not here";
  WorkDir dir;
  for (const auto& e : std::filesystem::directory_iterator(source)) {
    // Read as binary and written back under the same name, so the line ends and accents of the
    // bundled input reach the program unchanged.
    std::ifstream in(e.path(), std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function named `bytes` instead of a string.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    dir.write("entrada/" + e.path().filename().string(), bytes);
  }
  RunResult r = dir.run();
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  EXPECT_EQ(r.out, "") << "manual window: nothing on the console";
  // The case name p02 comes from the bundled input, not from this test; another case in that
  // folder would need other names here and below.
  const std::string log = dir.read(report("p02", "H"));
  EXPECT_TRUE(ends_with(log, cp1252(kLastMessage) + "\r\n"))
      << "ends with: " << log.substr(log.size() > 80 ? log.size() - 80 : 0);
  // This case has its charts switched on, so all 12 files are expected, though its thrust window
  // is set by hand.
  EXPECT_EQ(dir.outputs(), complete_outputs("p02", true));
}

}  // namespace
}  // namespace pgtest
