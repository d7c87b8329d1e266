/*
 * Fills the general data and the case from free-form input, one item after another, and stops the
 * run on a case it cannot evaluate. The items have no keys, so position alone ties a value to its
 * field. read_case_file passes the finished case to check_case, which throws at the first rule
 * broken; a case that is returned has passed them all.
 */
#include "inputs/input_files.hpp"

#include <string>

#include "platform/platform.hpp"
#include "run/paths.hpp"
#include "run/run_error.hpp"
#include "textio/cp1252.hpp"
#include "textio/free_form_reader.hpp"

GeneralData read_general_data(LineSource& source) {
  GeneralData g;
  FreeFormReader r(source);
  r.read(ReadTarget::text(g.case_file, 90, "item 1 (nome do arquivo do caso)"));
  r.read(ReadTarget::integer(g.auto_switch, "item 2 (chave da definição automática)"));
  r.read(ReadTarget::real(g.tolIt, "item 3 (tolIt)"));
  r.read(ReadTarget::real(g.tqmin, "item 4 (tqmin)"));
  r.read(ReadTarget::real(g.Fcormin, "item 5 (Fcormin)"));
  return g;
}

// auto_switch comes from the general data, so that file has to be read first.
CaseData read_case_file(LineSource& source, std::int32_t auto_switch) {
  CaseData c;
  FreeFormReader r(source);
  r.read(ReadTarget::text(c.original, 50, "item 1 (original)"));
  r.read(ReadTarget::real(c.ti, "item 2 (ti)"));
  r.read(ReadTarget::real(c.tf, "item 3 (tf)"));
  r.read(ReadTarget::real(c.Fcor, "item 4 (Fcor)"));
  r.read(ReadTarget::real(c.M, "item 5 (M)"));
  r.read(ReadTarget::integer(c.w, "item 6 (w)"));
  r.read(ReadTarget::integer(c.nmax, "item 7 (nmax)"));
  r.read(ReadTarget::integer(c.time_origin, "item 8 (chave da origem do tempo)"));
  r.read(ReadTarget::integer(c.chart_switch, "item 9 (chave dos gráficos)"));
  // Still read although its value is not used: skipping it would put Dg and each later item one
  // place off.
  r.read(ReadTarget::integer(c.unused, "item 10 (inteiro não usado)"));
  r.read(ReadTarget::real(c.Dg, "item 11 (Dg)"));
  r.read(ReadTarget::real(c.pa, "item 12 (pa)"));
  r.read(ReadTarget::integer(c.mode, "item 13 (modo de expansão)"));
  r.read(ReadTarget::real(c.De, "item 14 (De)"));
  r.read(ReadTarget::integer(c.propellant, "item 15 (índice do propelente)"));
  r.read(ReadTarget::text(c.Caso, 90, "item 16 (Caso)"));
  r.read(ReadTarget::text(c.Titulo, 90, "item 17 (Título)"));
  check_case(c, auto_switch, source.path());
  return c;
}

void check_case(const CaseData& c, std::int32_t auto_switch, const std::string& path) {
  // Throws, so each test below may assume that the earlier ones held.
  auto refuse = [&](const std::string& what) { throw RunError(path, what); };
  if (c.mode < 0 || c.mode > 2)
    refuse("item 13 (modo de expansão) = " + std::to_string(c.mode) + ": deve ser 0, 1 ou 2");
  if (c.propellant < 0 || c.propellant > 3)
    refuse("item 15 (índice do propelente) = " + std::to_string(c.propellant) +
           ": deve ser de 0 a 3");
  if (c.w <= 0) refuse("item 6 (w) = " + std::to_string(c.w) + ": a frequência deve ser positiva");
  // Written as !(x > 0) so that a NaN is refused as well; x <= 0 would let it through.
  if (!(c.Dg > 0)) refuse("item 11 (Dg): o diâmetro da garganta deve ser positivo");
  if (!(c.pa > 0)) refuse("item 12 (pa): a pressão ambiente deve ser positiva");
  if (c.mode == 2 && !(c.De > 0))
    refuse("item 14 (De): no modo 2 o diâmetro de saída deve ser positivo");
  // De equal to Dg is allowed, an exit area ratio of 1.
  if (c.mode == 2 && c.De < c.Dg)
    refuse("item 14 (De): no modo 2 o diâmetro de saída não pode ser menor que Dg (item 11)");
  if (!(c.ti >= 0)) refuse("item 2 (ti): o tempo inicial não pode ser negativo");
  if (!(c.tf >= 0)) refuse("item 3 (tf): o tempo final não pode ser negativo");
  // With auto_switch 1 the order of ti and tf is not tested; tf = ti passes in either case.
  if (auto_switch != 1 && c.tf < c.ti)
    refuse("item 3 (tf): o tempo final não pode ser menor que ti (item 2)");
  // Names of files: what this system's file names cannot hold, and the
  // names that open a device instead of a file (nothing on POSIX systems).
  // `original` may name a file in a folder under entrada/.
  auto check_name = [&](const std::string& item, const std::string& name, bool as_path) {
    // Blanks at the ends are dropped first, so they neither fail the tests nor show in the
    // message.
    const std::string_view trimmed = trim_blanks(name);
    const std::string shown = item + " = '" + message_text(trimmed) + "': ";
    const int refused = first_byte_refused_in_file_names(trimmed, as_path);
    if (refused >= 0) {
      // A control or non-ASCII byte is shown in hexadecimal, as it may not print: 0x1F splits into
      // the digits 1 and F. Others, such as '?', appear as themselves.
      static constexpr char kHex[] = "0123456789ABCDEF";
      const std::string what =
          refused < 0x20 || refused >= 0x7F
              ? std::string("o byte 0x") + kHex[refused >> 4] + kHex[refused & 0xF]
              : std::string("o caractere '") + static_cast<char>(refused) + "'";
      refuse(shown + what + " não é permitido em nomes de arquivo neste sistema");
    }
    const std::string_view device = device_name_refused_in_file_names(trimmed, as_path);
    if (!device.empty())
      refuse(shown + message_text(device) +
             " é o nome de um dispositivo (CON, PRN, AUX, NUL, COM1 a COM9, LPT1 a LPT9), que não "
             "pode ser nome de arquivo neste sistema");
  };
  // Only original is tested as a path; Caso is tested as a single name.
  check_name("item 1 (original)", c.original, true);
  check_name("item 16 (Caso)", c.Caso, false);
}
