/*
 * Converts text between UTF-8, Windows-1252 and printable ASCII, and prepares it for files and
 * messages. One table, kHigh, serves both directions for bytes 0x80 to 0x9F: it is searched by
 * code point on the way to Windows-1252 and indexed by byte on the way back. windows_text chains
 * the conversion and the line ends, and message_text sends single bytes through cp1252_to_utf8.
 * The functions keep no state between calls.
 */
#include "textio/cp1252.hpp"

#include <array>
#include <cstdint>

namespace {
// Code points of bytes 0x80..0x9F in Windows-1252 (0 where the byte is unused).
constexpr std::array<std::uint16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Below 0x80 and from 0xA0 to 0xFF the code point and the byte are the same number, so only the
// other characters need the table. The euro sign, 0x20AC, stands at index 0 and gives byte 0x80.
char byte_of(std::uint32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == cp && cp != 0) return static_cast<char>(0x80 + i);
  return '?';
}

// Three bytes are enough here, as the largest code point that reaches this function is 0x2122. The
// euro sign, 0x20AC, becomes E2 82 AC.
void append_utf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}
}  // namespace

std::string to_cp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    auto c = static_cast<unsigned char>(utf8[i]);
    std::uint32_t cp = c;
    std::size_t len = 1;
    if (c >= 0xF0) {
      len = 4;
      cp = c & 0x07;
    } else if (c >= 0xE0) {
      len = 3;
      cp = c & 0x0F;
    } else if (c >= 0xC0) {
      len = 2;
      cp = c & 0x1F;
    }
    if (len > 1) {
      // A sequence cut off by the end of the text gives one '?' and ends the conversion, so the
      // loop below never reads past the end.
      if (i + len > utf8.size()) {
        out += '?';
        break;
      }
      for (std::size_t k = 1; k < len; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    // For "í" (C3 AD) the lead byte leaves 3, and (3 << 6) | 0x2D is 0xED, which byte_of returns
    // unchanged.
    out += byte_of(cp);
    i += len;
  }
  return out;
}

std::string cp1252_to_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    std::uint32_t cp = c;
    // A byte with no character in the table becomes '?', not code point 0.
    if (c >= 0x80 && c < 0xA0) cp = kHigh[c - 0x80] ? kHigh[c - 0x80] : '?';
    append_utf8(out, cp);
  }
  return out;
}

std::string windows_text(std::string_view utf8) {
  return crlf_lines(to_cp1252(utf8));
}

std::string crlf_lines(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string message_text(std::string_view cp1252_text) {
  std::string out;
  out.reserve(cp1252_text.size());
  // In Windows-1252 each byte is a whole character, so the text can be converted one byte at a
  // time. A line feed counts as a control character and becomes '?'.
  for (std::size_t i = 0; i < cp1252_text.size(); ++i) {
    const auto c = static_cast<unsigned char>(cp1252_text[i]);
    if (c == '\r')
      out += "\\r";
    else if ((c < 0x20 && c != '\t') || c == 0x7F)
      out += '?';
    else
      out += cp1252_to_utf8(cp1252_text.substr(i, 1));
  }
  return out;
}

std::string cp1252_to_ascii(std::string_view text) {
  // Plain forms of bytes 0x80..0xFF; an empty entry becomes '_'.
  static const char* const kPlain[128] = {
      // 0x80
      "EUR", "", ",", "f", "\"", "...", "+", "+", "^", "%o", "S", "<", "OE", "", "Z", "",
      // 0x90
      "", "'", "'", "\"", "\"", "*", "-", "-", "~", "TM", "s", ">", "oe", "", "z", "Y",
      // 0xA0
      " ", "!", "c", "L", "", "Y", "|", "S", "\"", "(C)", "a", "\"", "-", "-", "(R)", "-",
      // 0xB0
      "o", "+-", "2", "3", "'", "u", "P", ".", ",", "1", "o", "\"", "1/4", "1/2", "3/4", "?",
      // 0xC0
      "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
      // 0xD0
      "D", "N", "O", "O", "O", "O", "O", "x", "O", "U", "U", "U", "U", "Y", "TH", "ss",
      // 0xE0
      "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
      // 0xF0
      "d", "n", "o", "o", "o", "o", "o", "/", "o", "u", "u", "u", "u", "y", "th", "y"};
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c < 0x7F) {
      out += ch;
    } else if (c >= 0x80 && *kPlain[c - 0x80] != '\0') {
      out += kPlain[c - 0x80];
    } else {
      // Control characters and 0x7F also end here, since the table starts at 0x80.
      out += '_';
    }
  }
  return out;
}
