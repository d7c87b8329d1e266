#include "inputs/options_file.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

#include "inputs/option_rules.hpp"
#include "output/warnings.hpp"
#include "platform/platform.hpp"
#include "run/run_error.hpp"
#include "textio/cp1252.hpp"

namespace {

/// One "chave = valor" line as written: the value's characters (apostrophes
/// undone) and whether it was between apostrophes.
struct Entry {
  std::string key, value;
  bool quoted = false;
};

// The one table of keys: every feature's group, in the order the README lists them.
const OptionGroup* const kGroups[] = {
    &kMotorOptions,
    &kPressureOptions,
    &kSummaryOptions,
    // The record import.
    &kRecordImportOptions,
    // The propellant's burn rate.
    &kBurnRateOptions,
    // A propellant of one's own.
    &kPropellantOptions,
    // openMotor's motor files.
    &kRicOptions,
    // Measurement uncertainty.
    &kUncertaintyOptions,
    // The report as one web page.
    &kPageOptions,
};

constexpr std::size_t kMaxText = 90;

// A value as the message shows it: between apostrophes, in UTF-8.
std::string shown(std::string_view cp1252_text) {
  std::string out(1, '\'');
  out += message_text(cp1252_text);
  out += '\'';
  return out;
}

bool blank(char c) {
  return c == ' ' || c == '\t';
}

bool key_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Levenshtein distance, to suggest the key meant by a mistyped one.
std::size_t distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diag = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diag = up;
    }
  }
  return row[b.size()];
}

class Parser {
 public:
  explicit Parser(LineSource& source) : source_(source) {}

  [[noreturn]] void fail(const std::string& why) const {
    throw RunError(source_.path(), "linha " + std::to_string(source_.line_number()) + ": " + why);
  }

  /// Splits one line; false for a blank or comment line.
  bool split(std::string_view line, Entry& e) const {
    std::size_t i = 0, n = line.size();
    auto skip_blanks = [&] {
      while (i < n && blank(line[i])) ++i;
    };
    skip_blanks();
    if (i == n || line[i] == '!') return false;
    const std::size_t key_start = i;
    while (i < n && !blank(line[i]) && line[i] != '=' && line[i] != '!') ++i;
    e.key = std::string(line.substr(key_start, i - key_start));
    if (e.key.empty() && line[i] == '=')
      fail("falta a chave antes do sinal = (cada linha é chave = valor)");
    skip_blanks();
    if (i == n || line[i] != '=')
      fail("falta o sinal = depois de " + shown(e.key) + " (cada linha é chave = valor)");
    for (char c : e.key)
      if (!key_char(c))
        fail("chave inválida " + shown(e.key) +
             ": só letras minúsculas sem acento, algarismos e _");
    ++i;
    skip_blanks();
    if (i == n || line[i] == '!') fail("a chave " + e.key + " está sem valor");
    e.value.clear();
    e.quoted = line[i] == '\'';
    if (e.quoted) {
      ++i;
      for (;;) {
        if (i == n) fail("apóstrofo sem fechamento no valor de " + e.key);
        if (line[i] == '\'') {
          if (i + 1 < n && line[i + 1] == '\'') {
            e.value += '\'';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        e.value += line[i++];
      }
    } else {
      while (i < n && !blank(line[i]) && line[i] != '!') {
        if (line[i] == ',' || line[i] == '\'')
          fail("o valor de " + e.key +
               " tem vírgula ou apóstrofo: escreva-o entre apóstrofos ('...')");
        e.value += line[i++];
      }
    }
    skip_blanks();
    if (i < n && line[i] != '!')
      fail("texto a mais depois do valor de " + e.key + ": " + shown(line.substr(i)) +
           " (um texto com espaços vai entre apóstrofos)");
    return true;
  }

  const KeyRule& rule_of(const std::string& key) const {
    const KeyRule* nearest = nullptr;
    std::size_t best = 3;  // suggest only keys at most two edits away
    for (const OptionGroup* g : kGroups)
      for (const KeyRule& r : g->rules) {
        if (key == r.key) return r;
        const std::size_t d = distance(key, r.key);
        if (d < best) {
          best = d;
          nearest = &r;
        }
      }
    fail("chave desconhecida " + shown(key) +
         (nearest ? " (seria " + shown(nearest->key) + "?)" : std::string()));
  }

  Value convert(const KeyRule& r, const Entry& e) const {
    Value v;
    v.text = e.value;
    const std::string value = shown(e.value);
    switch (r.kind) {
      case Kind::Switch:
        if (e.quoted || (e.value != "0" && e.value != "1"))
          fail(e.key + " = " + value + ": deve ser 0 ou 1");
        v.integer = e.value == "1";
        break;
      case Kind::Integer: {
        // An optional sign, then digits only ("+-5" is no integer);
        // from_chars takes a '-' but not a '+'.
        std::string_view digits = e.value;
        if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
        const bool form = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
          return c >= '0' && c <= '9';
        });
        const char* b = e.value.data();
        const char* end = b + e.value.size();
        if (b != end && *b == '+') ++b;
        auto res = std::from_chars(b, end, v.integer);
        if (e.quoted || !form || res.ec != std::errc() || res.ptr != end)
          fail(e.key + " = " + value + ": deve ser um número inteiro");
        break;
      }
      case Kind::Real:
        if (e.quoted || !parse_real(e.value, v.real))
          fail(e.key + " = " + value +
               ": deve ser um número real (ponto decimal; expoente com E ou D)");
        break;
      case Kind::Text:
        if (e.value.size() > kMaxText)
          fail("o valor de " + e.key + " tem mais de 90 caracteres (" +
               std::to_string(e.value.size()) + ")");
        break;
    }
    return v;
  }

