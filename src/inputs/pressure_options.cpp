// The keys of the measured chamber pressure.
#include <string>

#include "inputs/option_rules.hpp"
#include "run/run_error.hpp"

namespace {

// Each setter runs on the converted value of its own key and stores it in Options; one that
// refuses a value throws instead, so nothing is stored.
const KeyRule kRules[] = {
    {"pressao_arquivo", Kind::Text,
     [](Options& o, const Value& v) {
       // The text '' reaches this setter as empty. Refusing it keeps a set pressao_arquivo meaning
       // that a name was given.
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
};

// Without a record file the other keys only earn a warning each and the run goes on. With one
// given, nothing is checked across keys.
void check(const Options& o, const CaseData&, const KeyLines& lines, const std::string& path) {
  if (o.pressao_arquivo) return;
  for (const auto& [key, number] : lines)
    if (key.rfind("pressao_", 0) == 0)
      warn_option(path, "linha " + std::to_string(number) + ": a chave " + key +
                            " não tem efeito sem pressao_arquivo");
}

}  // namespace

const OptionGroup kPressureOptions{kRules, check};
