// The general data file and the case file, read from memory, and the checks
// that refuse a case the run cannot evaluate.
#include "inputs/input_files.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "run/run_error.hpp"
#include "support/error_of.hpp"

namespace {

// Checks the readers of the general data file and the case file, and the rules a case must meet,
// on texts built in memory. Lists of valid values are turned into file contents with one value a
// line; a test changes an entry, reads the text through a LineSource and compares the fields or
// the refusal. The check_case tests skip the text and alter a filled CaseData instead. Items are
// numbered from 1 in the messages and from 0 in the lists, so entry 12 is item 13.
const std::string kCasePath = "./entrada/p01_caso.txt";
const std::string kGeneralPath = "./entrada/propulsigraf_3p0_dados_geral.txt";

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The seventeen values of a case file and the comments that usually follow them.
const std::vector<std::string> kCaseValues = {"'p01_registro.txt'",
                                              "0.3",
                                              "2.2",
                                              "10.0",
                                              "0.06",
                                              "1000",
                                              "100000",
                                              "0",
                                              "1",
                                              "0",
                                              "0.006",
                                              "93000.0",
                                              "2",
                                              "0.015",
                                              "0",
                                              "'p01'",
                                              "'Motor KNSB de teste'"};
// Runs parallel to kCaseValues: case_file pairs the two by index, so an item added to one needs
// its partner here.
const std::vector<std::string> kCaseComments = {
    "original", "ti", "tf", "Fcor", "M",  "w",    "nmax", "t_origin", "charts",
    "unused",   "Dg", "pa", "mode", "De", "prop", "Caso", "Titulo"};

// With comments on, `values` may hold at most seventeen entries, as each one takes its comment by
// index. Longer lists, such as the one with blank lines between the values, must pass false.
std::string case_file(const std::vector<std::string>& values, bool comments = true,
                      const std::string& eol = "\r\n") {
  std::string s;
  for (std::size_t i = 0; i < values.size(); ++i)
    s += values[i] + (comments ? "   ! " + kCaseComments[i] : "") + eol;
  return s;
}

// The switch defaults to 1, the automatic window, under which a tf before ti is accepted; 0 makes
// the reader refuse it.
CaseData read_case(const std::string& contents, std::int32_t auto_switch = 1) {
  LineSource source(kCasePath, contents);
  return read_case_file(source, auto_switch);
}

// Uses EXPECT rather than ASSERT, so one run shows all the fields that differ. The doubles are
// compared exactly, without a tolerance.
void expect_same_case(const CaseData& a, const CaseData& b) {
  EXPECT_EQ(a.original, b.original);
  EXPECT_EQ(a.ti, b.ti);
  EXPECT_EQ(a.tf, b.tf);
  EXPECT_EQ(a.Fcor, b.Fcor);
  EXPECT_EQ(a.M, b.M);
  EXPECT_EQ(a.w, b.w);
  EXPECT_EQ(a.nmax, b.nmax);
  EXPECT_EQ(a.time_origin, b.time_origin);
  EXPECT_EQ(a.chart_switch, b.chart_switch);
  EXPECT_EQ(a.unused, b.unused);
  EXPECT_EQ(a.Dg, b.Dg);
  EXPECT_EQ(a.pa, b.pa);
  EXPECT_EQ(a.mode, b.mode);
  EXPECT_EQ(a.De, b.De);
  EXPECT_EQ(a.propellant, b.propellant);
  EXPECT_EQ(a.Caso, b.Caso);
  EXPECT_EQ(a.Titulo, b.Titulo);
}

// The same case as kCaseValues, already parsed; the two must be changed together. It is in mode 2
// with De = 0.015 above Dg = 0.006, which lets the check_case tests break the De rule by changing
// De alone.
CaseData p01_case() {
  CaseData c;
  c.original = "p01_registro.txt";
  c.ti = 0.3;
  c.tf = 2.2;
  c.Fcor = 10.0;
  c.M = 0.06;
  c.w = 1000;
  c.nmax = 100000;
  c.time_origin = 0;
  c.chart_switch = 1;
  c.unused = 0;
  c.Dg = 0.006;
  c.pa = 93000.0;
  c.mode = 2;
  c.De = 0.015;
  c.propellant = 0;
  c.Caso = "p01";
  c.Titulo = "Motor KNSB de teste";
  return c;
}

TEST(CaseFile, ReadsEveryItem) {
  SCOPED_TRACE("p01");
  expect_same_case(read_case(case_file(kCaseValues)), p01_case());
}

TEST(CaseFile, CommentsBlankLinesAndLineEndsChangeNothing) {
  std::vector<std::string> with_blank_lines;
  for (std::size_t i = 0; i < kCaseValues.size(); ++i) {
    with_blank_lines.push_back(kCaseValues[i]);
    // Blank lines alternate between empty ones and ones of spaces and a tab. None follows the last
    // value, so the list has 17 + 16 = 33 entries.
    if (i + 1 < kCaseValues.size()) with_blank_lines.push_back(i % 2 ? "" : "  \t ");
  }
  std::string glued = case_file(kCaseValues);
  // Replaces the first line up to its CR LF, which stays, so that the comment mark touches the
  // closing quote.
  glued.replace(0, glued.find("\r\n"), "'p01_registro.txt'!original");

  struct Variant {
    std::string name, contents;
  };
  // The last variant puts a second value on the lines of items 1 and 2. Only the first value of a
  // line counts: were 'outro' or 9.9 taken as the next item, the fields after it would shift.
  const std::vector<Variant> variants = {
      {"no comments", case_file(kCaseValues, false)},
      {"LF line ends", case_file(kCaseValues, true, "\n")},
      {"no comments, LF", case_file(kCaseValues, false, "\n")},
      {"no line end on the last line",
       case_file(kCaseValues).substr(0, case_file(kCaseValues).size() - 2)},
      {"blank lines between the values", case_file(with_blank_lines, false)},
      {"comment right after the closing quote", glued},
      {"leading blanks and trailing values",
       "  'p01_registro.txt' 'outro'\r\n  0.3 9.9\r\n" +
           case_file({kCaseValues.begin() + 2, kCaseValues.end()}, false)},
  };
  // ReadsEveryItem ties this same text to its absolute values, so here it is enough that the
  // variants agree with it.
  const CaseData reference = read_case(case_file(kCaseValues));
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.name);
    expect_same_case(read_case(v.contents), reference);
  }
}

