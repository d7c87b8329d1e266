/*
 * Escapes in one pass: the replacements go to a separate string and are not read again, so the
 * ampersands they bring stay as they are, while one in the input is always replaced.
 */
#include "reports/markup_escape.hpp"

std::string markup_escaped(std::string_view text, const char* apostrophe,
                           void (*other)(std::string& out, char ch)) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += apostrophe;
        break;
      default:
        other(out, ch);
    }
  }
  return out;
}
