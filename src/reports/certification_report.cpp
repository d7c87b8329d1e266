#include "reports/certification_report.hpp"

#include "figures/motor_class.hpp"
#include "reports/figure_lines.hpp"
#include "reports/header_block.hpp"
#include "run/paths.hpp"
#include "textio/output_file.hpp"

void write_certification_report(const RunState& s, const CertificationFigures& c) {
  OutputFile file(result_path(s.in.Caso, "_certificacao.txt"));
  std::string& out = file.buffer();
  write_header_block(out, s.in.Caso, s.in.Titulo);
  write_report_line(out, "");
  write_report_line(out, " ---------- FIGURAS DE CERTIFICAÇÃO (NFPA 1125) ----------");
  write_report_line(out, "");
  write_figure_line(out, "Fmax", "empuxo máximo (N)", c.Fmax);
  write_figure_line(out, "t5i", "tempo do primeiro cruzamento de 5 % de Fmax, na subida (s)",
                    c.t5i);
  write_figure_line(out, "t5f", "tempo do último cruzamento de 5 % de Fmax, na descida (s)", c.t5f);
  write_figure_line(out, "tq5", "tempo de queima entre os cruzamentos = t5f - t5i (s)", c.tq5);
  write_figure_line(out, "I5", "impulso entre t5i e t5f (N.s)", c.I5);
  write_figure_line(out, "Fmed5", "empuxo médio entre t5i e t5f = I5/tq5 (N)", c.Fmed5);
  write_figure_line(out, "It", "impulso total real, o da saída A (N.s)", c.It);
  write_figure_line(out, "Is", "impulso específico médio, o da saída A (s)", c.Is);
  write_figure_text(out, "classe5", "designação de certificação (classe de It e Fmed5)", c.classe5);
  write_figure_line(out, "pclasse", "posição de It dentro da classe (%)", c.pclasse);
  write_figure_line(out, "t0", "tempo do registro que é o tempo 0 dos arquivos de motor (s)",
                    c.t_zero);
  write_report_line(out, "");
  write_report_line(out, " ---------- FIGURAS DO PROGRAMA, PARA COMPARAÇÃO (SAÍDA A) ----------");
  write_report_line(out, "");
  write_figure_line(out, "ti", "tempo original inicial (s)", s.in.ti);
  write_figure_line(out, "tf", "tempo original final (s)", s.in.tf);
  write_figure_line(out, "tq", "tempo de queima (s)", s.tq);
  write_figure_line(out, "Fmed", "empuxo médio (N)", s.Fmed);
  write_figure_text(out, "classe", "classificação do motor", motor_designation(s.classe, s.Fmed));
  file.close();
}
