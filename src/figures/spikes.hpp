#pragma once
#include <cstddef>
#include <vector>

/// A sample that replace_spikes replaced.
struct ReplacedSpike {
  std::size_t index;
  double was, now;
};

/// Replaces every isolated wild reading of `F` by the median of its
/// neighbours (up to 3 on each side, the sample itself left out). A sample is
/// wild when it lies beyond both of its next neighbours, on the same side, by
/// more than the threshold, and beyond the neighbours' median by more than it
/// too; the threshold is the larger of 5 times the neighbours' spread (1.4826
/// times their median absolute deviation) and 10 % of the record's range
/// once each sample is made the median of itself and its two neighbours (a
/// range that isolated spikes do not widen, and that a long idle part's noise
/// does not narrow to the noise's). The tests are made on the samples as
/// given, so two spikes side by side are both kept (they are not isolated).
/// Example: {0, 0, 0, 0, 50, 0, 0, 0, 0, 10, 10, 10} -> the 50 becomes 0; the
/// step to 10 stays.
std::vector<ReplacedSpike> replace_spikes(std::vector<double>& F);
