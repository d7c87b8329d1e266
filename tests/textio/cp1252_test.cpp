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

}  // namespace
