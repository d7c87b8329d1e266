/*
 * Takes the motor file into the run. read_ric_motor parses it through read_ric_file, lets
 * take_propellant copy propellant constants into the options when asked, fills in a propellant
 * name if none was given, and warns through compare where nozzle diameters disagree with the case.
 * Problems with the propellant end the run by RunError, while a differing diameter only warns. The
 * motor moves into the run state last, after every check has read it.
 */
#include "inputs/ric_motor_input.hpp"

#include <cmath>
#include <string>

#include "inputs/ric_file.hpp"
#include "output/warnings.hpp"
#include "run/paths.hpp"
#include "run/run_error.hpp"
#include "textio/cp1252.hpp"
#include "textio/plain_number.hpp"
#include "textio/shortest_number.hpp"

namespace {

// A warning when the file's diameter differs from the case's by more than 1 %.
void compare(const std::string& path, const char* key, double file_value, const char* item,
             double case_value) {
  // Signed and relative to the case: 0.0203 m in the file against 0.02 m gives 0.015, shown as 1.5
  // %.
  const double off = (file_value - case_value) / case_value;
  if (!(std::fabs(off) > 0.01)) return;
  warn("arquivo " + message_text(path) + ": " + key + " = " + shortest_text(file_value) +
       " m difere " + fixed_number(off * 100, 1) + " % de " + item + " = " +
       shortest_text(case_value) + " m; o programa usa o valor do caso");
}

// Needs at least one tab, which read_ric_text guarantees by refusing a file without any.
void take_propellant(const std::string& path, const RicMotor& m, Options& o) {
  const RicTab& first = m.tabs.front();
  for (std::size_t i = 1; i < m.tabs.size(); ++i) {
    const RicTab& t = m.tabs[i];
    std::string differ;
    // Gathers every differing value of one tab, so a single error lists them all. The comparison
    // is exact, with no tolerance.
    const auto add = [&](const char* name, double a, double b) {
      if (a == b) return;
      if (!differ.empty()) differ += ", ";
      differ += std::string(name) + " (" + shortest_text(a) + " e " + shortest_text(b) + ")";
    };
    add("k", first.k, t.k);
    add("t", first.t, t.t);
    add("m", first.m, t.m);
    if (!differ.empty())
      throw RunError(path, "as tabs 1 e " + std::to_string(i + 1) + " do propelente diferem em " +
                               differ +
                               "; com propelente_ric = 1 todas as tabs devem ter os mesmos k, t e "
                               "m (só a e n podem mudar)");
  }
  // The ranges of the propelente_* keys, which these values stand for.
  const auto within = [&](const char* name, double v, bool ok, const char* key, const char* range) {
    if (!ok)
      throw RunError(path, std::string("com propelente_ric = 1, a tab 1 do propelente dá ") + name +
                               " = " + shortest_text(v) + ", fora da faixa de " + key + " (" +
                               range + ")");
  };
  // Checking tab 1 is enough, since the loop above has shown the others equal to it.
  within("k", first.k, first.k > 1 && first.k <= 2, "propelente_k", "maior que 1 e no máximo 2");
  within("t", first.t, first.t >= 300 && first.t <= 5000, "propelente_t0_k", "de 300 a 5000 K");
  within("m", first.m, first.m >= 2 && first.m <= 200, "propelente_massa_molar",
         "de 2 a 200 g/mol");
  o.propelente_k = first.k;
  o.propelente_t0_k = first.t;
  o.propelente_massa_molar = first.m;
}

}  // namespace

void read_ric_motor(RunState& s) {
  Options& o = s.options;
  if (!o.ric_arquivo) return;
  const std::string path = input_path(*o.ric_arquivo);
  RicMotor m = read_ric_file(path);
  if (o.propelente_ric) take_propellant(path, m, o);
  if (!o.propelente_nome && !m.propellant_name.empty()) {
    const std::string name = to_cp1252(m.propellant_name);
    // Windows-1252 uses one byte per character, so size() counts characters here; in UTF-8 an
    // accented letter would count twice.
    if (name.size() > 60 || name.find('=') != std::string::npos)
      throw RunError(path, "o nome do propelente, '" + message_text(name) +
                               "', tem mais de 60 caracteres ou um '='; dê o nome com a chave "
                               "propelente_nome");
    o.propelente_nome = name;
  }
  compare(path, "data.nozzle.throat", m.nozzle.throat, "Dg (item 11 do caso)", s.in.Dg);
  if (s.in.mode == 2)
    compare(path, "data.nozzle.exit", m.nozzle.exit, "De (item 14 do caso)", s.in.De);
  s.ric_motor = std::move(m);
}
