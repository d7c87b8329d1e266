// The keys of the record import: how the load-cell record is read when any
// registro_* key is given, the load cell's calibration for volts, and the tare.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "inputs/option_rules.hpp"
#include "run/run_error.hpp"

namespace {

// Fetching the settings through here is what turns the import on. The celula_* keys,
// amplificador_ganho and tara_ate_s write to o.registro directly, so alone they leave it off and
// check() warns about them.
ImportSettings& on(Options& o) {
  o.registro.on = true;
  return o.registro;
}

// Bounds both ends: `low` itself passes, and so does 1000000000.
std::int64_t at_least(std::int64_t v, std::int64_t low) {
  if (v < low) throw OutOfRange{"deve ser um inteiro maior ou igual a " + std::to_string(low)};
  if (v > 1000000000) throw OutOfRange{"é grande demais"};
  return v;
}

// A rule sees its own value alone; whatever depends on two keys is left to check(). Column numbers
// start at 1, and 0 is let through for registro_coluna_tempo because there it means that no time
// column is read.
const KeyRule kRules[] = {
    {"registro_cabecalho", Kind::Integer,
     [](Options& o, const Value& v) { on(o).cabecalho = at_least(v.integer, 0); }},
    {"registro_separador", Kind::Text,
     [](Options& o, const Value& v) {
       on(o).separador =
           enumerated(v.text, {"auto", "virgula", "ponto_e_virgula", "tab", "brancos"});
     }},
    {"registro_decimal", Kind::Text,
     [](Options& o, const Value& v) {
       on(o).decimal = enumerated(v.text, {"auto", "ponto", "virgula"});
     }},
    {"registro_coluna_empuxo", Kind::Integer,
     [](Options& o, const Value& v) { on(o).coluna_empuxo = at_least(v.integer, 1); }},
    {"registro_coluna_tempo", Kind::Integer,
     [](Options& o, const Value& v) { on(o).coluna_tempo = at_least(v.integer, 0); }},
    {"registro_unidade_tempo", Kind::Text,
     [](Options& o, const Value& v) {
       on(o).unidade_tempo = enumerated(v.text, {"s", "ms", "us"});
     }},
    {"registro_unidade_empuxo", Kind::Text,
     [](Options& o, const Value& v) {
       // A unit added here needs its own case in calibration_text, which takes any it does not
       // recognise for volts.
       on(o).unidade_empuxo =
           enumerated(v.text, {"N", "kN", "kgf", "kg", "gf", "g", "lbf", "V", "mV"});
     }},
    {"registro_inverter", Kind::Switch,
     [](Options& o, const Value& v) { on(o).inverter = v.integer; }},
    {"registro_tara", Kind::Text,
     [](Options& o, const Value& v) {
       on(o).tara = enumerated(v.text, {"nenhuma", "inicio", "inicio_e_fim"});
     }},
    {"registro_picos", Kind::Text,
     [](Options& o, const Value& v) {
       // `nenhum` is not stored by name: import_record asks only whether picos is `mediana`.
       const std::string p = enumerated(v.text, {"nenhum", "mediana"});
       on(o).picos = p == "mediana" ? p : std::string();
     }},
    {"registro_filtro_hz", Kind::Real,
     [](Options& o, const Value& v) { on(o).filtro_hz = positive(v.real); }},
    {"celula_fator_n_por_v", Kind::Real,
     [](Options& o, const Value& v) {
       // A factor of 0 would turn every reading into 0 N. A negative one is accepted, unlike the
       // data sheet values, which go through positive().
       if (v.real == 0) throw OutOfRange{"não pode ser 0"};
       o.registro.fator_n_por_v = v.real;
     }},
    {"celula_zero_v", Kind::Real, [](Options& o, const Value& v) { o.registro.zero_v = v.real; }},
    {"celula_capacidade_kgf", Kind::Real,
     [](Options& o, const Value& v) { o.registro.capacidade_kgf = positive(v.real); }},
    {"celula_sensibilidade_mv_v", Kind::Real,
     [](Options& o, const Value& v) { o.registro.sensibilidade_mv_v = positive(v.real); }},
    {"celula_excitacao_v", Kind::Real,
     [](Options& o, const Value& v) { o.registro.excitacao_v = positive(v.real); }},
    {"amplificador_ganho", Kind::Real,
     [](Options& o, const Value& v) { o.registro.ganho = positive(v.real); }},
    {"tara_ate_s", Kind::Real, [](Options& o, const Value& v) { o.registro.tara_ate_s = v.real; }},
};

// The keys each form of calibration must have in full. amplificador_ganho is optional, so it is
// left out of kSheet and given() adds it by name.
const char* const kLinear[] = {"celula_fator_n_por_v", "celula_zero_v"};
const char* const kSheet[] = {"celula_capacidade_kgf", "celula_sensibilidade_mv_v",
                              "celula_excitacao_v"};

// The calibration keys given, in the order of the file.
std::vector<std::pair<long, std::string>> given(const KeyLines& lines, bool linear) {
  std::vector<std::pair<long, std::string>> out;
  for (const auto& [key, number] : lines) {
    bool in = false;
    for (const char* k : kLinear) in = in || (linear && key == k);
    for (const char* k : kSheet) in = in || (!linear && key == k);
    if (!linear && key == "amplificador_ganho") in = true;
    if (in) out.emplace_back(number, key);
  }
  // The line number comes first in each pair, so sorting gives the order of the file and front()
  // is the earliest key.
  std::sort(out.begin(), out.end());
  return out;
}

void check_calibration(const ImportSettings& r, const KeyLines& lines, const std::string& path) {
  const auto linear = given(lines, true), sheet = given(lines, false);
  const bool volts = r.unidade_empuxo == "V" || r.unidade_empuxo == "mV";
  // Calibration keys beside a unit of force or mass do no harm, since that unit has a fixed
  // factor; they get a warning each and the run goes on.
  if (!volts) {
    for (const auto* list : {&linear, &sheet})
      for (const auto& [number, key] : *list)
        warn_option(path, "linha " + std::to_string(number) + ": a chave " + key +
                              " não tem efeito sem registro_unidade_empuxo = V ou mV");
    return;
  }
  const std::string forms =
      " (a calibração é linear, com celula_fator_n_por_v e celula_zero_v, ou a da folha de "
      "dados da célula, com celula_capacidade_kgf, celula_sensibilidade_mv_v, "
      "celula_excitacao_v e, se houver, amplificador_ganho)";
  if (!linear.empty() && !sheet.empty()) {
    const auto& later = std::max(linear.front(), sheet.front());
    throw RunError(path, "linha " + std::to_string(later.first) + ": a chave " + later.second +
                             " mistura as duas formas de calibração" + forms);
  }
  if (linear.empty() && sheet.empty())
    throw RunError(path, line_of(lines, "registro_unidade_empuxo") +
                             "leituras em volts pedem a calibração da célula de carga" + forms);
  // Past the two checks above exactly one list has entries, so its front() can be read below.
  const bool is_linear = !linear.empty();
  // Collects all the absent keys for one message. amplificador_ganho given alone also ends up
  // here, with the three keys of kSheet missing.
  std::string missing;
  for (const char* k :
       is_linear ? std::span<const char* const>(kLinear) : std::span<const char* const>(kSheet))
    if (!lines.count(k)) missing += missing.empty() ? k : std::string(", ") + k;
  if (!missing.empty()) {
    const auto& first = is_linear ? linear.front() : sheet.front();
    throw RunError(path, "linha " + std::to_string(first.first) + ": a calibração da chave " +
                             first.second + " está incompleta: falta " + missing + forms);
  }
}

void check(const Options& o, const CaseData& c, const KeyLines& lines, const std::string& path) {
  const ImportSettings& r = o.registro;
  if (!r.on) {
    for (const auto& [key, number] : lines)
      if (key.rfind("celula_", 0) == 0 || key == "amplificador_ganho" || key == "tara_ate_s")
        warn_option(path, "linha " + std::to_string(number) + ": a chave " + key +
                              " não tem efeito sem as chaves registro_*");
    return;
  }
  // With a comma in both roles, 1,5,2,7 could be two fields or four.
  if (r.decimal == "virgula" && r.separador == "virgula")
    throw RunError(path, line_of(lines, "registro_decimal") +
                             "registro_decimal = virgula pede um separador que não seja a vírgula "
                             "(registro_separador = ponto_e_virgula, tab ou brancos)");
  // Compared only when both are given. A time column of 0 cannot clash, as the thrust column is at
  // least 1.
  if (r.coluna_empuxo && r.coluna_tempo && *r.coluna_empuxo == *r.coluna_tempo)
    throw RunError(
        path, line_of(lines, "registro_coluna_empuxo") + "a coluna do empuxo é a mesma do tempo");
  check_calibration(r, lines, path);
  // The cutoff must lie strictly below w / 2: w = 1000 takes 499 Hz and refuses 500. Dividing by
  // 2.0 keeps the half for an odd w, so 25 gives 12.5. The test is skipped when w is not positive.
  if (r.filtro_hz && c.w > 0 && !(*r.filtro_hz < c.w / 2.0))
    throw RunError(path, line_of(lines, "registro_filtro_hz") +
                             "a frequência de corte do filtro deve ser menor que a metade da "
                             "frequência de aquisição w (item 6 do caso: " +
                             std::to_string(c.w) + " Hz)");
}

}  // namespace

// check() compares keys with one another, so it needs all of them read first.
const OptionGroup kRecordImportOptions{kRules, check};
