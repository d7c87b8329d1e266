#pragma once
#include <cstddef>
#include <span>

/// How many leading samples of an evenly spaced thrust record are the idle
/// part before ignition, found from the record alone:
///  - the idle level and its spread are the median and the scaled median
///    absolute deviation (1.4826 × MAD) of the earliest half of the samples
///    before the thrust first passes halfway to the peak (halfway from the
///    median of the first tenth of the samples before the peak, at least 5);
///  - the stretches above the idle level by more than the larger of 5 % of
///    (peak − idle level) and 5 spreads are the candidates; ignition is the
///    first sample of the first one whose sum of (F − idle level) is at least
///    half the largest such sum (so a short push by hand before the test, or
///    an igniter's blip, is not taken for the burn even above its peak);
///  - the idle part ends where the rise starts: going back from ignition, the
///    first sample within 3 spreads (at least 1 % of peak − idle level) of
///    the idle level is its last one.
/// A record that rises from its first sample has no idle part (0); an empty
/// record or one that never rises gives 0 as well.
/// Example: 100 samples at 1.0 ± 0.1 N, then a burn peaking at 500 N: 100;
/// the same with a 3-sample push to 800 N at sample 60 inside the idle part: 100.
std::size_t idle_samples_before_ignition(std::span<const double> F);