// Covers numbers with a D exponent, where 3.000000D-01 must give exactly the double 0.3, and a
// doubled apostrophe inside quotes, which stands for a single one. Blank lines are mixed in as
// well.
TEST(CaseFile, DExponentsAndAnApostropheInTheTitle) {
  const std::string p03 =
      "'p03.csv'   ! original\n3.000000D-01   ! ti\n2.2   ! tf\n10.0   ! Fcor\n"
      "6.000000D-02   ! M\n\n1000   ! w\n100000   ! nmax\n0   ! t_origin\n1   ! charts\n"
      "0   ! unused\n6.000000D-03   ! Dg\n   \n93000.0   ! pa\n1   ! mode\n0.015   ! De\n"
      "3   ! prop\n'p03'   ! Caso\n'Ensaio d''agua'   ! Titulo\n";
  const CaseData c = read_case(p03);
  EXPECT_EQ(c.original, "p03.csv");
  EXPECT_EQ(c.ti, 0.3);
  EXPECT_EQ(c.M, 0.06);
  EXPECT_EQ(c.Dg, 0.006);
  EXPECT_EQ(c.w, 1000);
  EXPECT_EQ(c.pa, 93000.0);
  EXPECT_EQ(c.mode, 1);
  EXPECT_EQ(c.propellant, 3);
  EXPECT_EQ(c.Caso, "p03");
  EXPECT_EQ(c.Titulo, "Ensaio d'agua");
}

