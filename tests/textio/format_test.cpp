// Formatted records (Format) and free-form lines (write_free).
#include "textio/format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Compares the text that Format and write_free append with exact expected strings. This helper
// parses a format and writes one value list to an empty string with "\n" as line end, so the table
// cases run through it. Tests that depend on earlier buffer contents, the default line end or
// repeated writes call Format::write directly. The last test passes the same kind of value list to
// write_free, which takes no format.
std::string write(const std::string& format, const std::vector<FieldValue>& values) {
  std::string out;
  Format::parse(format).write(out, values, "\n");
  return out;
}

TEST(Format, WritesRecords) {
  struct Case {
    std::string format;
    std::vector<FieldValue> values;
    std::string expected;  // lines ended by "\n"
  };
  const std::string hyphens(75, '-');
  // In the asterisk case 150 needs three columns under I2 and 10000.0000000 needs thirteen under
  // F12.7, so both fields fill up and give 2 + 12 = 14 asterisks.
  const std::vector<Case> cases = {
      // Positioning.
      {"('#',T4,'Caso   = ',A)", {"p01"}, "#  Caso   = p01\n"},
      {"(1X,'a',3X,'b')", {}, " a   b\n"},
      {"('a',3X)", {}, "a\n"},                // a move alone writes nothing
      {"('abcdef',T2,'X')", {}, "aXcdef\n"},  // T to the left overwrites
      {"('a',5X,T3,'b')", {}, "a b\n"},
      {"(T2,A,T5,A,T15,A)", {"j", "It", "Dif(%)"}, " j  It        Dif(%)\n"},
      // Line ends.
      {"(/,/,'x')", {}, "\n\nx\n"},
      {"(2/,'x')", {}, "\n\nx\n"},
      {"(2/,75('-'),2/,1PE15.6,A)", {1.5, " g"}, "\n\n" + hyphens + "\n\n   1.500000E+00 g\n"},
      {"(2('a',/))", {}, "a\na\n\n"},
      // Values running out: output stops at the next descriptor needing one.
      {"(I2,20(1P,E10.2))", {1, 62.3, 1.0}, " 1  6.23E+01  1.00E+00\n"},
      {"(A,10(1P,E13.5))",
       {"Valores numericos", 3.45207e-2, 12.0},
       "Valores numericos  3.45207E-02  1.20000E+01\n"},
      {"(I2,' x ',I2)", {1}, " 1 x \n"},
      {"(3I3)", {1, 2}, "  1  2\n"},
      {"(I5)", {}, "\n"},
      // Values left when the format ends: it starts again on a new line.
      {"(I3)", {1, 2, 3}, "  1\n  2\n  3\n"},
      // Scale factor: persists for the rest of the write, reversion included.
      {"(2(1P,E10.2),E10.3)", {1.0, 2.0, 3.0}, "  1.00E+00  2.00E+00 3.000E+00\n"},
      {"(1P,E10.2,0P,E10.3)", {12.5, 12.5}, "  1.25E+01 0.125E+02\n"},
      {"(E10.3,1P,E10.2)",
       {12.5, 12.5, 12.5, 12.5},
       " 0.125E+02  1.25E+01\n 1.250E+01  1.25E+01\n"},
      // Formats of the reports.
      {"(I5,3X,F12.7,1PE15.7)", {12, 0.5, 1234.5}, "   12      0.5000000  1.2345000E+03\n"},
      {"(F12.7,50(1P,E15.6))", {0.3, 1.0, -2.0}, "   0.3000000   1.000000E+00  -2.000000E+00\n"},
      {"(1PE25.15)", {0.1}, "    1.000000000000000E-01\n"},
      // Fields that do not fit, values that are not finite.
      {"(I2,F12.7)", {150, 10000.0}, "**************\n"},
      {"(E10.2,1PE10.2)",
       {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()},
       "       NaN -Infinity\n"},
      // Doubled apostrophes, lower case, an integer under a real field.
      {"('set title ''',A,''' ')", {"x"}, "set title 'x' \n"},
      {"('''')", {}, "'\n"},
      {"(i3,f6.2,1pe10.2)", {5, 2.5, 2.5}, "  5  2.50  2.50E+00\n"},
      {"(F6.2)", {3}, "  3.00\n"},
      {" ( I3 , 2X , A ) ", {7, "z"}, "  7  z\n"},
  };
  for (const Case& c : cases) {
    // The cases share one EXPECT_EQ, so the trace tells which format failed.
    SCOPED_TRACE(c.format);
    EXPECT_EQ(write(c.format, c.values), c.expected);
  }
}

