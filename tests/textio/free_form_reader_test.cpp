// Free-form reading of input files from in-memory lines.
#include "textio/free_form_reader.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "run/run_error.hpp"
#include "support/error_of.hpp"

namespace {

// Feeds in-memory lines to a FreeFormReader through a LineSource and checks the values stored, or
// the RunError thrown. The read_ helpers build a fresh source and reader for one value, which
// suits the tables of accepted and malformed forms. Tests about separators, line ends and line
// counting keep one reader over several reads, because its position in the source carries over
// from one read to the next. Targets start from marker values, so a variable left untouched can be
// told from one that was stored.
constexpr double kInf = std::numeric_limits<double>::infinity();
// For in-memory contents this is just the name that errors must report in their file member.
const std::string kPath = "entrada/dados.txt";

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

double read_real(const std::string& contents) {
  LineSource source(kPath, contents);
  FreeFormReader reader(source);
  // No accepted case expects -7, so a read that stored nothing would show up.
  double v = -7;
  reader.read(ReadTarget::real(v, "item 4 (Fcor)"));
  return v;
}

std::int32_t read_int(const std::string& contents) {
  LineSource source(kPath, contents);
  FreeFormReader reader(source);
  std::int32_t v = -7;
  reader.read(ReadTarget::integer(v, "item 6 (w)"));
  return v;
}

std::string read_text(const std::string& contents, std::size_t width = 90) {
  LineSource source(kPath, contents);
  FreeFormReader reader(source);
  // An empty quoted text must store an empty string, which this start value tells apart from no
  // store at all.
  std::string v = "unchanged";
  reader.read(ReadTarget::text(v, width, "item 16 (Caso)"));
  return v;
}

TEST(FreeFormReaderReal, AcceptedForms) {
  struct Case {
    std::string contents;
    double expected;
  };
  // Out-of-range magnitudes are accepted: too large gives infinity, too small gives zero. In the
  // long cases digits and exponent must be combined before rounding: 1 followed by 600 zeros
  // overflows on its own, yet with D-600 it is exactly 1.
  const std::vector<Case> cases = {
      {"3.5   ! comentario\r\n", 3.5},
      {"6.000000D-02\r\n", 0.06},
      {"6.000000d-02\r\n", 0.06},
      {"6.000000E-02\r\n", 0.06},
      {"  -2.5e+3\n", -2500},
      {".5", 0.5},
      {"5.", 5},
      {"+1.5", 1.5},
      {"1000", 1000},
      {"1e400", kInf},
      {"-1e400", -kInf},
      {"1D400", kInf},
      {"1e-400", 0},
      {"Infinity", kInf},
      {"+inf", kInf},
      {"-Inf", -kInf},
      {"INFINITY", kInf},
      {"\r\n\r\n  \t \r\n4.25\r\n", 4.25},  // blank lines are passed over
      {"7", 7},                             // a last line without a line end
      {"0.001, 0.5", 0.001},
      {"0.001\t0.5", 0.001},
      {"2.2250738585072014e-308", 2.2250738585072014e-308},
      // Long mantissas are still correctly rounded.
      {"1" + std::string(600, '0') + "D-600", 1.0},
      {"0." + std::string(550, '0') + "1e551", 1.0},
  };
  for (const Case& c : cases) {
    // The long mantissas run past 500 characters, so the trace shows their first 40.
    SCOPED_TRACE(c.contents.substr(0, 40));
    EXPECT_EQ(read_real(c.contents), c.expected);
  }
  // Negative zero compares equal to zero, so the sign has to be tested separately.
  EXPECT_TRUE(std::signbit(read_real("-1e-400")));
  for (const char* nan : {"NaN", "nan", "-NaN", "+nan", "NAN  ! sem valor"}) {
    SCOPED_TRACE(nan);
    // NaN is unequal to itself, so these cases cannot sit in the table above.
    EXPECT_TRUE(std::isnan(read_real(nan)));
  }
}

TEST(FreeFormReaderReal, MalformedValuesThrow) {
  // An exponent needs its letter, so "6.0-2" is refused, and so is a repeat count such as "3*1.5".
  // A comment mark touching the number makes it malformed too: "1.0!" fails where "3.5   !
  // comentario" is read.
  const std::vector<std::string> bad = {"6.0-2", "3*1.5", "1;2",  "abc", "1.2.3", "e5",   ".",
                                        "1e",    "1e+",   "--1",  "+-1", "1.5x",  "0x10", "infinit",
                                        "nana",  "1e5.0", "1.0!", "+",   "1e-4D", "Inf1"};
  for (const std::string& token : bad) {
    SCOPED_TRACE(token);
    EXPECT_THROW(read_real(token), RunError);
    double v = 0;
    // parse_real reports by its result what the reader turns into an exception.
    EXPECT_FALSE(parse_real(token, v));
  }
}

TEST(FreeFormReaderReal, ErrorNamesFileLineAndItem) {
  LineSource source(kPath, "0.3\r\n2.2\r\nabc   ! Fcor\r\n");
  FreeFormReader reader(source);
  double ti = 0, tf = 0, Fcor = 0;
  reader.read(ReadTarget::real(ti, "item 2 (ti)"));
  reader.read(ReadTarget::real(tf, "item 3 (tf)"));
  const RunError e = error_of([&] { reader.read(ReadTarget::real(Fcor, "item 4 (Fcor)")); });
  EXPECT_EQ(e.file, kPath);
  EXPECT_TRUE(contains(e.what(), "item 4 (Fcor)")) << e.what();
  EXPECT_TRUE(contains(e.what(), "linha 3")) << e.what();
  EXPECT_TRUE(contains(e.what(), "abc")) << e.what();
}

TEST(FreeFormReaderInteger, AcceptedAndMalformed) {
  // Both ends of the 32-bit range are accepted, and a comma ends the number, so "5,6" gives 5.
  const std::vector<std::pair<std::string, std::int32_t>> good = {
      {"1000   ! w", 1000},
      {"-3", -3},
      {"+7", 7},
      {"0", 0},
      {"\n\n  42\n", 42},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"5,6", 5}};
  for (const auto& [contents, expected] : good) {
    SCOPED_TRACE(contents);
    EXPECT_EQ(read_int(contents), expected);
  }
  // One past either end of the range is refused, unlike a real, which goes to infinity. Exponents
  // are refused as well, even where the value would be whole, as in "1e3".
  const std::vector<std::string> bad = {"1e3", "2147483648", "-2147483649", "abc", "--1",
                                        "++1", "-+1",        "3*1",         "1;2", "0x10",
                                        "-",   "+",          "12a",         "NaN"};
  for (const std::string& token : bad) {
    SCOPED_TRACE(token);
    EXPECT_THROW(read_int(token), RunError);
    std::int32_t v = 0;
    EXPECT_FALSE(parse_int(token, v));
  }
}