// The widths are 50 characters for original and 90 for Caso and Titulo. The title has 89 t's and
// then xyz, 92 in all, so a cut at 90 must keep the x and drop yz; a limit wrong by one would
// show.
TEST(CaseFile, TextsAreCutToTheirWidthButNotTrimmed) {
  std::vector<std::string> values = kCaseValues;
  values[0] = "'" + std::string(60, 'r') + "'";
  values[15] = "'" + std::string(95, 'c') + "'";
  values[16] = "'" + std::string(89, 't') + "xyz'";
  CaseData c = read_case(case_file(values));
  EXPECT_EQ(c.original, std::string(60, 'r').substr(0, 50));
  EXPECT_EQ(c.Caso, std::string(90, 'c'));
  EXPECT_EQ(c.Titulo, std::string(89, 't') + "x");

  // Blanks inside the quotes belong to the text, before and after it. Without quotes the text ends
  // at the first blank.
  values[0] = "' p01.txt  '";
  values[15] = "'p01  '";
  values[16] = "Motor KNSB de teste";  // unquoted: the first word only
  c = read_case(case_file(values));
  EXPECT_EQ(c.original, " p01.txt  ");
  EXPECT_EQ(c.Caso, "p01  ");
  EXPECT_EQ(c.Titulo, "Motor");
}

TEST(CaseFile, CutShortNamesTheMissingItem) {
  // Keeps the first `kept` values, so the first item not found is number kept + 1. With kept = 0
  // the contents are empty and item 1 is the one named.
  for (std::size_t kept = 0; kept < kCaseValues.size(); ++kept) {
    SCOPED_TRACE(kept);
    const std::vector<std::string> values(kCaseValues.begin(), kCaseValues.begin() + kept);
    const RunError e = error_of([&] { read_case(case_file(values)); });
    EXPECT_EQ(e.file, kCasePath);
    // The opening parenthesis after the number keeps "item 1" from matching "item 10" to "item
    // 17".
    EXPECT_TRUE(contains(e.what(), "item " + std::to_string(kept + 1) + " (")) << e.what();
  }
  // A path in a folder that should not exist: a file that cannot be read is reported like an empty
  // one, as item 1 missing.
  const RunError e = error_of([] {
    LineSource missing(::testing::TempDir() + "sem_caso_3p0/caso.txt");
    read_case_file(missing, 1);
  });
  EXPECT_TRUE(contains(e.what(), "item 1 (")) << e.what();
}

