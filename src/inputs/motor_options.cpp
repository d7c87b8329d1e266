// The keys of the certification figures and the motor files for flight simulators.
#include <string>

#include "inputs/option_rules.hpp"
#include "run/run_error.hpp"

namespace {

// Spelled-out ranges keep accented letters out whatever the locale.
bool motor_name_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.' || c == '/' || c == '-';
}

// Ejection delays: "P" (a plugged motor) or whole seconds joined by '-', e.g. "6-10-14".
bool valid_delays(std::string_view v) {
  if (v == "P") return true;
  // True while the last character read was a digit, so a '-' is valid only right after a number.
  bool digit_before = false;
  for (char c : v) {
    if (c >= '0' && c <= '9') {
      digit_before = true;
    } else if (c == '-' && digit_before) {
      // Demands a digit next: in "6--10" the second '-' finds false and falls to the refusal.
      digit_before = false;
    } else {
      return false;
    }
  }
  // False for an empty text and for a trailing '-', as in "6-10-".
  return digit_before;
}

const KeyRule kRules[] = {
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
         // Makes bytes from 0x80 up compare as 128 to 255 whether or not char is signed.
         const auto u = static_cast<unsigned char>(c);
         // Refuses control characters, the space, 0x7F and the bytes above it, so the name stays
         // one word.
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
       // 0 skips the range test; 1 to 9 are refused. The upper limit fits the 32-bit field, so the
       // cast loses nothing.
       if (v.integer != 0 && (v.integer < 10 || v.integer > 100000000))
         throw OutOfRange{"deve ser 0 (todos os pontos) ou de 10 a 100000000"};
       o.eng_pontos_max = static_cast<std::int32_t>(v.integer);
     }},
};

// Runs after the whole file is read, so a key may stand before or after the switch that needs it.
// Errors come first, and the warnings are reached only with eng and rse both off.
void check(const Options& o, const CaseData& c, const KeyLines& lines, const std::string& path) {
  // The loaded mass includes the propellant, so 0.5 kg against M = 0.8 kg is refused; equal masses
  // pass.
  if (o.motor_massa_total_kg && *o.motor_massa_total_kg < c.M)
    throw RunError(path, line_of(lines, "motor_massa_total_kg") +
                             "motor_massa_total_kg é a massa do motor carregado e não pode ser "
                             "menor que a massa de propelente M (item 5 do caso)");
  // Either output needs the three keys below, and the first missing one in their order is named.
  if (o.eng || o.rse) {
    // With both switches on, the message names eng.
    const char* on = o.eng ? "eng" : "rse";
    for (auto [key, given] :
         {std::pair{"motor_diametro_mm", o.motor_diametro_mm.has_value()},
          std::pair{"motor_comprimento_mm", o.motor_comprimento_mm.has_value()},
          std::pair{"motor_massa_total_kg", o.motor_massa_total_kg.has_value()}})
      if (!given) throw RunError(path, line_of(lines, on) + on + " = 1 pede também a chave " + key);
    // An output that needs motor keys is on here, so the warnings are skipped.
    return;
  }
  // Keys that no switched-on output reads are not an error, but not silent either.
  for (const auto& [key, number] : lines)
    if (key.rfind("motor_", 0) == 0 || key == "eng_pontos_max")
      warn_option(path, "linha " + std::to_string(number) + ": a chave " + key +
                            " não tem efeito sem eng = 1 ou rse = 1");
}

}  // namespace

const OptionGroup kMotorOptions{kRules, check};
