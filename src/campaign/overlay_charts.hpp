#pragma once
#include <optional>
#include <string>

#include "campaign/comparison.hpp"
#include "campaign/comparison_charts.hpp"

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

/// The chart "<dir>/campanha_empuxo" or "<dir>/campanha_pressao", its script
/// from overlay_script() on `c` (which must outlive it); none without a
/// successful case that has the curve.
std::optional<ComparisonChart> overlay_chart(const Comparison& c, Overlay which,
                                             const std::string& dir);
