#pragma once
#include <cstddef>
#include <vector>

#include "campaign/comparison.hpp"

/// A curve reduced for a chart as its points come, without holding them: the
/// points are taken in buckets of `bucket` points, and of each bucket the
/// smallest and the largest value are kept, in their order; the first and the
/// last point are always kept. Points that are not finite are skipped.
/// Example: bucket 3, values 1 5 2 | 0 4 3 | 7 -> 1 5 | 0 4 | 7 (the first, 1,
/// is the bucket's smallest).
class CurveReduction {
 public:
  explicit CurveReduction(std::size_t bucket);
  void add(double t, double value);
  /// The kept points; the reduction starts again empty.
  std::vector<CurvePoint> finish();

 private:
  void close_bucket();
  std::size_t bucket_, in_bucket_ = 0;
  CurvePoint lo_, hi_, last_;
  std::size_t lo_at_ = 0, hi_at_ = 0, count_ = 0;
  std::vector<CurvePoint> kept_;
};
