/*
 * Thins a stream of points in one pass: add() tracks the current bucket's extremes, close_bucket()
 * moves them to the kept points, and finish() closes a partial bucket, adds the last point if
 * needed and resets.
 */
#include "campaign/curve_reduction.hpp"

#include <cmath>

CurveReduction::CurveReduction(std::size_t bucket) : bucket_(bucket < 1 ? 1 : bucket) {}

void CurveReduction::add(double t, double value) {
  if (!std::isfinite(t) || !std::isfinite(value)) return;
  const CurvePoint p{t, value};
  if (count_ == 0) kept_.push_back(p);  // the first point
  last_ = p;
  ++count_;
  // The strict comparisons keep the earliest of equal values; positions count from 1.
  if (in_bucket_ == 0 || value < lo_.value) lo_ = p, lo_at_ = count_;
  if (in_bucket_ == 0 || value > hi_.value) hi_ = p, hi_at_ = count_;
  if (++in_bucket_ == bucket_) close_bucket();
}

void CurveReduction::close_bucket() {
  if (in_bucket_ == 0) return;
  in_bucket_ = 0;
  const bool lo_first = lo_at_ <= hi_at_;
  const CurvePoint& a = lo_first ? lo_ : hi_;
  const CurvePoint& b = lo_first ? hi_ : lo_;
  const std::size_t a_at = lo_first ? lo_at_ : hi_at_, b_at = lo_first ? hi_at_ : lo_at_;
  // Position 1 was kept by add() already, and a bucket with one extreme gives one point.
  if (a_at != 1) kept_.push_back(a);
  if (b_at != a_at && b_at != 1) kept_.push_back(b);
}

std::vector<CurvePoint> CurveReduction::finish() {
  const std::size_t last_bucket_end = count_;
  close_bucket();
  // The last point, unless its bucket kept it already.
  if (count_ > 1 && (lo_at_ != last_bucket_end && hi_at_ != last_bucket_end))
    kept_.push_back(last_);
  std::vector<CurvePoint> out = std::move(kept_);
  kept_.clear();
  count_ = in_bucket_ = 0;
  return out;
}
