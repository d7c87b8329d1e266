#pragma once
#include <vector>

#include "figures/uncertainty.hpp"
#include "reports/figure_lines.hpp"
#include "run/run_state.hpp"

// resultados/<Caso>_incerteza.txt, Windows-1252 with CR LF: the header block
// of report A; the sources of uncertainty; for each figure its value (`It`),
// combined standard uncertainty (`u_It`), expanded uncertainty at k = 2
// (`U_It`), the Monte Carlo's standard deviation and mean when drawn
// (`u_It_mc`, `It_mc`) and the budget, one line per source given
// (`u_It_celula`, `u_It_zero`, `u_It_ruido`, `u_It_relogio`, `u_It_massa`,
// `u_It_dg`, `u_It_de`); then the class of It (`classe`), the probability
// that its letter is right (`p_letra`) and the probability of It in each
// neighbour and in it (`p_classe_H`, `p_classe_I`, `p_classe_J`). One figure per line,
// "   nome = descrição (unidade) = valor", values as 1PE15.6.
void write_uncertainty_report(const RunState& s, const UncertaintyFigures& u);

/// The report's figure lines as blocks, in the report's order (the sources
/// and draws, each figure, the class), for the web page, which shows the
/// same texts.
std::vector<FigureBlock> uncertainty_blocks(const RunState& s, const UncertaintyFigures& u);
