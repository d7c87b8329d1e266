#pragma once
#include <cstddef>
#include <span>

/// How many leading samples of an evenly spaced thrust record are the idle
/// part before ignition, found from the record alone:
///  - the idle level and its spread are the median and the scaled median
///    absolute deviation (1.4826 × MAD) of the earliest half of the samples
///    before the peak;
///  - ignition is the first sample above the idle level by more than the larger
///    of 5 % of (peak − idle level) and 5 spreads;
///  - the idle part ends where the rise starts: going back from ignition, the
///    first sample within 3 spreads of the idle level is its last one.
/// A record that rises from its first sample has no idle part (0); an empty
/// record or one that never rises gives 0 as well.
/// Example: 100 samples at 1.0 ± 0.1 N, then a burn peaking at 500 N: 100.
std::size_t idle_samples_before_ignition(std::span<const double> F);