TEST(Format, LiteralsComeOutInWindows1252AndTextValuesUnchanged) {
  // The literal's two-byte UTF-8 í becomes the single byte ED, while the value's lone E9 passes
  // through as it is. A C++ hex escape takes in every hex digit after it, so the character
  // following one here must not be such a digit.
  EXPECT_EQ(write("('Título = ',A)", {"\xE9"}), "T\xEDtulo = \xE9\n");
  // The en dash has a Windows-1252 code, 96; the check mark has none and turns into a question
  // mark.
  EXPECT_EQ(write("('ação – ✓')", {}), "a\xE7\xE3o \x96 ?\n");
}

TEST(Format, AppendsCrLfLinesByDefault) {
  const Format f = Format::parse("(/,'x',I3)");
  std::string out = "before\r\n";
  // Without a third argument, both the slash and the end of the record write CR LF, after what the
  // string already held.
  f.write(out, {5});
  EXPECT_EQ(out, "before\r\n\r\nx  5\r\n");
}

TEST(Format, EveryWriteStartsWithoutScaleFactor) {
  const Format f = Format::parse("(E10.3,1P,E10.2)");
  std::string out;
  f.write(out, {12.5, 12.5}, "\n");
  // Had the 1P of the first write stayed in f, this line would begin with 1.250E+01.
  f.write(out, {12.5, 12.5}, "\n");
  EXPECT_EQ(out, " 0.125E+02  1.25E+01\n 0.125E+02  1.25E+01\n");
}

TEST(Format, RefusesMalformedTexts) {
  // Blanks around a format are accepted, but other text after the closing parenthesis is not.
  // Parsing alone must throw, before values are supplied.
  const std::vector<std::string> bad = {"I5",     "(I5",    "(I5))",   "(I5) x", "(Q5)",
                                        "(F12)",  "(E10.)", "('abc)",  "(T)",    "(5)",
                                        "(2(I3)", "(I)",    "(F12.7,", "(3P)x"};
  for (const std::string& text : bad) {
    SCOPED_TRACE(text);
    EXPECT_THROW(Format::parse(text), std::invalid_argument);
  }
}

TEST(WriteFree, TextsIntegersAndReals) {
  struct Case {
    std::vector<FieldValue> values;
    std::string expected;
  };
  // A text gets one blank in front, an integer 12 columns and a real 24, so "Iteracao" and 3 give
  // 1 + 8 + 12 characters. An empty list still ends its line.
  const std::vector<Case> cases = {
      {{"Leu os dados principais"}, " Leu os dados principais"},
      {{404, 58}, "         404          58"},
      {{1.0}, "   1.00000000000000     "},
      {{0.001, 0.5}, "  1.000000000000000E-003  0.500000000000000     "},
      {{0.0, -2.5}, "  0.000000000000000E+000  -2.50000000000000     "},
      {{"Iteracao", 3}, " Iteracao           3"},
      {{std::numeric_limits<double>::quiet_NaN()}, std::string(21, ' ') + "NaN"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    std::string out;
    write_free(out, c.values, "\n");
    EXPECT_EQ(out, c.expected + "\n");
  }
  std::string out = "x";
  write_free(out, {"a"});
  EXPECT_EQ(out, "x a\r\n");
}

}  // namespace
