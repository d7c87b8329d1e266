// UTF-8 literals to Windows-1252 and back.
#include "textio/cp1252.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Cp1252, FromUtf8) {
  struct Case {
    std::string utf8;
    std::string cp1252;
  };
  const std::vector<Case> cases = {
      {"Título", "T\xEDtulo"},
      {"ATÉ UM DIÂMETRO FIXO", "AT\xC9 UM DI\xC2METRO FIXO"},
      {"freqüência", "freq\xFC\xEAncia"},
      {"ação", "a\xE7\xE3o"},
      {"€ – — “x” ‰ Ÿ", "\x80 \x96 \x97 \x93x\x94 \x89 \x9F"},
      {"\xC2\xA0\xC3\xBF", "\xA0\xFF"},
      {"✓ 😀 Ω", "? ? ?"},  // no Windows-1252 form
      {"\xC2\x81", "?"},   // U+0081: a byte Windows-1252 leaves unused
      {"ab\xC3", "ab?"},   // a sequence cut short
      {"plain ASCII\t\r\n", "plain ASCII\t\r\n"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(to_cp1252(c.utf8), c.cp1252);
  }
}

TEST(Cp1252, EveryDefinedByteSurvivesTheRoundTrip) {
  for (int b = 1; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const bool unused = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
    SCOPED_TRACE(b);
    const std::string utf8 = cp1252_to_utf8(byte);
    EXPECT_EQ(to_cp1252(utf8), unused ? "?" : byte);
  }
  EXPECT_EQ(cp1252_to_utf8("Ensaio d'\xE1gua \x80"), "Ensaio d'água €");
}

// Text from an input file in a message: UTF-8, a CR left inside a line as \r,
// the other control characters but the tab as '?'.
TEST(Cp1252, MessageText) {
  struct Case {
    std::string cp1252, shown;
  };
  const std::vector<Case> cases = {
      {"motor\r.txt", "motor\\r.txt"},
      {"1\r", "1\\r"},
      {"\r\r", "\\r\\r"},
      {"a\\rb", "a\\rb"},  // a backslash and an r as written
      {"a\xE7\xE3o \x80\r", "ação €\\r"},
      {"a\tb", "a\tb"},
      {"a\x1B[2Jb", "a?[2Jb"},  // a terminal's escape sequence reaches it as text
      {std::string("a\0b\x7F", 4), "a?b?"},
      {"\x81", "?"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(message_text(c.cp1252), c.shown);
  }
}

}  // namespace

namespace {

TEST(Cp1252, WindowsTextAndCrLfLines) {
  EXPECT_EQ(crlf_lines("a\nb\n"), "a\r\nb\r\n");
  EXPECT_EQ(crlf_lines("sem fim"), "sem fim");
  EXPECT_EQ(crlf_lines("\n\n"), "\r\n\r\n");
  EXPECT_EQ(crlf_lines(""), "");
  EXPECT_EQ(windows_text("Título\nção\n"), "T\xEDtulo\r\n\xE7\xE3o\r\n");
}

TEST(Cp1252ToAscii, AccentsLoseTheirMarksAndOtherBytesBecomeUnderscores) {
  struct Case {
    std::string cp1252, ascii;
  };
  const std::vector<Case> cases = {
      {"Ensaio est\xE1tico n\xBA 3\t(S\xE3o Jos\xE9)", "Ensaio estatico no 3_(Sao Jose)"},
      {"\xC1\xC0\xC2\xC3\xC4\xC7\xC9\xCA\xCD\xD3\xD4\xD5\xDA\xDC\xD1", "AAAAACEEIOOOUUN"},
      {"\xE1\xE0\xE2\xE3\xE4\xE7\xE9\xEA\xED\xF3\xF4\xF5\xFA\xFC\xF1\xFD\xFF", "aaaaaceeiooouunyy"},
      {"\xDF\xC6\xE6\x8C\x9C", "ssAEaeOEoe"},
      {"\x93"
       "a\x94 \x91"
       "b\x92 c\x96"
       "d\x97"
       "e\x85",
       "\"a\" 'b' c-d-e..."},
      {"\x80\xA0x", "EUR x"},
      {std::string("a\x01\x7F\x81\xA4z", 6), "a____z"},
      {"plain ASCII ~!@#", "plain ASCII ~!@#"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp1252_to_ascii(c.cp1252), c.ascii) << c.ascii;
  }
  // Whatever the byte, the result is printable ASCII.
  std::string every;
  for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
  for (char ch : cp1252_to_ascii(every)) EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << int(ch);
}

}  // namespace
