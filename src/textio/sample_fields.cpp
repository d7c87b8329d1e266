/*
 * Cuts a line of samples into fields and turns a field into a number. The separator is passed in
 * by the caller; the strict splitter stops at the first fault and names it, whereas the lenient
 * one reports nothing and keeps an empty piece between two marks as an empty field. Both clear
 * `fields` and fill it with views into the line, so the line's text must outlive them.
 * parse_decimal takes one field and the decimal mark, and has its own set of faults.
 */
#include "textio/sample_fields.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool blank(char c) {
  return c == ' ' || c == '\t';
}

bool digit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view f, bool tabs) {
  auto is_blank = [tabs](char c) { return c == ' ' || (tabs && c == '\t'); };
  while (!f.empty() && is_blank(f.front())) f.remove_prefix(1);
  while (!f.empty() && is_blank(f.back())) f.remove_suffix(1);
  return f;
}

// Appends without clearing, which split_lenient relies on to gather several comma pieces into one
// list.
void split_blanks(std::string_view line, std::vector<std::string_view>& fields) {
  std::size_t i = 0, n = line.size();
  for (;;) {
    while (i < n && blank(line[i])) ++i;
    if (i == n) return;
    const std::size_t start = i;
    while (i < n && !blank(line[i])) ++i;
    fields.push_back(line.substr(start, i - start));
  }
}

}  // namespace

// One semicolon anywhere in the line decides it; Tab and Blanks are never returned.
FieldSeparator separator_of_first_sample(std::string_view line) {
  return line.find(';') != std::string_view::npos ? FieldSeparator::Semicolon
                                                  : FieldSeparator::Plain;
}

// Looks at the start only: "-,5" and "3abc" pass, "nan" does not.
bool starts_with_number(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && blank(line[i])) ++i;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) ++i;
  if (i < line.size() && (line[i] == '.' || line[i] == ',')) ++i;
  return i < line.size() && digit(line[i]);
}

bool is_blank_line(std::string_view line) {
  for (char c : line)
    if (!blank(c)) return false;
  return true;
}

// Any separator other than Semicolon is handled as Plain, where a comma, blanks, or a comma with
// blanks around it divide the fields. On a fault `fields` keeps those found before it; a blank
// line gives None with no fields.
SplitFault split_strict(std::string_view line, FieldSeparator separator, std::size_t max_fields,
                        std::vector<std::string_view>& fields) {
  fields.clear();
  const bool semicolon = separator == FieldSeparator::Semicolon;
  std::size_t i = 0, n = line.size();
  auto skip_blanks = [&] {
    while (i < n && blank(line[i])) ++i;
  };
  skip_blanks();
  while (i < n) {
    const std::size_t start = i;
    // With semicolons a comma stays inside the field, so "1,5;2" gives "1,5" and "2".
    if (semicolon) {
      while (i < n && line[i] != ';' && !blank(line[i])) ++i;
    } else {
      while (i < n && line[i] != ',' && line[i] != ';' && !blank(line[i])) ++i;
    }
    const std::string_view field = line.substr(start, i - start);
    // A separator stands where a field should start, as in ",1" or "1,,2".
    if (field.empty()) return SplitFault::EmptyField;
    if (fields.size() == max_fields) return SplitFault::TooMany;
    fields.push_back(field);
    skip_blanks();
    if (i == n) break;
    const char sep = semicolon ? ';' : ',';
    if (line[i] == sep) {
      ++i;
      skip_blanks();
      if (i == n) return SplitFault::NothingAfterSeparator;
    } else if (line[i] == ';' || line[i] == ',') {
      return SplitFault::OtherSeparator;
    } else if (semicolon) {
      // Semicolon fields must be divided by the semicolon itself, so "1 2;3" ends here; in Plain
      // form a blank alone is enough and the loop goes on.
      return SplitFault::BlankInside;
    }
  }
  return SplitFault::None;
}

void split_lenient(std::string_view line, FieldSeparator separator,
                   std::vector<std::string_view>& fields) {
  fields.clear();
  if (separator == FieldSeparator::Blanks) return split_blanks(line, fields);
  const char sep = separator == FieldSeparator::Semicolon ? ';'
                   : separator == FieldSeparator::Tab     ? '\t'
                                                          : ',';
  const bool tabs = separator != FieldSeparator::Tab;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = line.find(sep, start);
    const std::string_view piece =
        trimmed(line.substr(start, end == std::string_view::npos ? line.npos : end - start), tabs);
    // Blanks divide too in Plain form, but an empty piece is still kept: "1 2,,3" gives "1", "2",
    // "" and "3".
    if (separator == FieldSeparator::Plain && !piece.empty())
      split_blanks(piece, fields);
    else
      fields.push_back(piece);
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

NumberFault parse_decimal(std::string_view field, char mark, double& value) {
  // `mark_at` equal to `n` means that no decimal mark was found.
  std::size_t i = 0, n = field.size(), digits = 0, mark_at = n;
  if (i < n && (field[i] == '+' || field[i] == '-')) ++i;
  while (i < n && digit(field[i])) ++i, ++digits;
  if (i < n && field[i] == mark) {
    mark_at = i;
    ++i;
    while (i < n && digit(field[i])) ++i, ++digits;
  }
  bool ok = digits > 0;
  if (ok && i < n && (field[i] == 'e' || field[i] == 'E')) {
    ++i;
    if (i < n && (field[i] == '+' || field[i] == '-')) ++i;
    std::size_t exp_digits = 0;
    while (i < n && digit(field[i])) ++i, ++exp_digits;
    ok = exp_digits > 0;
  }
  ok = ok && i == n;
  if (!ok) {
    std::string lower;
    for (char c : field) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    const std::string_view bare = std::string_view(lower).substr(
        !lower.empty() && (lower[0] == '+' || lower[0] == '-') ? 1 : 0);
    if (bare == "nan" || bare == "inf" || bare == "infinity") return NumberFault::Word;
    return NumberFault::Malformed;
  }
  // The text from_chars reads: a decimal comma made a point (in a copy).
  char copy[64];
  std::string long_copy;
  const char* b = field.data();
  if (mark != '.' && mark_at < n) {
    char* to = copy;
    if (n >= sizeof copy) {
      long_copy.assign(field);
      to = long_copy.data();
    } else {
      field.copy(copy, n);
      copy[n] = 0;
    }
    to[mark_at] = '.';
    b = to;
  }
  const char* end = b + n;
  // from_chars takes a leading '-' but not a '+'. Reading `*b` needs a non-empty field, which the
  // digit count above has ensured.
  const char* from = *b == '+' ? b + 1 : b;
  const auto res = std::from_chars(from, end, value);
  // Out of range: a tiny number reads as 0 (or the nearest subnormal), as the
  // other input files read it; a huge one is refused.
  if (res.ec == std::errc::result_out_of_range)
    value = std::strtod(std::string(b, n).c_str(), nullptr);
  else if (res.ec != std::errc() || res.ptr != end)
    return NumberFault::Malformed;
  // After the strtod fallback "1e400" is Infinity and gives TooLarge, with `value` already
  // overwritten, while "1e-400" is 0 and passes.
  return std::isfinite(value) ? NumberFault::None : NumberFault::TooLarge;
}
