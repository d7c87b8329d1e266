/*
 * Lays the certification figures beside the program's own burn time, mean thrust and class, so
 * that the effect of the two choices of burn limits can be compared. certification_blocks()
 * gathers the names, descriptions and values, and write_certification_report() puts them after the
 * header block.
 */
#include "reports/certification_report.hpp"

#include "figures/motor_class.hpp"
#include "reports/figure_lines.hpp"
#include "reports/header_block.hpp"
#include "run/paths.hpp"
#include "textio/output_file.hpp"

std::vector<FigureBlock> certification_blocks(const RunState& s, const CertificationFigures& c) {
  return {
      {" ---------- FIGURAS DE CERTIFICAÇÃO (NFPA 1125) ----------",
       {
           figure("Fmax", "empuxo máximo (N)", c.Fmax),
           figure("t5i", "tempo do primeiro cruzamento de 5 % de Fmax, na subida (s)", c.t5i),
           figure("t5f", "tempo do último cruzamento de 5 % de Fmax, na descida (s)", c.t5f),
           figure("tq5", "tempo de queima entre os cruzamentos = t5f - t5i (s)", c.tq5),
           figure("I5", "impulso entre t5i e t5f (N.s)", c.I5),
           figure("Fmed5", "empuxo médio entre t5i e t5f = I5/tq5 (N)", c.Fmed5),
           figure("It", "impulso total real, o da saída A (N.s)", c.It),
           figure("Is", "impulso específico médio, o da saída A (s)", c.Is),
           figure_text("classe5", "designação de certificação (classe de It e Fmed5)", c.classe5),
           figure("pclasse", "posição de It dentro da classe (%)", c.pclasse),
           figure("t0", "tempo do registro que é o tempo 0 dos arquivos de motor (s)", c.t_zero),
       }},
      {" ---------- FIGURAS DO PROGRAMA, PARA COMPARAÇÃO (SAÍDA A) ----------",
       {
           figure("ti", "tempo original inicial (s)", s.in.ti),
           figure("tf", "tempo original final (s)", s.in.tf),
           figure("tq", "tempo de queima (s)", s.tq),
           figure("Fmed", "empuxo médio (N)", s.Fmed),
           figure_text("classe", "classificação do motor", motor_designation(s.classe, s.Fmed)),
       }},
  };
}

void write_certification_report(const RunState& s, const CertificationFigures& c) {
  // The second block reads tq, Fmed and classe from the run's state, so these must be computed
  // before the report is written.
  OutputFile file(result_path(s.in.Caso, "_certificacao.txt"));
  std::string& out = file.buffer();
  write_header_block(out, s.in.Caso, s.in.Titulo);
  write_figure_blocks(out, certification_blocks(s, c));
  file.close();
}
