/*
 * Writes the IINST series against time counted from ti, one free-format pair per line, flushing
 * along the way.
 */
#include "reports/report_c.hpp"

#include "run/paths.hpp"
#include "textio/format.hpp"
#include "textio/output_file.hpp"

void write_report_c(const RunState& s) {
  OutputFile file(result_path(s.in.Caso, "_saida_C.txt"));
  for (std::int32_t i = s.first; i <= s.last; ++i) {
    write_free(file.buffer(), {s.T[i] - s.in.ti, s.IINST[i]});
    file.maybe_flush();
  }
  file.close();
}
