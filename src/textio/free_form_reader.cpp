/*
 * Fills typed variables from loosely laid out input lines. The reader walks its targets in order,
 * pulls a new line whenever the current one is used up, and cuts each number or unquoted text as a
 * view into that line, which is parsed and stored before the next line is fetched. The number
 * parsers accept a token only when the whole of it fits, so trailing characters are refused.
 * Values are stored as they are read: when a later item throws, the earlier targets already hold
 * their new values.
 */
#include "textio/free_form_reader.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "run/run_error.hpp"
#include "textio/cp1252.hpp"

namespace {

bool is_separator(char c) {
  return c == ' ' || c == '\t' || c == ',' || c == '\r';
}

// Only `a` is lowered, so `b` has to be passed in lower case.
bool equals_nocase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return true;
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// A token as the message shows it (see message_text).
std::string quoted(std::string_view token) {
  std::string s = "\"";
  // The cut counts bytes of the raw token: 60 are shown whole, 61 become the first 60 and "...".
  s += message_text(token.substr(0, 60));
  if (token.size() > 60) s += "...";
  s += '"';
  return s;
}

}  // namespace

bool parse_real(std::string_view token, double& value) {
  bool negative = false;
  std::string_view body = token;
  // The sign comes off first because from_chars takes no leading '+'. A second sign, as in "+-5",
  // then fails below for want of a digit.
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  if (equals_nocase(body, "nan")) {
    value = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  if (equals_nocase(body, "inf") || equals_nocase(body, "infinity")) {
    value = negative ? -std::numeric_limits<double>::infinity()
                     : std::numeric_limits<double>::infinity();
    return true;
  }
  // digits [. digits] | . digits, then an optional exponent with its letter.
  std::size_t i = 0, n = body.size();
  std::size_t int_digits = 0, frac_digits = 0;
  while (i < n && is_digit(body[i])) ++i, ++int_digits;
  if (i < n && body[i] == '.') {
    ++i;
    while (i < n && is_digit(body[i])) ++i, ++frac_digits;
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, "." does not.
  if (int_digits + frac_digits == 0) return false;
  std::size_t mantissa_end = i;
  if (i < n) {
    char e = body[i];
    if (e != 'e' && e != 'E' && e != 'd' && e != 'D') return false;
    ++i;
    if (i < n && (body[i] == '+' || body[i] == '-')) ++i;
    std::size_t exp_digits = 0;
    while (i < n && is_digit(body[i])) ++i, ++exp_digits;
    if (exp_digits == 0 || i != n) return false;
  }
  char buf[512];
  if (body.size() >= sizeof buf) {
    std::string copy(body);
    for (char& c : copy)
      if (c == 'd' || c == 'D') c = 'e';
    value = std::strtod(copy.c_str(), nullptr);
  } else {
    // from_chars does not know 'd' as an exponent letter, so "6.0D-02" is converted as "6.0e-02".
    for (std::size_t k = 0; k < body.size(); ++k)
      buf[k] = (k >= mantissa_end && (body[k] == 'd' || body[k] == 'D')) ? 'e' : body[k];
    buf[body.size()] = 0;
    auto res = std::from_chars(buf, buf + body.size(), value);
    // Out of range: a huge exponent gives Infinity, a tiny one 0.
    if (res.ec == std::errc::result_out_of_range) value = std::strtod(buf, nullptr);
  }
  // Applied last so that it also reaches the out-of-range results: "-1e400" becomes -Infinity.
  if (negative) value = -value;
  return true;
}

bool parse_int(std::string_view token, std::int32_t& value) {
  std::string_view body = token;
  if (!body.empty() && body[0] == '+') {
    body.remove_prefix(1);
    // Without this test "+-3" would be read as -3, since from_chars accepts the minus.
    if (!body.empty() && body[0] == '-') return false;
  }
  if (body.empty() || body[0] == '+' || (body[0] == '-' && body.size() > 1 && body[1] == '+'))
    return false;
  auto res = std::from_chars(body.data(), body.data() + body.size(), value);
  // Both tests are needed: "3000000000" fails on range, while "12x" converts to 12 but stops
  // before the end. In that second case `value` has already been overwritten, so it means nothing
  // after a false return.
  return res.ec == std::errc() && res.ptr == body.data() + body.size();
}

bool FreeFormReader::skip_line() {
  std::string_view line;
  return source_.next(line);
}

void FreeFormReader::read(std::span<const ReadTarget> targets) {
  // Counts the filled targets across lines; with no targets at all, no line is consumed.
  std::size_t t = 0;
  std::string_view line;
  auto fail = [&](const ReadTarget& target, const std::string& why) {
    throw RunError(source_.path(), "linha " + std::to_string(source_.line_number()) + ", " +
                                       std::string(target.what) + ": " + why);
  };
  while (t < targets.size()) {
    if (!source_.next(line)) {
      std::string why = source_.missing() ? "o arquivo não existe" : "fim do arquivo";
      // Thrown directly rather than through `fail`, since line_number() is here the last line
      // read, not a line at fault; it is 0 when nothing was read.
      throw RunError(source_.path(),
                     why + " antes de " + std::string(targets[t].what) +
                         (source_.line_number() > 0
                              ? " (depois da linha " + std::to_string(source_.line_number()) + ")"
                              : ""));
    }
    std::size_t i = 0, n = line.size();
    while (t < targets.size()) {
      while (i < n && is_separator(line[i])) ++i;
      if (i >= n) break;  // the line ran out: go on with the next one
      // Also reached when the slash ended the previous token: with two targets, "7/" fills the
      // first and returns here.
      if (line[i] == '/') return;
      const ReadTarget& target = targets[t];
      if (target.kind == ReadTarget::Kind::Text && (line[i] == '\'' || line[i] == '"')) {
        char quote = line[i++];
        std::string text;
        while (i < n) {
          if (line[i] == quote) {
            if (i + 1 < n && line[i + 1] == quote) {
              text += quote;
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          text += line[i++];
        }
        // Whatever follows the closing quote up to the next separator is ignored.
        while (i < n && !is_separator(line[i]) && line[i] != '/') ++i;
        // The width counts bytes and applies after doubled quotes have been collapsed.
        if (text.size() > target.width) text.resize(target.width);
        *static_cast<std::string*>(target.place) = std::move(text);
        ++t;
        continue;
      }
      std::size_t start = i;
      while (i < n && !is_separator(line[i]) && line[i] != '/') ++i;
      // Never empty, since the character at `start` is neither a separator nor a slash.
      std::string_view token = line.substr(start, i - start);
      switch (target.kind) {
        case ReadTarget::Kind::Text: {
          std::string text(token.substr(0, target.width));
          *static_cast<std::string*>(target.place) = std::move(text);
          break;
        }
        case ReadTarget::Kind::Int:
          if (!parse_int(token, *static_cast<std::int32_t*>(target.place))) {
            std::string why = "valor inteiro inválido " + quoted(token);
            if (token.find_first_of(".eEdD") != std::string_view::npos)
              why += " (um inteiro não leva ponto decimal nem expoente)";
            fail(target, why);
          }
          break;
        case ReadTarget::Kind::Real:
          if (!parse_real(token, *static_cast<double*>(target.place)))
            fail(target, "valor real inválido " + quoted(token));
          break;
      }
      ++t;
    }
  }
}
