// The keys of a propellant of one's own: the properties of its products, which
// the nozzle model takes in place of the fits of the case's propellant index,
// and its name.
#include <string>
#include <vector>

#include "inputs/option_rules.hpp"
#include "run/run_error.hpp"

namespace {

// The three properties that come together; propelente_fracao_condensada needs them.
const char* const kPropertyKeys[] = {"propelente_k", "propelente_t0_k", "propelente_massa_molar"};
constexpr const char* kFractionKey = "propelente_fracao_condensada";

// The longest name: it names a group on report lines.
constexpr std::size_t kMaxName = 60;

const KeyRule kRules[] = {
    {"propelente_k", Kind::Real,
     [](Options& o, const Value& v) {
       if (!(v.real > 1 && v.real <= 2)) throw OutOfRange{"deve ser maior que 1 e no máximo 2"};
       o.propelente_k = v.real;
     }},
    {"propelente_t0_k", Kind::Real,
     [](Options& o, const Value& v) {
       if (!(v.real >= 300 && v.real <= 5000)) throw OutOfRange{"deve ser de 300 a 5000 (K)"};
       o.propelente_t0_k = v.real;
     }},
    {"propelente_massa_molar", Kind::Real,
     [](Options& o, const Value& v) {
       if (!(v.real >= 2 && v.real <= 200)) throw OutOfRange{"deve ser de 2 a 200 (g/mol)"};
       o.propelente_massa_molar = v.real;
     }},
    {"propelente_fracao_condensada", Kind::Real,
     [](Options& o, const Value& v) {
       if (!(v.real >= 0 && v.real < 1)) throw OutOfRange{"deve ser de 0 a menos de 1"};
       o.propelente_fracao_condensada = v.real;
     }},
    {"propelente_nome", Kind::Text,
     [](Options& o, const Value& v) {
       if (v.text.empty()) throw OutOfRange{"não pode ser vazio"};
       if (v.text.size() > kMaxName)
         throw OutOfRange{"tem mais de 60 caracteres (" + std::to_string(v.text.size()) + ")"};
       if (v.text.find('=') != std::string::npos) throw OutOfRange{"não pode ter o sinal ="};
       o.propelente_nome = v.text;
     }},
};

// "a, b e c".
std::string listed(const std::vector<std::string>& keys) {
  std::string out;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) out += i + 1 == keys.size() ? " e " : ", ";
    out += keys[i];
  }
  return out;
}

void check(const Options& o, const CaseData& c, const KeyLines& lines, const std::string& path) {
  // With propelente_ric = 1 the three come from the motor file's tabs (the
  // motor file's keys refuse them); the condensed fraction may be given.
  if (o.propelente_ric) return;
  // The key of the set given first in the file names the line of a refusal.
  const char* first = nullptr;
  std::vector<std::string> missing;
  for (const char* key : kPropertyKeys) {
    if (!lines.count(key)) {
      missing.push_back(key);
    } else if (!first || lines.at(key) < lines.at(first)) {
      first = key;
    }
  }
  const bool fraction = lines.count(kFractionKey) > 0;
  if (missing.empty()) {
    warn_option(path, line_of(lines, first) +
                          "com propelente_k, propelente_t0_k e propelente_massa_molar, o modelo "
                          "da tubeira usa essas propriedades: o índice do propelente do caso, " +
                          std::to_string(c.propellant) + ", não é usado");
    return;
  }
  if (first) {
    const std::string verb =
        missing.size() == 1 ? " pede também a chave " : " pede também as chaves ";
    throw RunError(path, line_of(lines, first) + first + verb + listed(missing) +
                             " (as três dão as propriedades do propelente)");
  }
  if (fraction)
    throw RunError(path, line_of(lines, kFractionKey) + kFractionKey + " pede as chaves " +
                             listed(missing) + " (as três dão as propriedades do propelente)");
}

}  // namespace

const OptionGroup kPropellantOptions{kRules, check};
