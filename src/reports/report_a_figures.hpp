#pragma once
#include <cstdint>
#include <vector>

#include "reports/figure_lines.hpp"
#include "run/run_state.hpp"

/// Report A's figures as blocks of figure lines, in the report's order, each
/// value the field report A prints (1PE15.6, 1PE15.7 or an integer field), so
/// that the web page shows what the report shows:
///   {" ---------- RESULTADOS PRINCIPAIS ----------",
///    {{"It", "impulso total real (Ns)", "   3.543149E+02"}, ...}}
/// The thrust statistics line gives one figure per column, the estimated
/// masses one figure each.
std::vector<FigureBlock> report_a_blocks(const RunState& s);

/// The expansion that report A's nozzle-model heading names, in UTF-8:
/// mode 0 -> "ATÉ A GARGANTA", 1 -> "ÓTIMA", any other -> "ATÉ UM DIÂMETRO FIXO".
const char* expansion_mode_text(std::int32_t mode);
