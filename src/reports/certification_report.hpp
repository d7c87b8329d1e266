#pragma once
#include <vector>

#include "figures/certification.hpp"
#include "reports/figure_lines.hpp"
#include "run/run_state.hpp"

// resultados/<Caso>_certificacao.txt, Windows-1252 with CR LF: the header block
// of report A, the certification figures one per line, then the program's own
// figures under their report A names, for comparison. Values are 1PE15.6;
// for the example case (examples/entrada):
//
//   #
//   #  Saída do programa PROPULSIGRAF 2.0.6.2, versão de 19 Nov 2012
//   ...                                    (the seven lines of the header block)
//
//    ---------- FIGURAS DE CERTIFICAÇÃO (NFPA 1125) ----------
//
//   Fmax = empuxo máximo (N) =    1.809141E+02
//   t5i = tempo do primeiro cruzamento de 5 % de Fmax, na subida (s) =    9.201291E-03
//   t5f = tempo do último cruzamento de 5 % de Fmax, na descida (s) =    2.573173E+00
//   tq5 = tempo de queima entre os cruzamentos = t5f - t5i (s) =    2.563971E+00
//   I5 = impulso entre t5i e t5f (N.s) =    3.538199E+02
//   Fmed5 = empuxo médio entre t5i e t5f = I5/tq5 (N) =    1.379968E+02
//   It = impulso total real, o da saída A (N.s) =    3.543149E+02
//   Is = impulso específico médio, o da saída A (s) =    1.204335E+02
//   classe5 = designação de certificação (classe de It e Fmed5) = I138
//   pclasse = posição de It dentro da classe (%) =    1.072340E+01
//   t0 = tempo do registro que é o tempo 0 dos arquivos de motor (s) =    1.005000E+00
//
//    ---------- FIGURAS DO PROGRAMA, PARA COMPARAÇÃO (SAÍDA A) ----------
//
//   ti = tempo original inicial (s) =    1.006000E+00
//   tf = tempo original final (s) =    3.652000E+00
//   tq = tempo de queima (s) =    2.646000E+00
//   Fmed = empuxo médio (N) =    1.339058E+02
//   classe = classificação do motor = I134
//
// t5i and t5f are on the motor files' time axis (t0 on the record's).
/// The report's two blocks of figure lines (the web page shows the same).
std::vector<FigureBlock> certification_blocks(const RunState& s, const CertificationFigures& c);

void write_certification_report(const RunState& s, const CertificationFigures& c);
