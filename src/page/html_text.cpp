/*
 * Encodes UTF-8 text for three places in a page: HTML, a JSON string and a link's path. Each
 * function walks its input byte by byte into a new string and shares no state with the others. The
 * input is not checked as UTF-8.
 */
#include "page/html_text.hpp"

#include <cstdio>

#include "reports/markup_escape.hpp"

namespace {

bool control(unsigned char c) {
  return (c < 0x20 && c != '\t' && c != '\n') || c == 0x7F;
}

void append_hex4(std::string& out, unsigned value) {
  // Six characters and the terminator fit in 8 bytes, as the values passed have at most four hex
  // digits.
  char text[8];
  std::snprintf(text, sizeof text, "\\u%04x", value);
  out += text;
}

}  // namespace

std::string html_escaped(std::string_view utf8) {
  return markup_escaped(utf8, "&#39;", [](std::string& out, char ch) {
    if (control(static_cast<unsigned char>(ch)))
      out += "\xEF\xBF\xBD";
    else
      out += ch;
  });
}

std::string json_string(std::string_view utf8) {
  std::string out = "\"";
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == '<' || c == '>' || c == '&' || c == 0x7F) {
      append_hex4(out, c);
    } else if (c == 0xE2 && i + 2 < utf8.size() &&
               static_cast<unsigned char>(utf8[i + 1]) == 0x80 &&
               (static_cast<unsigned char>(utf8[i + 2]) == 0xA8 ||
                static_cast<unsigned char>(utf8[i + 2]) == 0xA9)) {
      // The bytes E2 80 A8 give 0x2000 + 0xA8 - 0x80 = 0x2028; the skip of 2 and the loop's own
      // step pass all three.
      append_hex4(out, 0x2000 + static_cast<unsigned char>(utf8[i + 2]) - 0x80);
      i += 2;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
  return out;
}

std::string url_path(std::string_view utf8) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : utf8) {
    // Unsigned, so that 0xC3 indexes kHex with 12 and 3 ("%C3") and not with a negative number.
    const unsigned char c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}
