#include "inputs/options_file.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

#include "platform/platform.hpp"
#include "run/run_error.hpp"
#include "textio/cp1252.hpp"

namespace {

enum class Kind { Switch, Integer, Real, Text };

/// One "chave = valor" line as written: the value's characters (apostrophes
/// undone) and whether it was between apostrophes.
struct Entry {
  std::string key, value;
  bool quoted = false;
};

/// A value converted to its key's kind.
struct Value {
  std::string text;
  double real = 0;
  std::int64_t integer = 0;
};

/// A value out of range: the message says what the key accepts.
struct OutOfRange {
  std::string why;
};

using Apply = void (*)(Options&, const Value&);

struct KeyRule {
  const char* key;
  Kind kind;
  Apply apply;  // throws OutOfRange
};

bool one_of(const std::string& v, std::initializer_list<const char*> allowed, std::string& list) {
  list.clear();
  bool found = false;
  for (const char* a : allowed) {
    if (!list.empty()) list += ", ";
    list += a;
    found = found || v == a;
  }
  return found;
}

std::string enumerated(const std::string& v, std::initializer_list<const char*> allowed) {
  std::string list;
  if (!one_of(v, allowed, list)) throw OutOfRange{"deve ser um destes: " + list};
  return v;
}

double positive(double v) {
  if (!(v > 0)) throw OutOfRange{"deve ser maior que 0"};
  return v;
}

bool motor_name_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.' || c == '/' || c == '-';
}

// Ejection delays: "P" (a plugged motor) or whole seconds joined by '-', e.g. "6-10-14".
bool valid_delays(std::string_view v) {
  if (v == "P") return true;
  bool digit_before = false;
  for (char c : v) {
    if (c >= '0' && c <= '9') {
      digit_before = true;
    } else if (c == '-' && digit_before) {
      digit_before = false;
    } else {
      return false;
    }
  }
  return digit_before;
}

// The keys of the options file: name, kind, and what a value sets (with its
// range). Defaults are those of Options.
const KeyRule kRules[] = {
    // Certification figures and motor files.
    {"certificacao", Kind::Switch, [](Options& o, const Value& v) { o.certificacao = v.integer; }},
    {"eng", Kind::Switch, [](Options& o, const Value& v) { o.eng = v.integer; }},
    {"rse", Kind::Switch, [](Options& o, const Value& v) { o.rse = v.integer; }},
    {"csv", Kind::Switch, [](Options& o, const Value& v) { o.csv = v.integer; }},
    {"motor_nome", Kind::Text,
     [](Options& o, const Value& v) {
       if (v.text.empty()) throw OutOfRange{"não pode ser vazio"};
       for (char c : v.text)
         if (!motor_name_char(c))
           throw OutOfRange{"só pode ter letras sem acento, algarismos e _ . / -"};
       o.motor_nome = v.text;
     }},
    {"motor_fabricante", Kind::Text,
     [](Options& o, const Value& v) {
       if (v.text.empty()) throw OutOfRange{"não pode ser vazio"};
       for (char c : v.text) {
         const auto u = static_cast<unsigned char>(c);
         if (u <= ' ' || u >= 0x7F)
           throw OutOfRange{"deve ser uma só palavra de caracteres ASCII, sem espaços"};
       }
       o.motor_fabricante = v.text;
     }},
    {"motor_diametro_mm", Kind::Real,
     [](Options& o, const Value& v) { o.motor_diametro_mm = positive(v.real); }},
    {"motor_comprimento_mm", Kind::Real,
     [](Options& o, const Value& v) { o.motor_comprimento_mm = positive(v.real); }},
    {"motor_massa_total_kg", Kind::Real,
     [](Options& o, const Value& v) { o.motor_massa_total_kg = positive(v.real); }},
    {"motor_atrasos", Kind::Text,
     [](Options& o, const Value& v) {
       if (!valid_delays(v.text))
         throw OutOfRange{"deve ser P ou segundos inteiros separados por -, por exemplo 6-10-14"};
       o.motor_atrasos = v.text;
     }},
    {"motor_tipo", Kind::Text,
     [](Options& o, const Value& v) {
       o.motor_tipo = enumerated(v.text, {"single-use", "reloadable", "hybrid"});
     }},
    {"eng_pontos_max", Kind::Integer,
     [](Options& o, const Value& v) {
       if (v.integer != 0 && (v.integer < 10 || v.integer > 100000000))
         throw OutOfRange{"deve ser 0 (todos os pontos) ou de 10 a 100000000"};
       o.eng_pontos_max = static_cast<std::int32_t>(v.integer);
     }},
    // Measured chamber pressure.
    {"pressao_arquivo", Kind::Text,
     [](Options& o, const Value& v) {
       if (v.text.empty()) throw OutOfRange{"não pode ser vazio"};
       o.pressao_arquivo = v.text;
     }},
    {"pressao_unidade", Kind::Text,
     [](Options& o, const Value& v) {
       o.pressao_unidade = enumerated(v.text, {"bar", "psi", "kPa", "MPa", "Pa"});
     }},
    {"pressao_referencia", Kind::Text,
     [](Options& o, const Value& v) {
       o.pressao_referencia = enumerated(v.text, {"absoluta", "manometrica"});
     }},
    {"pressao_atraso_s", Kind::Real,
     [](Options& o, const Value& v) { o.pressao_atraso_s = v.real; }},
    // Summary chart.
    {"grafico_resumo", Kind::Switch,
     [](Options& o, const Value& v) { o.grafico_resumo = v.integer; }},
};

