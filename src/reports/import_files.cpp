/*
 * Writes two files from the finished import held in RunState: the samples as a plain two-column
 * record, and a report of how they were obtained. import_report_blocks only builds the text, and
 * write_import_report puts the header block before it and writes the file. The settings in
 * s.options.registro say which steps were asked for and the details in s.imported say what they
 * found, so the optional lines depend on both.
 */
#include "reports/import_files.hpp"

#include <algorithm>

#include "reports/header_block.hpp"
#include "run/paths.hpp"
#include "textio/cp1252.hpp"
#include "textio/output_file.hpp"
#include "textio/shortest_number.hpp"

void write_imported_record(const RunState& s) {
  OutputFile file(result_path(s.in.Caso, "_registro_importado.txt"));
  std::string& out = file.buffer();
  for (std::int32_t k = 1; k <= s.nc; ++k) {
    // T counts from 1 and thrust from 0, so T[1] goes with thrust[0] and T[nc] with thrust[nc -
    // 1]; thrust must hold at least nc samples.
    append_shortest(out, s.T[k]);
    out += ' ';
    append_shortest(out, s.imported.thrust[static_cast<std::size_t>(k - 1)]);
    out += "\r\n";
    file.maybe_flush();
  }
  file.close();
}

std::vector<FigureBlock> import_report_blocks(const RunState& s) {
  const ImportedRecord& m = s.imported;
  const ImportDetails& d = m.details;
  const ImportSettings& r = s.options.registro;
  std::vector<FigureBlock> blocks;
  std::vector<FigureLine>* lines = nullptr;
  auto block = [&](const char* title) {
    blocks.push_back({title, {}});
    // The pointer is taken again after each push_back, since growing blocks can move the earlier
    // ones and leave an old pointer dangling. The helpers below write through it, so block must be
    // called before the first of them.
    lines = &blocks.back().lines;
  };
  auto real = [&](std::string_view name, std::string_view what, double v) {
    lines->push_back(figure(name, what, v));
  };
  auto raw = [&](std::string_view name, std::string_view what, const std::string& cp1252_text) {
    lines->push_back(figure_text(name, what, cp1252_text));
  };
  auto text = [&](std::string_view name, std::string_view what, const std::string& utf8) {
    // Takes UTF-8 and converts it, while raw takes bytes already in Windows-1252, such as the
    // path; a text sent through the wrong one of the two would have its accented letters spoiled.
    raw(name, what, to_cp1252(utf8));
  };
  auto count = [&](std::string_view name, std::string_view what, std::size_t n) {
    raw(name, what, std::to_string(n));
  };

  block(" ---------- LEITURA DO REGISTRO ----------");
  raw("arquivo", "registro da célula de carga", d.path);
  text("forma", "forma do arquivo",
       d.labview ? "texto de medição do LabVIEW (.lvm)" : "tabela de colunas");
  text("cabecalho", "linhas puladas antes da primeira amostra",
       std::to_string(d.lines_skipped) +
           (d.heading_given ? " (dadas em registro_cabecalho)" : " (as que não são amostras)"));
  text("separador", "separador dos campos", d.separator);
  text("decimal", "marca decimal", d.decimal == ',' ? "vírgula" : "ponto");
  count("coluna do empuxo", "coluna do empuxo (contada de 1)",
        static_cast<std::size_t>(d.thrust_column));
  text("coluna do tempo", "coluna do tempo (contada de 1)",
       d.time_column == 0 ? "nenhuma (amostras à frequência w do caso)"
                          : std::to_string(d.time_column) + " (" + r.unidade_tempo + ")");
  count("amostras", "linhas de amostra lidas", d.samples_read);
  // Without a time column the record has no stamps of its own, so its steps, gaps and merged
  // stamps are left out; the grid's w and sample count further down are printed in either case.
  if (d.time_column != 0) {
    real("t0", "primeiro tempo do registro (s)", d.first_time);
    real("passo", "passo mediano do registro (s)", d.step_median);
    real("passo min", "menor passo do registro (s)", d.step_min);
    real("passo max", "maior passo do registro (s)", d.step_max);
    real("lacuna", "maior lacuna do registro: tempo em que começa (s)", d.largest_gap_at);
    count("repetidos", "amostras de tempo repetido, tomadas pela média com a anterior",
          d.stamps_merged);
    // This count is printed even when it is 0. The lines after it come from a separate list, whose
    // label speaks of the first 20 gaps, so they can be fewer than the count.
    count("lacunas na queima",
          "passos de mais de 5 passos 1/w (e do dobro do passo mediano) dentro da queima "
          "(empuxo acima de 5 % do máximo), interpolados linearmente",
          d.gaps_in_burn_count);
    for (const ImportDetails::Gap& g : d.gaps_in_burn)
      text("lacuna na queima", "de quando a quando (s; as 20 primeiras)",
           shortest(g.from) + " a " + shortest(g.to));
  }
  real("w", "frequência da grade da avaliação (Hz)", s.in.w);
  count("pontos", "amostras na grade de passo 1/w (antes de nmax)", d.grid_samples);

  block(" ---------- UNIDADE, PICOS, TARA E FILTRO ----------");
  text("unidade", "unidade do empuxo e calibração", d.calibration);
  text("inverter", "sinal das leituras",
       r.inverter ? "trocado (registro_inverter = 1)" : "como lido");
  // With the median rule on, finding no spike still prints a count of 0, which tells that case
  // apart from the one where the step was not asked for.
  if (r.picos == "mediana") {
    count("picos", "amostras isoladas trocadas pela mediana das vizinhas", d.spikes.size());
    for (const ImportDetails::Spike& p : d.spikes)
      text("pico", "tempo (s), valor lido e valor posto (N)",
           shortest(p.t) + ": " + shortest(p.was) + " -> " + shortest(p.now));
  } else {
    text("picos", "troca de picos isolados", "não (registro_picos ausente)");
  }
  text("tara", "tara subtraída",
       r.tara == "nenhuma" ? "nenhuma"
       : r.tara == "inicio"
           ? "início: o nível em repouso antes da ignição"
           : "início e fim: do nível antes da ignição ao de depois da queima, na proporção do "
             "impulso já entregue");
  text("repouso", "fim da parte em repouso antes da ignição",
       d.idle_given ? "dado em tara_ate_s" : "achado pelo programa (veja o README)");
  count("n repouso", "amostras da grade em repouso antes da ignição", m.idle_samples);
  real("t repouso", "tempo da última amostra em repouso, no relógio do registro (s)", d.idle_end_s);
  // The levels shown follow the choice of tare: "nenhuma" prints neither, "inicio" prints tara1
  // and "inicio_e_fim" prints tara1 and tara2.
  if (r.tara != "nenhuma") real("tara1", "nível em repouso antes da ignição (N)", m.tare_start);
  if (r.tara == "inicio_e_fim") {
    count("n repouso2", "amostras da grade em repouso depois da queima", d.idle_after);
    real("t repouso2",
         "tempo da primeira amostra em repouso depois da queima, no relógio do registro (s)",
         d.idle_after_s);
    real("tara2", "nível em repouso depois da queima (N)", m.tare_end);
  }
  // The cutoff is optional, so it is dereferenced only after this test; with none set, the report
  // says so instead of leaving the line out.
  if (r.filtro_hz)
    real("filtro", "corte do filtro passa-baixas de Butterworth de ordem 4, ida e volta (Hz)",
         *r.filtro_hz);
  else
    text("filtro", "filtro passa-baixas", "nenhum");
  real("Fmin lido", "menor empuxo lido, em N, antes de picos, tara e filtro (N)",
       d.range_before_min);
  real("Fmax lido", "maior empuxo lido, em N, antes de picos, tara e filtro (N)",
       d.range_before_max);
  real("Fmin", "menor empuxo na grade, depois de tara e filtro (N)", d.range_after_min);
  real("Fmax", "maior empuxo na grade, depois de tara e filtro (N)", d.range_after_max);
  return blocks;
}

void write_import_report(const RunState& s) {
  OutputFile file(result_path(s.in.Caso, "_importacao.txt"));
  std::string& out = file.buffer();
  write_header_block(out, s.in.Caso, s.in.Titulo);
  write_figure_blocks(out, import_report_blocks(s));
  file.close();
}
