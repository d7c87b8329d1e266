// The keys of the propellant's burn rate: the grain's geometry (grao_*) and
// the fit's band (queima_*).
#include <cmath>
#include <string>

#include "figures/burn_rate.hpp"
#include "inputs/option_rules.hpp"
#include "run/run_error.hpp"
#include "textio/plain_number.hpp"

namespace {

// The five keys of the geometry, required together; any of them switches the outputs on.
const char* const kGeometryKeys[] = {"grao_segmentos", "grao_diametro_externo_mm",
                                     "grao_diametro_interno_mm", "grao_comprimento_mm",
                                     "grao_faces_inibidas"};

// No propellant is denser than this (kg/m³): a grain that would need more
// for the case's M is too small.
constexpr double kDensest = 2500;

// Each rule checks only its own value, because the keys may come in any order; comparisons between
// keys wait for check, which runs once the whole file is read.
const KeyRule kRules[] = {
    {"grao_segmentos", Kind::Integer,
     [](Options& o, const Value& v) {
       // Tested on the 64-bit value, so the narrowing below cannot change it.
       if (v.integer < 1 || v.integer > 1000) throw OutOfRange{"deve ser um inteiro de 1 a 1000"};
       o.grao_segmentos = static_cast<std::int32_t>(v.integer);
     }},
    {"grao_diametro_externo_mm", Kind::Real,
     [](Options& o, const Value& v) { o.grao_diametro_externo_mm = positive(v.real); }},
    {"grao_diametro_interno_mm", Kind::Real,
     [](Options& o, const Value& v) { o.grao_diametro_interno_mm = positive(v.real); }},
    {"grao_comprimento_mm", Kind::Real,
     [](Options& o, const Value& v) { o.grao_comprimento_mm = positive(v.real); }},
    {"grao_faces_inibidas", Kind::Integer,
     [](Options& o, const Value& v) {
       if (v.integer < 0 || v.integer > 2)
         throw OutOfRange{"deve ser 0 (BATES), 1 ou 2 (tubo que queima só por dentro)"};
       o.grao_faces_inibidas = static_cast<std::int32_t>(v.integer);
     }},
    {"grao_densidade_kg_m3", Kind::Real,
     [](Options& o, const Value& v) { o.grao_densidade_kg_m3 = positive(v.real); }},
    {"queima_faixa_pressao", Kind::Real,
     [](Options& o, const Value& v) {
       // Both ends are excluded: 0.5 is taken, 0 and 1 are refused.
       if (!(v.real > 0 && v.real < 1)) throw OutOfRange{"deve ser maior que 0 e menor que 1"};
       o.queima_faixa_pressao = v.real;
     }},
    {"queima_pressao_min_mpa", Kind::Real,
     [](Options& o, const Value& v) { o.queima_pressao_min_mpa = positive(v.real); }},
    {"queima_corte_alma", Kind::Real,
     [](Options& o, const Value& v) {
       if (!(v.real >= 0 && v.real < 0.5)) throw OutOfRange{"deve ser de 0 a menos de 0.5"};
       o.queima_corte_alma = v.real;
     }},
    {"queima_pressao", Kind::Text,
     [](Options& o, const Value& v) {
       o.queima_pressao = enumerated(v.text, {"absoluta", "manometrica"});
     }},
};

// Decides between three cases: a motor file that supplies the grain, no geometry at all, or a
// geometry that must be complete and large enough. The order matters, since the later tests read
// optionals that only the third case guarantees.
void check(const Options& o, const CaseData& c, const KeyLines& lines, const std::string& path) {
  // The motor file's grain replaces the keys' (and its density grao_densidade_kg_m3).
  if (o.ric_arquivo) {
    // KeyLines is sorted by key, so with several grao_ keys the message names the alphabetically
    // first, not the one highest in the file.
    for (const auto& [key, number] : lines)
      if (key.rfind("grao_", 0) == 0)
        throw RunError(path, "linha " + std::to_string(number) + ": a chave " + key +
                                 " não pode vir com ric_arquivo (linha " +
                                 std::to_string(lines.at("ric_arquivo")) +
                                 "): o grão e a sua massa específica vêm do arquivo do motor");
    // Leaves without the geometry checks, whose optionals are empty here; queima_ keys are
    // accepted with no warning.
    return;
  }
  // The geometry key given first in the file names the line of a missing one.
  const char* given = nullptr;
  for (const char* key : kGeometryKeys)
    if (lines.count(key) && (!given || lines.at(key) < lines.at(given))) given = key;
  // None of the five was given, so leftover keys, grao_densidade_kg_m3 included, get a warning
  // each instead of an error.
  if (!given) {
    for (const auto& [key, number] : lines)
      if (key.rfind("grao_", 0) == 0 || key.rfind("queima_", 0) == 0)
        warn_option(path, "linha " + std::to_string(number) + ": a chave " + key +
                              " não tem efeito sem as chaves da geometria do grão (grao_segmentos, "
                              "grao_diametro_externo_mm, grao_diametro_interno_mm, "
                              "grao_comprimento_mm, grao_faces_inibidas)");
    return;
  }
  // Past this loop the five geometry optionals hold values, which the dereferences below rely on.
  for (const char* key : kGeometryKeys)
    if (!lines.count(key))
      throw RunError(path, line_of(lines, given) + given +
                               " liga a taxa de queima, que pede também a chave " + key);
  // Equal diameters are refused too, as they leave no propellant between bore and outside.
  if (!(*o.grao_diametro_externo_mm > *o.grao_diametro_interno_mm))
    throw RunError(path, line_of(lines, "grao_diametro_externo_mm") +
                             "grao_diametro_externo_mm deve ser maior que "
                             "grao_diametro_interno_mm (linha " +
                             std::to_string(lines.at("grao_diametro_interno_mm")) + ")");
  const double volume = grain_volume(grain_of(o), 0);
  // In kg over m³: 1 kg in 0.0005 m³ gives 2000 and passes, in 0.00025 m³ it gives 4000 and is
  // refused. The negated form also refuses a NaN quotient, such as 0/0.
  if (!(c.M / volume <= kDensest)) {
    throw RunError(path, line_of(lines, "grao_comprimento_mm") +
                             "o grão é pequeno demais para a massa de propelente M (item 5 do "
                             "caso): M dividido pelo volume do grão dá " +
                             message_number(c.M / volume, 4) + " kg/m³, mais que " +
                             std::to_string(int(kDensest)) + " kg/m³");
  }
}

}  // namespace

const OptionGroup kBurnRateOptions{kRules, check};