constexpr std::size_t kMaxText = 90;

// A value as the message shows it: between apostrophes, in UTF-8.
std::string shown(std::string_view cp1252_text) {
  std::string out(1, '\'');
  out += cp1252_to_utf8(cp1252_text);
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
    for (const KeyRule& r : kRules) {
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

void warn(const std::string& path, const std::string& what) {
  write_console(stderr, "AVISO: arquivo " + cp1252_to_utf8(path) + ": " + what + "\n");
}

}  // namespace

Options read_options_file(LineSource& source, const CaseData& c) {
  Options o;
  Parser parser(source);
  std::map<std::string, long> lines;  // key -> line it was set on
  std::string_view line;
  Entry e;
  while (source.next(line)) {
    if (!parser.split(line, e)) continue;
    const KeyRule& rule = parser.rule_of(e.key);
    if (auto seen = lines.find(e.key); seen != lines.end())
      parser.fail("a chave " + e.key + " se repete (já foi dada na linha " +
                  std::to_string(seen->second) + ")");
    lines[e.key] = source.line_number();
    const Value v = parser.convert(rule, e);
    try {
      rule.apply(o, v);
    } catch (const OutOfRange& r) {
      parser.fail(e.key + " = " + shown(e.value) + ": " + r.why);
    }
  }
  o.present = !source.missing();
  if (!o.present) return o;

  const std::string& path = source.path();
  if (o.motor_massa_total_kg && *o.motor_massa_total_kg < c.M)
    throw RunError(path, "linha " + std::to_string(lines.at("motor_massa_total_kg")) +
                             ": motor_massa_total_kg é a massa do motor carregado e não pode ser "
                             "menor que a massa de propelente M (item 5 do caso)");
  if (o.eng || o.rse) {
    const char* on = o.eng ? "eng" : "rse";
    for (auto [key, given] :
         {std::pair{"motor_diametro_mm", o.motor_diametro_mm.has_value()},
          std::pair{"motor_comprimento_mm", o.motor_comprimento_mm.has_value()},
          std::pair{"motor_massa_total_kg", o.motor_massa_total_kg.has_value()}})
      if (!given)
        throw RunError(path, "linha " + std::to_string(lines.at(on)) + ": " + on +
                                 " = 1 pede também a chave " + key);
  }

  // Keys that no switched-on output reads are not an error, but not silent either.
  const bool motor_files = o.eng || o.rse;
  for (const auto& [key, number] : lines) {
    const bool motor_key = key.rfind("motor_", 0) == 0 || key == "eng_pontos_max";
    const bool pressure_key = key.rfind("pressao_", 0) == 0 && key != "pressao_arquivo";
    if ((motor_key && !motor_files) || (pressure_key && !o.pressao_arquivo))
      warn(path,
           "linha " + std::to_string(number) + ": a chave " + key + " não tem efeito sem " +
               (pressure_key ? std::string("pressao_arquivo") : std::string("eng = 1 ou rse = 1")));
  }
  return o;
}
