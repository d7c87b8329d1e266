#pragma once
#include <string>

#include "campaign/comparison.hpp"

class ChartPlotter;

/// Which curve of the cases an overlay chart shows.
enum class Overlay { Thrust, Pressure };

/// The colour of the i-th of the overlays' 12 styles ("#D55E00" for i = 1), from 0, round again
/// after 12.
const char* overlay_colour(std::size_t i);

/// The gnuplot script of an overlay chart (Windows-1252, CR LF) that draws
/// into `png_path`: every successful case's curve from its own start of burn,
/// its points inline, labelled "<pasta> (<Caso>)", each case with its own
/// colour, dash pattern and width (12 styles, then they come round again).
/// Example of its last lines (the first ends in a backslash, gnuplot's line
/// continuation):
///   plot $caso1 with lines lc rgb '#000000' dt 1 lw 3 title 'ensaio1 (exemplo)', \ (and so on)
///        $caso2 with lines lc rgb '#D55E00' dt (14,6) lw 3 title 'ensaio2 (exemplo)'
std::string overlay_script(const Comparison& c, Overlay which, const std::string& png_path);

/// Writes "<dir>/campanha_empuxo.gnu" or "campanha_pressao.gnu" and, when a
/// plotter is found, its PNG beside it, each put in place whole (the PNG is
/// drawn into its partial file first). Nothing is drawn without a successful
/// case. Throws RunError naming the script when it cannot be written.
void make_overlay_chart(const Comparison& c, Overlay which, const std::string& dir,
                        ChartPlotter& plotter);