TEST(FreeFormReaderInteger, DecimalPointIsNamedInTheError) {
  // The blank first line is passed over but still counted, hence "linha 2" below.
  const RunError e = error_of([] { read_int("\r\n1.5   ! w\r\n"); });
  EXPECT_EQ(e.file, kPath);
  EXPECT_TRUE(contains(e.what(), "item 6 (w)")) << e.what();
  EXPECT_TRUE(contains(e.what(), "linha 2")) << e.what();
  EXPECT_TRUE(contains(e.what(), "ponto decimal")) << e.what();
}

TEST(FreeFormReaderText, QuotedAndUnquoted) {
  struct Case {
    std::string contents;
    std::string expected;
  };
  // Inside quotes a doubled quote stands for one, so the four in 'a''''b' leave two. The other
  // kind of quote is plain text there, as are commas, slashes, blanks and tabs, each of which ends
  // an unquoted text.
  const std::vector<Case> cases = {
      {"'Ensaio d''agua'   ! Titulo", "Ensaio d'agua"},
      {"\"Ensaio d\"\"agua\"", "Ensaio d\"agua"},
      {"\"it's\"", "it's"},
      {"'motor01.txt'!registro", "motor01.txt"},
      {"   'p01'   ! Caso\r\n", "p01"},
      {"\r\n  \r\n'p01'", "p01"},
      {"'a/b, c'", "a/b, c"},
      {"'  abc  '", "  abc  "},  // blanks are kept
      {"''", ""},
      {"'a''''b'", "a''b"},
      {"'tab\there'", "tab\there"},
      {"'sem fim   \r\n'outra'\r\n", "sem fim   "},  // an unclosed quote ends with its line
      {"Motor KNSB de teste", "Motor"},
      {"abc,def", "abc"},
      {"abc/def", "abc"},
      {"abc\tdef", "abc"},
      {"d''agua", "d''agua"},  // unquoted, quotes are plain characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contents);
    EXPECT_EQ(read_text(c.contents), c.expected);
  }
}