TEST(CaseFile, MalformedValueNamesItemAndLine) {
  struct Case {
    std::size_t index;
    std::string value, item, line;
  };
  // With one value a line, the line equals the item number, index + 1. The values are a fraction
  // for an integer, an exponent without its letter, a word for a number, and a number with a stray
  // character after it.
  const std::vector<Case> cases = {
      {5, "1000.5", "item 6 (", "linha 6"},
      {10, "6.0-3", "item 11 (", "linha 11"},
      {12, "dois", "item 13 (", "linha 13"},
      {1, "0.3;", "item 2 (", "linha 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    std::vector<std::string> values = kCaseValues;
    values[c.index] = c.value;
    const RunError e = error_of([&] { read_case(case_file(values)); });
    EXPECT_EQ(e.file, kCasePath);
    EXPECT_TRUE(contains(e.what(), c.item)) << e.what();
    EXPECT_TRUE(contains(e.what(), c.line)) << e.what();
  }
}

// Shows that read_case_file applies the case's rules itself: these values parse well, and only
// their meaning is refused.
TEST(CaseFile, ReadingChecksTheCase) {
  std::vector<std::string> values = kCaseValues;
  values[12] = "3";  // expansion mode
  const RunError e = error_of([&] { read_case(case_file(values)); });
  EXPECT_EQ(e.file, kCasePath);
  EXPECT_TRUE(contains(e.what(), "item 13 (")) << e.what();

  values = kCaseValues;
  // ti = 2.5 lies after tf = 2.2. That passes with the automatic window, but with the manual one
  // the refusal names tf, item 3.
  values[1] = "2.5";  // ti after tf
  EXPECT_NO_THROW(read_case(case_file(values), 1));
  const RunError manual = error_of([&] { read_case(case_file(values), 0); });
  EXPECT_TRUE(contains(manual.what(), "item 3 (")) << manual.what();
}

#ifdef _WIN32
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

// A Caso or an original that a Windows file name cannot hold is refused there
// when the case file is read (before any file is written); other systems take
// the names as they are.
TEST(CaseFile, NamesThatWindowsFileNamesCannotHold) {
  struct Name {
    std::size_t item;  // index into kCaseValues
    std::string value;
    std::string shown;  // what the message says, empty: accepted everywhere
  };
  // A slash or backslash is refused in Caso but accepted in original, which may hold a folder; a
  // colon is refused in both. The refused bytes 0x81, 0x8F and 0x9D have no character in code page
  // 1252, unlike the high bytes of the last row. A \x escape takes in all the hex digits after it,
  // so the character that follows one here must not be such a digit.
  const std::vector<Name> rows = {
      {15, "'a:b'", "o caractere ':'"},   {15, "'a/b'", "o caractere '/'"},
      {15, "'a\\b'", "o caractere '\\'"}, {15, "'x?'", "o caractere '?'"},
      {15, "'x*y'", "o caractere '*'"},   {15, "'<x>'", "o caractere '<'"},
      {15, "'x|y'", "o caractere '|'"},   {15, "'x\tz'", "o byte 0x09"},
      {15, "'x\x7Fz'", "o byte 0x7F"},    {15, "'\x81'", "o byte 0x81"},
      {15, "'z\x9D'", "o byte 0x9D"},     {0, "'C:registro.txt'", "o caractere ':'"},
      {0, "'r\x8F.txt'", "o byte 0x8F"},  {0, "'dados/registro.txt'", ""},
      {0, "'dados\\registro.txt'", ""},   {15, "'caso \x80 \x92\x93\x94\x96\x85 a\xE7\xE3o'", ""},
  };
  for (const Name& row : rows) {
    SCOPED_TRACE(row.value);
    std::vector<std::string> values = kCaseValues;
    values[row.item] = row.value;
    // Away from Windows all the rows must be accepted, so the message checks below run only there.
    if (row.shown.empty() || !kWindows) {
      EXPECT_NO_THROW(read_case(case_file(values)));
      continue;
    }
    const RunError e = error_of([&] { read_case(case_file(values)); });
    EXPECT_EQ(e.file, kCasePath);
    const std::string item = row.item == 0 ? "item 1 (original)" : "item 16 (Caso)";
    // The message must start with the item and its value; the character or byte at fault is looked
    // for after that, anywhere in the text.
    EXPECT_EQ(std::string(e.what()).rfind(item + " = '", 0), 0u) << e.what();
    EXPECT_TRUE(contains(e.what(), row.shown + " não é permitido em nomes de arquivo")) << e.what();
  }
}

// A Caso or an original that Windows would open as a device (CON.eng, NUL.rse
// in resultados/, a record read from the console) is refused there when the
// case file is read; other systems take the names as they are.
TEST(CaseFile, DeviceNamesOnWindows) {
  struct Name {
    std::size_t item;     // index into kCaseValues
    std::string value;    // as written in the case file
    std::string message;  // the whole message on Windows, empty: accepted everywhere
  };
  const std::string device =
      " é o nome de um dispositivo (CON, PRN, AUX, NUL, COM1 a COM9, LPT1 a LPT9), que não pode "
      "ser nome de arquivo neste sistema";
  // The name tested is the part after the folder and before the dot, without outer blanks and in
  // any case: ' NUL.x ' is reported as 'NUL.x' with NUL as the device. The accepted rows are near
  // misses, such as COM0 and COM10 on either side of COM1 to COM9, or a device name that is only
  // part of a longer word.
  const std::vector<Name> rows = {
      {15, "'con'", "item 16 (Caso) = 'con': con" + device},
      {15, "' NUL.x '", "item 16 (Caso) = 'NUL.x': NUL" + device},
      {15, "Com3", "item 16 (Caso) = 'Com3': Com3" + device},
      {15, "'lpt9.motor'", "item 16 (Caso) = 'lpt9.motor': lpt9" + device},
      {0, "'aux.txt'", "item 1 (original) = 'aux.txt': aux" + device},
      {0, "'dados/PRN.csv'", "item 1 (original) = 'dados/PRN.csv': PRN" + device},
      {15, "'CONE'", ""},
      {15, "'COM0'", ""},
      {15, "'COM10'", ""},
      {15, "'LPT'", ""},
      {15, "'XCON'", ""},
      {0, "'con_registro.txt'", ""},
  };
  for (const Name& row : rows) {
    SCOPED_TRACE(row.value);
    std::vector<std::string> values = kCaseValues;
    values[row.item] = row.value;
    if (row.message.empty() || !kWindows) {
      EXPECT_NO_THROW(read_case(case_file(values)));
      continue;
    }
    const RunError e = error_of([&] { read_case(case_file(values)); });
    EXPECT_EQ(e.file, kCasePath);
    // The whole message is compared, so any change to its wording must be made in `device` too.
    EXPECT_EQ(e.what(), row.message);
  }
}

// Each row makes one change to a fresh p01 case, so that the item named can only come from that
// change. The rows pass 1 for the switch except the last, whose rule holds only for the manual
// window.
TEST(CheckCase, Refusals) {
  struct Case {
    std::string name;
    std::function<void(CaseData&)> change;
    std::int32_t auto_switch;
    std::string item;
  };
  const std::vector<Case> cases = {
      {"mode 3", [](CaseData& c) { c.mode = 3; }, 1, "item 13 ("},
      {"mode -1", [](CaseData& c) { c.mode = -1; }, 1, "item 13 ("},
      {"propellant 7", [](CaseData& c) { c.propellant = 7; }, 1, "item 15 ("},
      {"propellant 4", [](CaseData& c) { c.propellant = 4; }, 1, "item 15 ("},
      {"propellant -1", [](CaseData& c) { c.propellant = -1; }, 1, "item 15 ("},
      {"w 0", [](CaseData& c) { c.w = 0; }, 1, "item 6 ("},
      {"w -1000", [](CaseData& c) { c.w = -1000; }, 1, "item 6 ("},
      {"Dg 0", [](CaseData& c) { c.Dg = 0; }, 1, "item 11 ("},
      {"Dg < 0", [](CaseData& c) { c.Dg = -0.006; }, 1, "item 11 ("},
      {"pa 0", [](CaseData& c) { c.pa = 0; }, 1, "item 12 ("},
      {"pa < 0", [](CaseData& c) { c.pa = -1; }, 1, "item 12 ("},
      {"De 0 in mode 2", [](CaseData& c) { c.De = 0; }, 1, "item 14 ("},
      {"De < Dg in mode 2", [](CaseData& c) { c.De = 0.005; }, 1, "item 14 ("},
      {"ti < 0", [](CaseData& c) { c.ti = -0.1; }, 1, "item 2 ("},
      {"tf < 0", [](CaseData& c) { c.tf = -0.1; }, 1, "item 3 ("},
      {"tf < ti, manual window",
       [](CaseData& c) {
         // The window of p01 with its ends swapped. The same values are accepted with the
         // automatic window in the Acceptances test.
         c.ti = 2.2;
         c.tf = 0.3;
       },
       0, "item 3 ("},
  };
  const std::string path = "./entrada/caso.txt";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaseData data = p01_case();
    c.change(data);
    // Calls the check directly, without a case file, and expects the refusal to carry the path
    // given here.
    const RunError e = error_of([&] { check_case(data, c.auto_switch, path); });
    EXPECT_EQ(e.file, path);
    EXPECT_TRUE(contains(e.what(), c.item)) << e.what();
  }
}