  // A real: optional sign, digits with an optional decimal point, an optional
  // exponent introduced by E, e, D or d. Infinities and NaN are refused.
  static bool parse_real(const std::string& text, double& out) {
    std::string t = text;
    std::size_t i = 0, n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    bool negative_exponent = false;
    std::size_t digits = 0;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    if (i < n && t[i] == '.') {
      ++i;
      while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
      t[i] = 'e';
      ++i;
      if (i < n && (t[i] == '+' || t[i] == '-')) negative_exponent = t[i++] == '-';
      std::size_t exp_digits = 0;
      while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++exp_digits;
      if (exp_digits == 0) return false;
    }
    if (i != n) return false;
    const char* b = t.data();
    if (*b == '+') ++b;
    auto res = std::from_chars(b, t.data() + n, out);
    // A number too small for a double reads as 0, as in the other input files.
    if (res.ec == std::errc::result_out_of_range && negative_exponent) {
      out = t[0] == '-' ? -0.0 : 0.0;
      return true;
    }
    return res.ec == std::errc() && res.ptr == t.data() + n && std::isfinite(out);
  }

 private:
  LineSource& source_;
};

// Every line of the file into `o`, each checked for form and range on its
// own; `lines` gets each key's line.
void parse_options(LineSource& source, Options& o, KeyLines& lines) {
  Parser parser(source);
  std::string_view line;
  Entry e;
  while (source.next(line)) {
    if (!parser.split(line, e)) continue;
    const KeyRule& rule = parser.rule_of(e.key);
    if (auto seen = lines.find(e.key); seen != lines.end())
      parser.fail("a chave " + e.key + " se repete (já foi dada na linha " +
                  std::to_string(seen->second) + ")");
    lines[e.key] = source.line_number();
    o.given.emplace_back(e.key, e.value);  // listed by the web page
    const Value v = parser.convert(rule, e);
    try {
      rule.apply(o, v);
    } catch (const OutOfRange& r) {
      parser.fail(e.key + " = " + shown(e.value) + ": " + r.why);
    }
  }
  o.present = !source.missing();
}

}  // namespace

Options read_options_file(LineSource& source, const CaseData& c) {
  Options o;
  KeyLines lines;
  parse_options(source, o, lines);
  if (!o.present) return o;
  // The record import: where registro_tara was set, for a refusal that needs the record.
  o.registro.options_path = source.path();
  if (auto tara = lines.find("registro_tara"); tara != lines.end())
    o.registro.tara_line = tara->second;

  for (const OptionGroup* g : kGroups)
    if (g->check) g->check(o, c, lines, source.path());
  return o;
}

std::string enumerated(const std::string& v, std::initializer_list<const char*> allowed) {
  std::string list;
  bool found = false;
  for (const char* a : allowed) {
    if (!list.empty()) list += ", ";
    list += a;
    found = found || v == a;
  }
  if (!found) throw OutOfRange{"deve ser um destes: " + list};
  return v;
}

double positive(double v) {
  if (!(v > 0)) throw OutOfRange{"deve ser maior que 0"};
  return v;
}

std::string line_of(const KeyLines& lines, const std::string& key) {
  return "linha " + std::to_string(lines.at(key)) + ": ";
}

void warn_option(const std::string& path, const std::string& what) {
  warn("arquivo " + message_text(path) + ": " + what);
}

// -- Campaign (--novo)
std::vector<std::string> option_keys() {
  std::vector<std::string> keys;
  for (const OptionGroup* g : kGroups)
    for (const KeyRule& rule : g->rules) keys.push_back(rule.key);
  return keys;
}

// -- Campaign: a case's options read again, after the case has run.
Options parse_options_file(LineSource& source) {
  Options o;
  KeyLines lines;
  parse_options(source, o, lines);
  return o;
}
