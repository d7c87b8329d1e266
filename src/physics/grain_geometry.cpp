#include "physics/grain_geometry.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

// End faces that burn in each segment.
double burning_faces(const Grain& g) {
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

}  // namespace

double grain_web(const Grain& g) {
  const double radial = (g.outside - g.core) / 2;
  const double faces = burning_faces(g);
  return faces > 0 ? std::min(radial, g.length / faces) : radial;
}

double grain_volume(const Grain& g, double s) {
  if (s >= grain_web(g)) return 0;
  const double x = g.core + 2 * s;
  const double length = g.length - burning_faces(g) * s;
  return g.segments * (kPi / 4) * (g.outside * g.outside - x * x) * length;
}

double burning_area(const Grain& g, double s) {
  if (s > grain_web(g)) return 0;
  const double x = g.core + 2 * s;
  const double length = g.length - burning_faces(g) * s;
  return g.segments *
         (kPi * x * length + burning_faces(g) * (kPi / 4) * (g.outside * g.outside - x * x));
}

double regression_for_volume(const Grain& g, double volume) {
  const double web = grain_web(g);
  if (!(volume < grain_volume(g, 0))) return 0;
  if (!(volume > 0)) return web;
  // In the core diameter x = core + 2s: (D² − x²)(c − a·x) = K, with
  // a = faces/2, c = length + a·core and K = 4·volume/(segments·π).
  const double D2 = g.outside * g.outside;
  const double a = burning_faces(g) / 2;
  const double c = g.length + a * g.core;
  const double K = 4 * volume / (g.segments * kPi);
  double x = 0;
  if (a == 0) {
    x = std::sqrt(D2 - K / c);
  } else {
    x = cubic_root_near(-c / a, -D2, (D2 * c - K) / a, g.core, g.core + 2 * web);
  }
  double s = std::clamp((x - g.core) / 2, 0.0, web);
  for (int i = 0; i < 2; ++i) {
    const double area = burning_area(g, s);
    if (!(area > 0)) break;
    s = std::clamp(s + (grain_volume(g, s) - volume) / area, 0.0, web);
  }
  return s;
}