// The other side of the limits in Refusals: values right on a limit, and values that break a rule
// which does not apply in that mode or window.
TEST(CheckCase, Acceptances) {
  struct Case {
    std::string name;
    std::function<void(CaseData&)> change;
    std::int32_t auto_switch;
  };
  const std::vector<Case> cases = {
      {"p01 as it is", [](CaseData&) {}, 1},
      {"p01, manual window", [](CaseData&) {}, 0},
      {"mode 0", [](CaseData& c) { c.mode = 0; }, 1},
      {"mode 1", [](CaseData& c) { c.mode = 1; }, 1},
      {"propellant 3", [](CaseData& c) { c.propellant = 3; }, 1},
      {"w 1", [](CaseData& c) { c.w = 1; }, 1},
      {"De = Dg in mode 2", [](CaseData& c) { c.De = c.Dg; }, 1},
      {"De < Dg in mode 0",
       [](CaseData& c) {
         // De = 0.001 is below Dg = 0.006, which mode 2 refuses; in mode 0 it must pass, and so
         // must De = 0 in mode 1.
         c.mode = 0;
         c.De = 0.001;
       },
       1},
      {"De 0 in mode 1",
       [](CaseData& c) {
         c.mode = 1;
         c.De = 0;
       },
       1},
      {"ti = tf = 0",
       [](CaseData& c) {
         // Zero is a valid time, and a manual window may have equal ends: only tf < ti is refused.
         c.ti = 0;
         c.tf = 0;
       },
       0},
      {"tf < ti, automatic window",
       [](CaseData& c) {
         c.ti = 2.2;
         c.tf = 0.3;
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaseData data = p01_case();
    c.change(data);
    EXPECT_NO_THROW(check_case(data, c.auto_switch, "caso.txt"));
  }
}

// The general data file's five items in order, paired by index with the comments below, so
// general_file takes at most five values.
const std::vector<std::string> kGeneralValues = {"'p01_caso.txt'", "1", "0.001", "0.05", "0.5"};
const std::vector<std::string> kGeneralComments = {"arquivo do caso", "definicao automatica",
                                                   "tolIt", "tqmin", "Fcormin"};

std::string general_file(const std::vector<std::string>& values, const std::string& eol = "\r\n") {
  std::string s;
  for (std::size_t i = 0; i < values.size(); ++i)
    s += values[i] + "   ! " + kGeneralComments[i] + eol;
  return s;
}

GeneralData read_general(const std::string& contents) {
  LineSource source(kGeneralPath, contents);
  return read_general_data(source);
}

TEST(GeneralDataFile, ReadsTheFiveItems) {
  GeneralData g = read_general(general_file(kGeneralValues));
  EXPECT_EQ(g.case_file, "p01_caso.txt");
  EXPECT_EQ(g.auto_switch, 1);
  EXPECT_EQ(g.tolIt, 0.001);
  EXPECT_EQ(g.tqmin, 0.05);
  EXPECT_EQ(g.Fcormin, 0.5);

  // The same items with LF line ends, a blank line, a single comment and no line end after the
  // last value. It also shows that this reader accepts a negative tolIt and a tiny Fcormin.
  g = read_general("'p05_caso.txt'\n\n0\n-1   ! tolIt\n0.05\n1e-30");
  EXPECT_EQ(g.case_file, "p05_caso.txt");
  EXPECT_EQ(g.auto_switch, 0);
  EXPECT_EQ(g.tolIt, -1);
  EXPECT_EQ(g.tqmin, 0.05);
  EXPECT_EQ(g.Fcormin, 1e-30);

  std::vector<std::string> values = kGeneralValues;
  // The case file's name is cut to 90 characters, here from 100.
  values[0] = "'" + std::string(100, 'n') + "'";
  EXPECT_EQ(read_general(general_file(values, "\n")).case_file, std::string(90, 'n'));
}

TEST(GeneralDataFile, CutShortOrMalformedNamesTheItem) {
  for (std::size_t kept = 0; kept < kGeneralValues.size(); ++kept) {
    SCOPED_TRACE(kept);
    const std::vector<std::string> values(kGeneralValues.begin(), kGeneralValues.begin() + kept);
    const RunError e = error_of([&] { read_general(general_file(values)); });
    EXPECT_EQ(e.file, kGeneralPath);
    EXPECT_TRUE(contains(e.what(), "item " + std::to_string(kept + 1) + " (")) << e.what();
  }
  std::vector<std::string> values = kGeneralValues;
  // The switch must be written as an integer: 1.0 is refused although its value is whole.
  values[1] = "1.0";
  const RunError e = error_of([&] { read_general(general_file(values)); });
  EXPECT_TRUE(contains(e.what(), "item 2 (")) << e.what();
  EXPECT_TRUE(contains(e.what(), "linha 2")) << e.what();
}

}  // namespace
