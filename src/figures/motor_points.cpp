/*
 * Turns the processed curve into the points of the motor files in steps that feed one another: the
 * points from the first to the last positive thrust with a closing zero, then their rounding and
 * merging, then the thinning. Thinning starts from a few fixed points and keeps splitting the
 * segment with the largest deviation, taken from a priority queue. Both later steps rely on the
 * final zero being last, and times must rise from point to point, since the line in a segment
 * divides by their difference.
 */
#include "figures/motor_points.hpp"

#include <cmath>
#include <queue>

#include "figures/certification.hpp"

namespace {

double area(const MotorPoint& a, const MotorPoint& b) {
  return (b.t - a.t) * (a.f + b.f) * 0.5;
}

std::int64_t microseconds(double t) {
  return std::llround(t * 1e6);
}

// The segment between two chosen points and the point between them farthest
// in thrust from the line joining them.
struct Segment {
  std::size_t a = 0, b = 0, far = 0;
  double deviation = 0;
};

struct FartherFirst {
  bool operator()(const Segment& x, const Segment& y) const {
    if (x.deviation != y.deviation) return x.deviation < y.deviation;
    return x.far > y.far;  // equal deviations: the earlier point first
  }
};

Segment segment(const std::vector<MotorPoint>& p, std::size_t a, std::size_t b) {
  // Starting at -1 lets a point exactly on the line (d = 0) still replace `a` as `far`, so that a
  // split falls between the ends.
  Segment s{a, b, a, -1};
  for (std::size_t i = a + 1; i < b; ++i) {
    const double line = p[a].f + (p[b].f - p[a].f) * ((p[i].t - p[a].t) / (p[b].t - p[a].t));
    const double d = std::fabs(p[i].f - line);
    if (d > s.deviation) {
      s.deviation = d;
      s.far = i;
    }
  }
  return s;
}

}  // namespace

std::vector<MotorPoint> kept_points(const RunState& s) {
  std::vector<MotorPoint> out;
  const std::int32_t k0 = first_positive_point(s);
  const std::int32_t k1 = last_positive_point(s);
  if (k0 == 0) return out;
  const double w = s.in.w;
  out.reserve(static_cast<std::size_t>(k1 - k0) + 2);
  for (std::int32_t k = k0; k <= k1; ++k) {
    const double f = s.F[k] > 0 ? s.F[k] : kInteriorZero;
    out.push_back({static_cast<double>(k - k0 + 1) / w, f, 0});
  }
  out.push_back({static_cast<double>(k1 - k0 + 2) / w, 0, 0});
  return out;
}

double impulse_from_origin(const std::vector<MotorPoint>& points) {
  double I = 0;
  // Starts as (0, 0), so the first trapezoid runs from the origin.
  MotorPoint before;
  for (const MotorPoint& p : points) {
    I = I + area(before, p);
    before = p;
  }
  return I;
}

std::vector<MotorPoint> rounded_points(const std::vector<MotorPoint>& kept) {
  std::vector<MotorPoint> out;
  out.reserve(kept.size());
  std::int64_t previous = 0;  // microseconds of the point before (the origin first)
  for (std::size_t i = 0; i < kept.size(); ++i) {
    MotorPoint r;
    r.t = round_half_up(kept[i].t, kTimeDecimals);
    r.f_decimals = kThrustDecimals;
    r.f = round_half_up(kept[i].f, r.f_decimals);
    while (kept[i].f > 0 && r.f == 0 && r.f_decimals < 400)
      r.f = round_half_up(kept[i].f, ++r.f_decimals);
    // Compared as whole microseconds, since a difference of doubles such as 0.00003 - 0.00002
    // could land just under the least step.
    const std::int64_t us = microseconds(r.t);
    const bool final_zero = i + 1 == kept.size();
    if (us - previous >= kMinStepMicroseconds) {
      out.push_back(r);
      previous = us;
    } else if (final_zero) {
      // This never moves the zero back, as it was closer than the step: 0.000102 after 0.0001
      // becomes 0.00011.
      previous = previous + kMinStepMicroseconds;
      r.t = static_cast<double>(previous) / 1e6;
      out.push_back(r);
    } else if (!out.empty() && r.f > out.back().f) {
      // The decimals move with the thrust, so that the value is still described by the precision
      // it was rounded to.
      out.back().f = r.f;
      out.back().f_decimals = r.f_decimals;
    }
  }
  return out;
}

std::vector<MotorPoint> thinned_points(const std::vector<MotorPoint>& points, double full_impulse,
                                       std::int32_t cap) {
  const std::size_t n = points.size();
  if (cap == 0 || n <= static_cast<std::size_t>(cap) || n < 3) return points;

  std::size_t peak = 0;
  for (std::size_t i = 1; i < n; ++i)
    if (points[i].f > points[peak].f) peak = i;
  std::vector<bool> chosen(n, false);
  // These may coincide, as when the first point is the peak; a flag counts such a point once. The
  // early return for n < 3 keeps n - 2 in range.
  for (std::size_t i : {std::size_t{0}, peak, n - 2, n - 1}) chosen[i] = true;

  std::priority_queue<Segment, std::vector<Segment>, FartherFirst> queue;
  std::size_t count = 0;
  double I = 0;
  MotorPoint before;
  std::size_t previous = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!chosen[i]) continue;
    ++count;
    I = I + area(before, points[i]);
    before = points[i];
    if (i > previous + 1) queue.push(segment(points, previous, i));
    previous = i;
  }

  auto close_enough = [&] {
    return std::fabs(I - full_impulse) <= kImpulseTolerance * full_impulse;
  };
  while (!queue.empty()) {
    if (count >= static_cast<std::size_t>(cap) && close_enough()) break;
    const Segment s = queue.top();
    if (s.deviation <= 0) break;  // the rest lie on the chosen lines: nothing changes
    queue.pop();
    chosen[s.far] = true;
    ++count;
    // Two trapezoids replace one, so the impulse stays current without a pass over the points:
    // splitting (0, 0)-(2, 0) at (1, 10) takes away 0 and adds 5 + 5.
    I = I - area(points[s.a], points[s.b]) + area(points[s.a], points[s.far]) +
        area(points[s.far], points[s.b]);
    if (s.far > s.a + 1) queue.push(segment(points, s.a, s.far));
    if (s.b > s.far + 1) queue.push(segment(points, s.far, s.b));
  }

  std::vector<MotorPoint> out;
  out.reserve(count);
  for (std::size_t i = 0; i < n; ++i)
    if (chosen[i]) out.push_back(points[i]);
  return out;
}
