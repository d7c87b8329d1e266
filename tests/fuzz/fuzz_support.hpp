#pragma once
// What every fuzz target's checks share: a broken property ends the run with
// its name and the text it was seen on, and messages must be valid UTF-8.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

[[noreturn]] inline void broken(const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "\nINVARIANT BROKEN: %s\n  [%.*s]\n", what, static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

inline void require(bool ok, const char* what, std::string_view detail = {}) {
  if (!ok) broken(what, detail);
}

/// Whether `s` is well-formed UTF-8 (one to four bytes a character).
inline bool valid_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t len = c < 0x80         ? 1
                      : (c >> 5) == 6  ? 2
                      : (c >> 4) == 14 ? 3
                      : (c >> 3) == 30 ? 4
                                       : 0;
    if (len == 0 || i + len > s.size()) return false;
    for (std::size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += len;
  }
  return true;
}

/// Whether a message reads as one line of text on a terminal: UTF-8 with no
/// control character but the tab (a CR taken from an input is shown as \r).
inline bool one_line_of_text(std::string_view s) {
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c < 0x20 && c != '\t') || c == 0x7F) return false;
  }
  return valid_utf8(s);
}

/// The lines of `text` as LineSource splits them: LF ends a line, one CR
/// before it (or at the end of a last line without LF) is dropped.
inline std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
  return lines;
}

/// `text` with every LF made CR LF.
inline std::string with_crlf(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

/// The number of lines of `text` as LineSource counts them: LF ends one, and
/// a last line without LF counts too.
inline std::size_t line_count(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) n += c == '\n';
  return n + (!text.empty() && text.back() != '\n');
}

/// The number N of "linha N" at `at` in `text`, or 0 when there is none there
/// (no digits, a leading 0, or 12 digits or more).
inline std::size_t line_at(std::string_view text, std::size_t at) {
  constexpr std::string_view kLinha = "linha ";
  if (text.substr(at, kLinha.size()) != kLinha) return 0;
  std::size_t i = at + kLinha.size(), n = 0, digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 12) {
    n = n * 10 + static_cast<std::size_t>(text[i] - '0');
    ++i, ++digits;
  }
  if (digits == 0 || digits >= 12 || text[at + kLinha.size()] == '0') return 0;
  return n;
}

/// Whether `a` and `b` hold the very same doubles, bit for bit.
inline bool same_numbers(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

}  // namespace fuzz