TEST(FreeFormReaderText, CutToTheVariableWidth) {
  // The width cuts quoted, unquoted and unclosed texts alike, without an error. A shorter text is
  // not padded: 49 characters under width 50 stay 49.
  EXPECT_EQ(read_text("'" + std::string(95, 'x') + "'", 90), std::string(90, 'x'));
  EXPECT_EQ(read_text(std::string(60, 'y') + "  ! original", 50), std::string(50, 'y'));
  EXPECT_EQ(read_text("'" + std::string(49, 'z') + "'", 50), std::string(49, 'z'));
  EXPECT_EQ(read_text("'" + std::string(60, 'q'), 50), std::string(50, 'q'));
}

TEST(FreeFormReaderText, UnclosedQuoteNeverTakesTheNextLine) {
  LineSource source(kPath, "'sem fim\r\n'seguinte'\r\n");
  FreeFormReader reader(source);
  std::string a, b;
  reader.read(ReadTarget::text(a, 90, "item 16 (Caso)"));
  reader.read(ReadTarget::text(b, 90, "item 17 (Titulo)"));
  // The first text stops before the CR LF, and the second read finds its own opening quote intact.
  EXPECT_EQ(a, "sem fim");
  EXPECT_EQ(b, "seguinte");
}

TEST(FreeFormReader, SeparatorsAndContinuationLines) {
  struct Case {
    std::string contents;
    double a, b;
  };
  // A slash ends the read wherever it stands: after a value, before the first one, or on a
  // continuation line. What follows it is ignored, so the 3.0 in "0.5/ 3.0" does not reach b.
  const std::vector<Case> cases = {
      {"0.001, 0.5", 0.001, 0.5},
      {"0.001\t0.5", 0.001, 0.5},
      {"0.001 ,  0.5   ! tolerancias", 0.001, 0.5},
      {"0.001,0.5", 0.001, 0.5},
      {"0.001\r\n\r\n   \r\n0.5\r\n", 0.001, 0.5},  // the read goes on over later lines
      {"0.5 /", 0.5, -7},                           // a slash leaves the rest unchanged
      {"0.5/ 3.0", 0.5, -7},
      {"/ 0.5", -7, -7},
      {"0.5\r\n/\r\n3.0", 0.5, -7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contents);
    LineSource source(kPath, c.contents);
    FreeFormReader reader(source);
    double a = -7, b = -7;
    const ReadTarget targets[] = {ReadTarget::real(a, "a"), ReadTarget::real(b, "b")};
    // Both targets must go in one call. Two separate reads would each start on a new line and miss
    // the 0.5 in "0.001, 0.5".
    reader.read(targets);
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
  }
}

TEST(FreeFormReader, EachReadStartsOnTheNextLine) {
  // Each read drops what is left of its last line: the 3, then 'resto', then the 8 behind the
  // slash. The fourth read therefore finds the 4.
  LineSource source(kPath, "1 2 3\r\n'x' 9 2.5 'resto'\r\n/ 8\r\n4\r\n");
  FreeFormReader reader(source);
  // s starts at -1 so that the slash read can be seen to leave it alone.
  std::int32_t a = 0, b = 0, n = 0, s = -1, d = 0;
  std::string t;
  double r = 0;
  const ReadTarget first[] = {ReadTarget::integer(a, "a"), ReadTarget::integer(b, "b")};
  reader.read(first);
  const ReadTarget second[] = {ReadTarget::text(t, 10, "t"), ReadTarget::integer(n, "n"),
                               ReadTarget::real(r, "r")};
  reader.read(second);
  reader.read(ReadTarget::integer(s, "s"));  // ended by the slash: unchanged
  reader.read(ReadTarget::integer(d, "d"));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(t, "x");
  EXPECT_EQ(n, 9);
  EXPECT_EQ(r, 2.5);
  EXPECT_EQ(s, -1);
  EXPECT_EQ(d, 4);
}

