#pragma once
#include <cstddef>
#include <span>
#include <vector>

/// The points of long series kept for a chart that cannot draw them all:
/// series of equal length n, sharing their x, are cut into equal runs of
/// consecutive points (buckets), and each bucket keeps, of every series, the
/// point of its smallest and of its largest value (NaN values, and those past
/// the end of a shorter series, skipped); the first and the last point are
/// kept too. No peak or trough is lost. The buckets are as many as keep the
/// points within max_points (at least max_points / 2k for k series, more when
/// the series' extremes share points), so a chart gets at most about
/// max_points points. Returns the kept indices, increasing, each once; all of
/// them when n <= max_points. Example: one series 0 5 1 1 9 0 2 2,
/// max_points 4 (2 buckets of 4) -> 0 1 4 5 7 (the first, 5, 9 with 0 beside
/// it, the last).
std::vector<std::size_t> min_max_indices(std::span<const std::span<const double>> series,
                                         std::size_t n, std::size_t max_points);
