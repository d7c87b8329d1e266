#include "physics/grain_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.141592653589793;

// End faces that burn in each segment.
double burning_faces(const GrainSegments& g) {
  return 2.0 - static_cast<double>(g.inhibited_faces);
}

// The real root of x³ + b x² + c x + e = 0 nearest to [lo, hi].
double cubic_root_near(double b, double c, double e, double lo, double hi) {
  const double shift = b / 3;
  const double p = c - b * b / 3;
  const double q = 2 * b * b * b / 27 - b * c / 3 + e;
  const double disc = (q / 2) * (q / 2) + (p / 3) * (p / 3) * (p / 3);
  double roots[3];
  int count = 0;
  if (p < 0 && disc <= 0) {
    const double m = 2 * std::sqrt(-p / 3);
    const double arg = std::clamp(3 * q / (2 * p) * std::sqrt(-3 / p), -1.0, 1.0);
    const double phi = std::acos(arg) / 3;
    for (int k = 0; k < 3; ++k) roots[count++] = m * std::cos(phi - 2 * kPi * k / 3) - shift;
  } else {
    const double root = std::sqrt(std::max(disc, 0.0));
    roots[count++] = std::cbrt(-q / 2 + root) + std::cbrt(-q / 2 - root) - shift;
  }
  double best = roots[0], best_gap = INFINITY;
  for (int k = 0; k < count; ++k) {
    const double gap = roots[k] < lo ? lo - roots[k] : roots[k] > hi ? roots[k] - hi : 0;
    if (gap < best_gap) {
      best_gap = gap;
      best = roots[k];
    }
  }
  return best;
}

// The remaining volume and the burning area of one kind of segments.
double kind_volume(const GrainSegments& g, double s) {
  if (s >= segment_web(g)) return 0;
  const double x = g.core + 2 * s;
  const double length = g.length - burning_faces(g) * s;
  return g.count * (kPi / 4) * (g.outside * g.outside - x * x) * length;
}

double kind_area(const GrainSegments& g, double s) {
  if (s > segment_web(g)) return 0;
  const double x = g.core + 2 * s;
  const double length = g.length - burning_faces(g) * s;
  return g.count *
         (kPi * x * length + burning_faces(g) * (kPi / 4) * (g.outside * g.outside - x * x));
}

// The closed-form regression of equal segments (see regression_for_volume).
double equal_segments_regression(const GrainSegments& g, double volume) {
  const double web = segment_web(g);
  // In the core diameter x = core + 2s: (D² − x²)(c − a·x) = K, with
  // a = faces/2, c = length + a·core and K = 4·volume/(count·π).
  const double D2 = g.outside * g.outside;
  const double a = burning_faces(g) / 2;
  const double c = g.length + a * g.core;
  const double K = 4 * volume / (g.count * kPi);
  double x = 0;
  if (a == 0) {
    x = std::sqrt(D2 - K / c);
  } else {
    x = cubic_root_near(-c / a, -D2, (D2 * c - K) / a, g.core, g.core + 2 * web);
  }
  return std::clamp((x - g.core) / 2, 0.0, web);
}

// The regression of segments that differ: the volume falls monotonically from
// s = 0 to the web, so the root stays inside [lo, hi]; a Newton step that
// would leave the bracket (or a zero area) is replaced by its midpoint.
double bracketed_regression(const Grain& g, double volume, double web) {
  double lo = 0, hi = web, s = web / 2;
  for (int i = 0; i < 200; ++i) {
    const double excess = grain_volume(g, s) - volume;  // > 0: s too small
    if (excess == 0) return s;
    (excess > 0 ? lo : hi) = s;
    const double area = burning_area(g, s);
    double next = area > 0 ? s + excess / area : lo + (hi - lo) / 2;
    if (!(next > lo && next < hi)) next = lo + (hi - lo) / 2;
    if (next == s || hi - lo <= 4 * std::numeric_limits<double>::epsilon() * web) return next;
    s = next;
  }
  return s;
}

}  // namespace

void add_segments(Grain& g, const GrainSegments& n) {
  for (GrainSegments& k : g.kinds)
    if (k.outside == n.outside && k.core == n.core && k.length == n.length &&
        k.inhibited_faces == n.inhibited_faces) {
      k.count += n.count;
      return;
    }
  g.kinds.push_back(n);
}

double segment_web(const GrainSegments& g) {
  const double radial = (g.outside - g.core) / 2;
  const double faces = burning_faces(g);
  return faces > 0 ? std::min(radial, g.length / faces) : radial;
}

double grain_web(const Grain& g) {
  double web = 0;
  for (const GrainSegments& k : g.kinds) web = std::max(web, segment_web(k));
  return web;
}

double grain_volume(const Grain& g, double s) {
  double v = 0;
  for (const GrainSegments& k : g.kinds) v += kind_volume(k, s);
  return v;
}

double burning_area(const Grain& g, double s) {
  double area = 0;
  for (const GrainSegments& k : g.kinds) area += kind_area(k, s);
  return area;
}

double regression_for_volume(const Grain& g, double volume) {
  const double web = grain_web(g);
  if (!(volume < grain_volume(g, 0))) return 0;
  if (!(volume > 0)) return web;
  double s = g.kinds.size() == 1 ? equal_segments_regression(g.kinds.front(), volume)
                                 : bracketed_regression(g, volume, web);
  for (int i = 0; i < 2; ++i) {
    const double area = burning_area(g, s);
    if (!(area > 0)) break;
    s = std::clamp(s + (grain_volume(g, s) - volume) / area, 0.0, web);
  }
  return s;
}
