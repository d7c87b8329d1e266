#pragma once
#include <string>
#include <vector>

#include "campaign/propellant_groups.hpp"

/// About this many points of each firing go into the chart of the burn rates.
inline constexpr std::size_t kBurnRatePoints = 4000;

/// A firing's fit points (p, r) as the chart and the page draw them: in
/// their order, reduced as the overlays reduce a curve (the smallest and the
/// largest r of each stretch) to about kBurnRatePoints.
std::vector<std::pair<double, double>> reduced_rates(const FiringPoints& points);

/// campanha_queima.gnu (Windows-1252, CR LF), drawing into `png_path`: r
/// against p on log axes, each fitted group's firings' points in their own
/// colour and point type (the overlays' colours), "<pasta> (<Caso>)"; the
/// Nakka points marked; each group's pooled law (dashed) and its pieces
/// (solid) over their pressures, drawn first, under the points; the axes
/// over the data's own range with ticks at round values. Example of its plot
/// line's start:
///   plot $lei2 with lines dt (14,6) lw 2.5 lc rgb '#555555' title 'lei conjunta (KNSB)', \ (then)
///        $peca2_1 with lines lw 3 lc rgb '#B00000' title 'peça 1 (KNSB)', \ (and so on)
std::string burn_rate_script(const std::vector<PropellantGroup>& groups,
                             const std::string& png_path);
