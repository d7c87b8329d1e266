/*
 * Loads the thrust samples into the run's point arrays and marks the window between ti and tf. A
 * record file is passed over twice, first to count its lines and size the arrays, then to read the
 * values; an imported record already knows its size. Both sources share one loop, so clamping,
 * times and window follow the same rules.
 */
#include "inputs/load_cell_record.hpp"

#include <algorithm>

#include "run/paths.hpp"
#include "run/run_error.hpp"
#include "textio/free_form_reader.hpp"
#include "textio/line_source.hpp"

namespace {

std::int32_t count_records(const std::string& path, std::int32_t nmax, bool& missing) {
  LineSource source(path);
  missing = source.missing();
  FreeFormReader reader(source);
  std::int32_t k = 1;
  while (k <= nmax) {
    if (!reader.skip_line()) break;
    ++k;
  }
  // k is one ahead of the lines counted: three lines and nmax 10 leave k at 4, giving 3.
  return k - 1;
}

// The listing of points 1..n, formatted by the output worker straight into the
// run log (T and F of these points no longer change).
void list_points(const RunState& s, RunLog& log, std::int32_t n) {
  // s is captured by reference and written out later, so it must outlive the log's queued work.
  log.then([&s, n](OutputFile& file) {
    static const Format kListing = Format::parse("(I5,3X,F12.7,1PE15.7)");
    for (std::int32_t k = 1; k <= n; ++k) {
      kListing.write(file.buffer(), {k, s.T[k], s.F[k]});
      file.maybe_flush();
    }
  });
}

}  // namespace

void read_load_cell_record(RunState& s, RunLog& log) {
  const std::string path = input_path(s.in.original);
  bool missing = false;
  // An imported record: its samples, read as the plain record's would be.
  const std::vector<double>* imported = s.imported.present ? &s.imported.thrust : nullptr;
  // A negative nmax becomes 0 before the cast, which would otherwise turn it into a huge limit.
  if (imported)
    s.nc = static_cast<std::int32_t>(std::min<std::size_t>(
        imported->size(), static_cast<std::size_t>(std::max<std::int32_t>(s.in.nmax, 0))));
  else
    s.nc = count_records(path, s.in.nmax, missing);
  if (s.nc == 0) {
    throw RunError(path, missing         ? "o arquivo do registro não existe"
                         : s.in.nmax < 1 ? "nmax (item 7 do caso) é menor que 1: nenhum ponto"
                                         : "o registro está vazio: nenhum ponto");
  }

  log.message("Vai alocar memória para os vetores");
  // Points are numbered from 1; slot 0 stays 0.0.
  const std::size_t n = static_cast<std::size_t>(s.nc) + 1;
  for (auto* v : {&s.T, &s.F, &s.FP, &s.FLUXO_MASSA, &s.VELOCIDADE_EJECAO, &s.P0, &s.FQML})
    v->assign(n, 0.0);

  log.message("vai começar o cálculo de tq, fm, dt, Ag e Ae");
  s.dt = 1.0 / s.in.w;

  log.message("Vai iniciar a leitura de t e F do arquivo original da célula de carga");
  log.message(" ponto    t (s)      F (N)");

  LineSource source(path);
  FreeFormReader reader(source);
  double recorded_time = 0, thrust = 0;
  const ReadTarget targets[] = {ReadTarget::real(recorded_time, "tempo"),
                                ReadTarget::real(thrust, "empuxo")};
  // Declared outside the try so that the handler knows which point failed.
  std::int32_t k = 1;
  try {
    for (; k <= s.nc; ++k) {
      if (imported)
        thrust = (*imported)[static_cast<std::size_t>(k - 1)];
      else
        reader.read(targets);
      // Taken from the index, not the recorded time: at w = 1000, point 3 is at 0.002 s.
      s.T[k] = static_cast<double>(k - 1) * s.dt;
      s.F[k] = thrust;
      // Times rise, so the last assignment wins: ti = 0.0025 with dt = 0.001 leaves first at 3.
      if (s.T[k] <= s.in.ti) s.first = k;
      if (s.T[k] <= s.in.tf) s.last = k;
      if (thrust < 0) s.F[k] = 0;
    }
  } catch (const RunError&) {
    // The listing ends at the point before the one that could not be read.
    list_points(s, log, k - 1);
    throw;
  }
  list_points(s, log, s.nc);
  log.message("Terminou a leitura de t e F do arquivo original da célula de carga");
}
