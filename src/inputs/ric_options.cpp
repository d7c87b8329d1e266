// The keys of openMotor's motor files: the motor read from a .ric
// (ric_arquivo), its propellant taken as the propellant of one's own
// (propelente_ric), and the tested motor written as a .ric (ric).
#include <string>

#include "inputs/option_rules.hpp"
#include "run/run_error.hpp"

namespace {

// Each setter sees one value on its own; rules that involve several keys are in check.
const KeyRule kRules[] = {
    {"ric_arquivo", Kind::Text,
     [](Options& o, const Value& v) {
       // An empty name would still count as given in the later tests of ric_arquivo.
       if (v.text.empty()) throw OutOfRange{"não pode ser vazio"};
       o.ric_arquivo = v.text;
     }},
    {"propelente_ric", Kind::Switch,
     [](Options& o, const Value& v) { o.propelente_ric = v.integer; }},
    {"ric", Kind::Switch, [](Options& o, const Value& v) { o.ric = v.integer; }},
};

// Looks at the options for their values and at `lines` for whether a key was written at all, which
// a value alone cannot tell.
void check(const Options& o, const CaseData&, const KeyLines& lines, const std::string& path) {
  if (o.propelente_ric) {
    if (!o.ric_arquivo)
      throw RunError(path, line_of(lines, "propelente_ric") +
                               "propelente_ric = 1 toma o propelente do arquivo do motor, que "
                               "pede também a chave ric_arquivo");
    // take_propellant overwrites these three options, so a value written by hand would be lost
    // silently.
    for (const char* key : {"propelente_k", "propelente_t0_k", "propelente_massa_molar"})
      if (lines.count(key))
        throw RunError(path, line_of(lines, key) + key +
                                 " não pode vir com propelente_ric = 1 (linha " +
                                 std::to_string(lines.at("propelente_ric")) +
                                 "): k, t e m vêm das tabs do arquivo do motor");
  } else if (lines.count("propelente_ric") && !o.ric_arquivo) {
    // Reached only with the switch off: propelente_ric = 0 without a motor file is harmless, so it
    // warns instead of refusing.
    warn_option(path, line_of(lines, "propelente_ric") +
                          "a chave propelente_ric não tem efeito sem ric_arquivo");
  }
  // Either source of a grain is enough; grao_segmentos stands for the grao_* keys.
  if (o.ric && !o.ric_arquivo && !o.grao_segmentos)
    throw RunError(path, line_of(lines, "ric") +
                             "ric = 1 escreve o motor ensaiado, que pede um grão: as chaves "
                             "grao_* ou ric_arquivo");
}

}  // namespace

const OptionGroup kRicOptions{kRules, check};
