// The keys of the measurement uncertainty report.
#include <string>

#include "inputs/option_rules.hpp"
#include "run/run_error.hpp"

namespace {

// A standard uncertainty: 0 or above (0 is a source that contributes nothing).
double uncertainty(double v) {
  if (!(v >= 0)) throw OutOfRange{"deve ser maior ou igual a 0"};
  return v;
}

// A relative standard uncertainty, at most `limit` (in the key's unit).
double at_most(double v, double limit, const char* what) {
  uncertainty(v);
  if (v > limit) throw OutOfRange{std::string("deve ser no máximo ") + what};
  return v;
}

const KeyRule kRules[] = {
    {"incerteza_celula_pct", Kind::Real,
     [](Options& o, const Value& v) {
       o.incerteza_celula_pct = at_most(v.real, 10, "10 (%)");
       o.incerteza = true;
     }},
    {"incerteza_zero_n", Kind::Real,
     [](Options& o, const Value& v) {
       o.incerteza_zero_n = uncertainty(v.real);
       o.incerteza = true;
     }},
    {"incerteza_massa_kg", Kind::Real,
     [](Options& o, const Value& v) {
       o.incerteza_massa_kg = uncertainty(v.real);
       o.incerteza = true;
     }},
    {"incerteza_dg_mm", Kind::Real,
     [](Options& o, const Value& v) {
       o.incerteza_dg_mm = uncertainty(v.real);
       o.incerteza = true;
     }},
    {"incerteza_de_mm", Kind::Real,
     [](Options& o, const Value& v) {
       o.incerteza_de_mm = uncertainty(v.real);
       o.incerteza = true;
     }},
    {"incerteza_relogio_ppm", Kind::Real,
     [](Options& o, const Value& v) {
       o.incerteza_relogio_ppm = at_most(v.real, 100000, "100000 (10 %)");
       o.incerteza = true;
     }},
    {"incerteza_monte_carlo", Kind::Integer,
     [](Options& o, const Value& v) {
       // The Monte Carlo's standard deviation needs two draws at least.
       if (v.integer < 0 || v.integer == 1 || v.integer > 1000000)
         throw OutOfRange{"deve ser 0 ou de 2 a 1000000"};
       o.incerteza_monte_carlo = static_cast<std::int32_t>(v.integer);
       o.incerteza = true;
     }},
};

// The perturbed evaluations need the mass and the diameters to stay well
// above 0 (and the exit above the throat): each uncertainty is at most a
// tenth of its value in the case (of the exit's gap above the throat for the
// two diameters together, in mode 2).
void check(const Options& o, const CaseData& c, const KeyLines& lines, const std::string& path) {
  const auto tenth = [&](const std::optional<double>& u, double value, const char* key,
                         const char* item) {
    if (u && *u > value / 10)
      throw RunError(path, line_of(lines, key) + key + " deve ser no máximo um décimo de " + item);
  };
  tenth(o.incerteza_massa_kg, c.M, "incerteza_massa_kg", "M (item 5 do caso)");
  tenth(o.incerteza_dg_mm, c.Dg * 1000, "incerteza_dg_mm", "Dg (item 11 do caso, em mm)");
  if (c.mode == 2) {
    // Throat and exit drawn apart must not meet: their sum stays below a
    // tenth of the gap between them.
    const double both = o.incerteza_dg_mm.value_or(0) + o.incerteza_de_mm.value_or(0);
    if (both > (c.De - c.Dg) * 1000 / 10)
      throw RunError(path,
                     line_of(lines, o.incerteza_de_mm ? "incerteza_de_mm" : "incerteza_dg_mm") +
                         "no modo 2, incerteza_dg_mm + incerteza_de_mm deve ser no máximo "
                         "um décimo de De - Dg (itens 14 e 11 do caso, em mm)");
  } else if (o.incerteza_de_mm) {
    warn_option(path, line_of(lines, "incerteza_de_mm") +
                          "a chave incerteza_de_mm só tem efeito no modo de expansão 2");
  }
}

}  // namespace

const OptionGroup kUncertaintyOptions{kRules, check};
