/*
 * Prints the case name and title through a fixed format in which each slash ends a line; the
 * static keeps the parsed format for later calls.
 */
#include "reports/header_block.hpp"

#include "run/paths.hpp"
#include "textio/format.hpp"

void write_header_block(std::string& out, std::string_view caso, std::string_view titulo) {
  static const Format kHeader = Format::parse(
      "('#',/,'#',T4,'Saída do programa PROPULSIGRAF 2.0.6.2, versão de 19 Nov 2012',/,'#',/,"
      "'#',T4,'Caso   = ',A,/,'#',/,'#',T4,'Título = ',A,/,'#')");
  kHeader.write(out, {trim_blanks(caso), trim_blanks(titulo)});
}