TEST(FreeFormReader, CrLfAndLfReadTheSame) {
  // The values are joined into one string so that whole reads can be compared; std::to_string
  // writes six decimals, hence 0.060000.
  auto read_all = [](const std::string& contents) {
    LineSource source(kPath, contents);
    FreeFormReader reader(source);
    std::string name;
    std::int32_t w = 0;
    double M = 0;
    reader.read(ReadTarget::text(name, 50, "item 1 (original)"));
    reader.read(ReadTarget::integer(w, "item 6 (w)"));
    reader.read(ReadTarget::real(M, "item 5 (M)"));
    return name + "|" + std::to_string(w) + "|" + std::to_string(M);
  };
  const std::string lf = read_all("'p01.txt'   ! original\n\n1000\n0.06   ! M\n");
  EXPECT_EQ(lf, "p01.txt|1000|0.060000");
  EXPECT_EQ(read_all("'p01.txt'   ! original\r\n\r\n1000\r\n0.06   ! M\r\n"), lf);
  // Line ends may be mixed within a file, and the last line may lack one.
  EXPECT_EQ(read_all("'p01.txt'   ! original\r\n\n1000\n0.06"), lf);
}

TEST(FreeFormReader, EndOfFileThrowsNamingTheItem) {
  LineSource source(kPath, "0.3\r\n\r\n");
  FreeFormReader reader(source);
  double ti = 0, tf = 0;
  reader.read(ReadTarget::real(ti, "item 2 (ti)"));
  // The blank second line does not count as a value, so the search runs on to the end of the file.
  const RunError e = error_of([&] { reader.read(ReadTarget::real(tf, "item 3 (tf)")); });
  EXPECT_EQ(e.file, kPath);
  EXPECT_TRUE(contains(e.what(), "item 3 (tf)")) << e.what();
  EXPECT_TRUE(contains(e.what(), "fim do arquivo")) << e.what();

  // A read needing two values that finds one.
  LineSource short_source(kPath, "0.001\n");
  FreeFormReader short_reader(short_source);
  double a = 0, b = 0;
  // The first target gets its value; the error must name the one still waiting.
  const ReadTarget targets[] = {ReadTarget::real(a, "a"), ReadTarget::real(b, "item 9 (b)")};
  const RunError f = error_of([&] { short_reader.read(targets); });
  EXPECT_TRUE(contains(f.what(), "item 9 (b)")) << f.what();

  // Running out of input is an error even when nothing but blank lines was there, whereas a slash
  // ends a read quietly.
  EXPECT_THROW(read_real(""), RunError);
  EXPECT_THROW(read_text("  \r\n\t\r\n"), RunError);
}

TEST(FreeFormReader, SkipLine) {
  LineSource source(kPath, "cabecalho\r\n\r\n'b'\r\nc");
  FreeFormReader reader(source);
  EXPECT_TRUE(reader.skip_line());
  EXPECT_TRUE(reader.skip_line());  // a blank line is a line too
  std::string b;
  // The read takes up its whole line, so the next skip_line passes over "c", a last line without a
  // line end. After that the result stays false.
  reader.read(ReadTarget::text(b, 10, "b"));
  EXPECT_EQ(b, "b");
  EXPECT_TRUE(reader.skip_line());
  EXPECT_FALSE(reader.skip_line());
  EXPECT_FALSE(reader.skip_line());
}

TEST(FreeFormReader, MissingFileReadsAsEmpty) {
  const std::string path = ::testing::TempDir() + "nao_existe_3p0/caso.txt";
  // Constructing the source from a path that does not exist does not throw. The error comes with
  // the first read that needs a value and carries this path.
  LineSource source(path);
  EXPECT_TRUE(source.missing());
  FreeFormReader reader(source);
  EXPECT_FALSE(reader.skip_line());
  double v = 0;
  const RunError e = error_of([&] { reader.read(ReadTarget::real(v, "item 2 (ti)")); });
  EXPECT_EQ(e.file, path);
  EXPECT_TRUE(contains(e.what(), "item 2 (ti)")) << e.what();
}

// "+-5" is no integer, like "-+5", "++5" and the real "+-5".
TEST(FreeFormReaderInteger, PlusMinusSignIsRefused) {
  std::int32_t v = 0;
  // Dropping the plus and converting the rest would let this through as -5.
  EXPECT_FALSE(parse_int("+-5", v));
  EXPECT_THROW(read_int("+-5"), RunError);
}

}  // namespace
