// Fuzz target: the free-form reader and the number fields of formatted writes.
//
// The input is the contents of one text file. It is read
//  - line by line, checked against a plain split at LF (one CR dropped);
//  - token by token with parse_real / parse_int, each checked against a
//    separate reading of the same grammar (strtod / strtoll for the values);
//  - by three sequences of FreeFormReader reads (texts of width 90 and 50,
//    integers, reals, pairs of reals) that end with a RunError;
// and every real and integer obtained is written under several descriptors,
// each field checked for its width, its asterisks and its value read back.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.hpp"
#include "run/run_error.hpp"
#include "textio/format.hpp"
#include "textio/free_form_reader.hpp"
#include "textio/line_source.hpp"

namespace {

using fuzz::broken;
using fuzz::require;

constexpr const char* kPath = "./entrada/fuzz.txt";

std::string describe(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool same_double(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// ----------------------------------------------------------- the two grammars

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

bool lower_equals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != b[i]) return false;
  }
  return true;
}

// A real: [sign] (digits [. [digits]] | . digits) [(e|E|d|D) [sign] digits],
// or [sign] NaN / Inf / Infinity in any case.
bool reference_real(std::string_view token, double& value) {
  std::string_view body = token;
  bool negative = false;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  if (lower_equals(body, "nan")) {
    value = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  if (lower_equals(body, "inf") || lower_equals(body, "infinity")) {
    value = negative ? -HUGE_VAL : HUGE_VAL;
    return true;
  }
  std::size_t i = 0, digits = 0;
  while (i < body.size() && is_digit(body[i])) ++i, ++digits;
  if (i < body.size() && body[i] == '.') {
    ++i;
    while (i < body.size() && is_digit(body[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  std::string text(token.substr(0, token.size() - body.size()));
  text.append(body.substr(0, i));
  if (i < body.size()) {
    char e = body[i++];
    if (e != 'e' && e != 'E' && e != 'd' && e != 'D') return false;
    text += 'e';
    std::size_t from = i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
    std::size_t exp_digits = 0;
    while (i < body.size() && is_digit(body[i])) ++i, ++exp_digits;
    if (exp_digits == 0 || i != body.size()) return false;
    text.append(body.substr(from));
  }
  value = std::strtod(text.c_str(), nullptr);
  return true;
}

// An integer: [sign] digits, within the 32-bit range.
bool reference_int(std::string_view token, std::int32_t& value) {
  std::size_t i = 0;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  if (i == token.size()) return false;
  for (std::size_t k = i; k < token.size(); ++k)
    if (!is_digit(token[k])) return false;
  // Leading zeros do not change the value; keep strtoll far from overflowing.
  std::size_t first = i;
  while (first + 1 < token.size() && token[first] == '0') ++first;
  if (token.size() - first > 12) return false;
  std::string text(token.substr(0, i));
  text.append(token.substr(first));
  long long v = std::strtoll(text.c_str(), nullptr, 10);
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    return false;
  value = static_cast<std::int32_t>(v);
  return true;
}

// ------------------------------------------------------------- number fields

struct Numbers {
  std::vector<double> reals;
  std::vector<std::int64_t> ints;
};

// One formatted write of one value; returns the line without its end.
std::string one_field(const Format& f, FieldValue v, std::size_t width, const char* name) {
  std::string out;
  f.write(out, std::span<const FieldValue>(&v, 1), "\n");
  require(!out.empty() && out.back() == '\n', name, out);
  out.pop_back();
  require(out.find('\n') == std::string::npos, name, out);
  require(out.size() == width, name, out);
  return out;
}

std::string justified(std::string_view text, std::size_t w) {
  if (text.size() > w) return std::string(w, '*');
  return std::string(w - text.size(), ' ') + std::string(text);
}

std::string nonfinite_field(double v, std::size_t w) {
  if (std::isnan(v)) return justified("NaN", w);
  if (v > 0) return justified(w >= 8 ? "Infinity" : "Inf", w);
  return justified(w >= 9 ? "-Infinity" : "-Inf", w);
}

// Reads a field back: parse_real must take it; the value is read in long
// double, so that neither the range nor the rounding of a double gets in the
// way. An exponent of three digits is written without its letter
// ("1.00+100"), which is put back first.
long double read_back(std::string_view field, const char* name) {
  std::string text(trim_blanks(field));
  if (text.find_first_of("Ee") == std::string::npos) {
    std::size_t sign = text.find_last_of("+-");
    if (sign != std::string::npos && sign > 0) text.insert(sign, 1, 'E');
  }
  double parsed = 0;
  require(parse_real(text, parsed), name, field);
  return std::strtold(text.c_str(), nullptr);
}

// Ew.d with the scale factor 1P, or 0P when `scale1` is false.
void check_exp(const Format& f, double v, std::size_t w, int d, bool scale1, const char* name) {
  std::string field = one_field(f, v, w, name);
  if (!std::isfinite(v)) {
    require(field == nonfinite_field(v, w), name, field);
    return;
  }
  // Every double fits the E fields used here: no asterisks.
  require(field.find('*') == std::string::npos, name, field);
  if (v == 0) require(field.find('-') == std::string::npos, name, field);
  // d + 1 significant digits with 1P, d with 0P.
  const long double rel = 0.5L * std::pow(10.0L, -(scale1 ? d : d - 1));
  const long double err = std::fabs(read_back(field, name) - static_cast<long double>(v));
  require(err <= std::fabs(static_cast<long double>(v)) * rel * (1 + 1e-9L), name,
          field + " <- " + describe(v));
}

void check_fixed(const Format& f, double v, std::size_t w, int d, const char* name) {
  std::string field = one_field(f, v, w, name);
  if (!std::isfinite(v)) {
    require(field == nonfinite_field(v, w), name, field);
    return;
  }
  if (v == 0) require(field.find('-') == std::string::npos, name, field);
  if (field.find('*') != std::string::npos) {
    require(field == std::string(w, '*'), name, field);
    // A sign, w - d - 2 digits, the point and d decimals always fit (the zero
    // before the point is dropped when the field is short of it); with no
    // decimals one digit must stay, so w - 3 digits.
    const int digits = static_cast<int>(w) - d - (d == 0 ? 3 : 2);
    if (digits >= 0) {
      const double fits_below = std::pow(10.0, digits) - 0.5 * std::pow(10.0, -d);
      require(!(std::fabs(v) < fits_below * (1 - 1e-12)), name, field + " <- " + describe(v));
    }
    return;
  }
  // The zero before the point may be left out, but not when it is the only
  // digit: F1.0 of 0.3 is "*", not ".".
  require(field.find_first_of("0123456789") != std::string::npos,
          "F field without a digit (it must be asterisks)", field + " <- " + describe(v));
  // Half a unit of the last decimal, plus what reading the field back into a
  // long double may lose on a large value (64-bit mantissa).
  const long double err = std::fabs(read_back(field, name) - static_cast<long double>(v));
  const long double slack = std::fabs(static_cast<long double>(v)) * 1e-18L;
  require(err <= 0.5L * std::pow(10.0L, -d) * (1 + 1e-9L) + slack, name,
          field + " <- " + describe(v));
}

void check_int_field(const Format& f, std::int64_t v, std::size_t w, const char* name) {
  std::string field = one_field(f, v, w, name);
  require(field == justified(std::to_string(v), w), name, field);
}

void check_free_real(double v) {
  std::string out;
  write_free(out, {v}, "\n");
  require(out.size() == 25 && out.back() == '\n', "write_free real: 24 columns", out);
  out.pop_back();
  if (!std::isfinite(v)) {
    require(out == nonfinite_field(v, 24), "write_free real: not finite", out);
    return;
  }
  require(out.find('*') == std::string::npos, "write_free real: asterisks", out);
  if (out.find('E') == std::string::npos)
    require(out.compare(19, 5, "     ") == 0, "write_free real: fixed form, 5 blanks", out);
  else
    require(out.back() != ' ', "write_free real: exponent form fills 24 columns", out);
  // 15 significant digits.
  const long double err =
      std::fabs(read_back(out, "write_free real: reads back") - static_cast<long double>(v));
  require(err <= std::fabs(static_cast<long double>(v)) * 5e-15L * (1 + 1e-6L),
          "write_free real: 15 digits", out + " <- " + describe(v));
}

void check_free_mixed(std::string_view text, std::int64_t i, double r) {
  std::string out;
  write_free(out, {text, i, r});
  require(out.size() == 1 + text.size() + 12 + 24 + 2, "write_free text, int, real", out);
  require(out.compare(0, 1 + text.size(), " " + std::string(text)) == 0, "write_free text", out);
  require(out.compare(1 + text.size(), 12, justified(std::to_string(i), 12)) == 0,
          "write_free int: 12 columns", out);
  require(out.compare(out.size() - 2, 2, "\r\n") == 0, "write_free: CR LF", out);
}

void write_numbers(const Numbers& nums, std::string_view sample_text, std::uint8_t knob) {
  static const Format kE156 = Format::parse("(1PE15.6)");
  static const Format kE102 = Format::parse("(1PE10.2)");
  static const Format kE2515 = Format::parse("(1PE25.15)");
  static const Format kE124 = Format::parse("(E12.4)");
  static const Format kF127 = Format::parse("(F12.7)");
  static const Format kI5 = Format::parse("(I5)");
  static const Format kListing = Format::parse("(I5,3X,F12.7,1PE15.7)");
  static const Format kRow = Format::parse("(I2,20(1P,E10.2))");

  // A further F, E and I descriptor with a width and decimals taken from the input.
  const int w = 1 + knob % 32;
  const int d = (knob / 32) % 8 < w ? (knob / 32) % 8 : 0;
  const std::string wd = std::to_string(w) + "." + std::to_string(d);
  const Format fixed = Format::parse("(F" + wd + ")");
  const Format exp1 = Format::parse("(1PE" + wd + ")");
  const Format intw = Format::parse("(I" + std::to_string(w) + ")");

  std::size_t n = 0;
  for (double v : nums.reals) {
    if (++n > 64) break;
    check_exp(kE156, v, 15, 6, true, "1PE15.6");
    check_exp(kE102, v, 10, 2, true, "1PE10.2");
    check_exp(kE2515, v, 25, 15, true, "1PE25.15");
    check_exp(kE124, v, 12, 4, false, "E12.4");
    check_fixed(kF127, v, 12, 7, "F12.7");
    check_fixed(fixed, v, static_cast<std::size_t>(w), d, "Fw.d");
    {
      // Any width: the field has it; asterisks fill it or are absent.
      std::string field = one_field(exp1, v, static_cast<std::size_t>(w), "1PEw.d");
      if (field.find('*') != std::string::npos)
        require(field == std::string(static_cast<std::size_t>(w), '*'), "1PEw.d", field);
    }
    check_free_real(v);
    std::string line;
    kListing.write(line, {static_cast<std::int32_t>(n), v, v}, "\n");
    require(line.size() == 36, "(I5,3X,F12.7,1PE15.7)", line);
    line.clear();
    kRow.write(line, {static_cast<std::int32_t>(n), v, -v, v * 0.5, v, v}, "\n");
    require(line.size() == 53, "(I2,20(1P,E10.2)) with 1 + 5 values", line);
  }
  n = 0;
  for (std::int64_t v : nums.ints) {
    if (++n > 64) break;
    check_int_field(kI5, v, 5, "I5");
    check_int_field(intw, v, static_cast<std::size_t>(w), "Iw");
    check_exp(kE156, static_cast<double>(v), 15, 6, true, "1PE15.6 of an integer");
    check_free_mixed(sample_text, v, nums.reals.empty() ? 0.0 : nums.reals.front());
  }
}

// -------------------------------------------------------------- line reading

void check_lines(const std::string& contents, const std::vector<std::string_view>& expected) {
  LineSource source(kPath, contents);
  require(!source.missing() && source.path() == kPath, "LineSource from memory");
  std::string_view line;
  std::size_t k = 0;
  while (source.next(line)) {
    require(k < expected.size(), "LineSource: more lines than LF split", line);
    require(line == expected[k], "LineSource: line differs from LF split", line);
    ++k;
    require(source.line_number() == static_cast<long>(k), "LineSource: line number");
  }
  require(k == expected.size(), "LineSource: fewer lines than LF split");
  require(!source.next(line), "LineSource: a line after the end");
}

void check_tokens(const std::vector<std::string_view>& lines, Numbers& nums) {
  std::size_t count = 0;
  for (std::string_view line : lines) {
    std::size_t i = 0;
    while (i < line.size() && count < 2000) {
      std::size_t start = line.find_first_not_of(" \t,\r/", i);
      if (start == std::string_view::npos) break;
      std::size_t end = line.find_first_of(" \t,\r/", start);
      if (end == std::string_view::npos) end = line.size();
      std::string_view token = line.substr(start, end - start);
      i = end;
      ++count;

      double real = -1.25, ref_real = -1.25;
      bool ok = parse_real(token, real);
      bool ref_ok = reference_real(token, ref_real);
      require(ok == ref_ok,
              ok ? "parse_real accepts a malformed real" : "parse_real refuses a real", token);
      if (ok) {
        require(same_double(real, ref_real), "parse_real: value differs from strtod",
                std::string(token) + " -> " + describe(real) + " / " + describe(ref_real));
        if (nums.reals.size() < 256) nums.reals.push_back(real);
      }

      std::int32_t integer = 77, ref_int = 77;
      ok = parse_int(token, integer);
      ref_ok = reference_int(token, ref_int);
      require(ok == ref_ok,
              ok ? "parse_int accepts a malformed integer" : "parse_int refuses an integer", token);
      if (ok) {
        require(integer == ref_int, "parse_int: value differs from strtoll", token);
        if (nums.ints.size() < 256) nums.ints.push_back(integer);
      }
    }
  }
}

// ------------------------------------------------------------ free-form reads

enum class Read { Text90, Text50, Int, Real, Pair };

// The order of the program's own reads: general data, case file, record.
constexpr Read kProgramOrder[] = {
    Read::Text90, Read::Int,  Read::Real, Read::Real, Read::Real,  // general data
    Read::Text50, Read::Real, Read::Real, Read::Real, Read::Real,  // case file
    Read::Int,    Read::Int,  Read::Int,  Read::Int,  Read::Int,    Read::Real,
    Read::Real,   Read::Int,  Read::Real, Read::Int,  Read::Text90, Read::Text90};

template <typename Choose>
void read_sequence(const std::string& contents, Choose choose, Numbers& nums,
                   std::string& last_text) {
  LineSource source(kPath, contents);
  FreeFormReader reader(source);
  try {
    for (std::size_t n = 0; n < (1u << 20); ++n) {
      const long before = source.line_number();
      switch (choose(n)) {
        case Read::Text90:
        case Read::Text50: {
          const std::size_t width = choose(n) == Read::Text90 ? 90 : 50;
          std::string text = "(unchanged)";
          reader.read(ReadTarget::text(text, width, "texto"));
          require(text.size() <= width, "text longer than its width", text);
          require(text.find('\n') == std::string::npos, "text holds a line end", text);
          last_text = text;
          break;
        }
        case Read::Int: {
          std::int32_t v = 0;
          reader.read(ReadTarget::integer(v, "inteiro"));
          if (nums.ints.size() < 512) nums.ints.push_back(v);
          break;
        }
        case Read::Real: {
          double v = 0;
          reader.read(ReadTarget::real(v, "real"));
          if (nums.reals.size() < 512) nums.reals.push_back(v);
          break;
        }
        case Read::Pair: {
          double t = 0, f = 0;
          const ReadTarget pair[] = {ReadTarget::real(t, "tempo"), ReadTarget::real(f, "empuxo")};
          reader.read(pair);
          if (nums.reals.size() < 512) nums.reals.push_back(f);
          break;
        }
      }
      // Every read takes at least one line of its own.
      require(source.line_number() > before, "a read took no line");
    }
    broken("reads never reached the end of the file", {});
  } catch (const RunError& e) {
    require(e.file == kPath, "RunError names another file", e.file);
    require(std::string_view(e.what()).size() > 0, "RunError without a message");
    require(fuzz::one_line_of_text(e.what()), "a message that is not one line of UTF-8 text",
            e.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string contents(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> lines = fuzz::lines_of(contents);
  check_lines(contents, lines);

  Numbers nums;
  check_tokens(lines, nums);

  std::string last_text;
  read_sequence(
      contents,
      [](std::size_t n) {
        constexpr std::size_t k = sizeof kProgramOrder / sizeof kProgramOrder[0];
        return n < k ? kProgramOrder[n] : Read::Pair;
      },
      nums, last_text);
  read_sequence(
      contents, [](std::size_t) { return Read::Pair; }, nums, last_text);
  if (size > 0)
    read_sequence(
        contents, [&](std::size_t n) { return static_cast<Read>(data[n % size] % 5); }, nums,
        last_text);

  // Raw bytes of the input as doubles and integers: values no text gives.
  for (std::size_t k = 0; k + 8 <= size && k < 64; k += 8) {
    double r;
    std::int64_t i;
    std::memcpy(&r, data + k, 8);
    std::memcpy(&i, data + k, 8);
    nums.reals.push_back(r);
    nums.ints.push_back(i);
  }
  write_numbers(nums, last_text, size > 0 ? data[0] : 0);
  return 0;
}
