#include "curve/impulse.hpp"

#include "driver/paths.hpp"
#include "textio/format.hpp"
#include "textio/output_file.hpp"

void integrate_impulse(RunState& s) {
  s.IINST.assign(static_cast<std::size_t>(s.nc) + 1, 0.0);
  for (std::int32_t i = 2; i <= s.nc; ++i) s.IINST[i] = (s.dt * (s.F[i] + s.F[i - 1])) * 0.5;
  s.It = 0;
  for (std::int32_t i = s.first; i <= s.last; ++i) s.It = s.It + s.IINST[i];
}

void write_report_c(const RunState& s) {
  OutputFile file(result_path(s.in.Caso, "_saida_C.txt"));
  for (std::int32_t i = s.first; i <= s.last; ++i) {
    write_free(file.buffer(), {s.T[i] - s.in.ti, s.IINST[i]});
    file.maybe_flush();
  }
  file.close();
}
