#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

/// The samples of times `t` (s, strictly increasing) and
/// thrusts `F` put on the evenly spaced grid t[0] + k/w, k = 0, 1, ... up to
/// the last time (within 1e-9 of a step), by linear interpolation between the
/// samples on either side. Example: t = {0, 0.3, 1}, F = {0, 3, 10}, w = 2 ->
/// {0, 5, 10} at 0, 0.5 and 1 s.
std::vector<double> grid_samples(std::span<const double> t, std::span<const double> F,
                                 std::int32_t w);

/// The steps between successive times: median, smallest, largest, and where
/// the largest starts. All 0 for fewer than 2 times.
struct StepFigures {
  double median = 0, smallest = 0, largest = 0, largest_at = 0;
};
StepFigures step_figures(std::span<const double> t);
