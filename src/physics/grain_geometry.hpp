#pragma once
#include <cstdint>
#include <vector>

/// `count` equal cylindrical segments with a round core: the outside is
/// inhibited, each segment has `inhibited_faces` of its two end faces
/// inhibited (0: a BATES segment, 2: a tube burning in its core only). Lengths
/// in m.
struct GrainSegments {
  std::int32_t count = 1;
  double outside = 0, core = 0, length = 0;  // m
  std::int32_t inhibited_faces = 0;          // per segment: 0, 1 or 2
};

/// A grain of segments that may differ; equal segments are held once with
/// their count (their order in the motor does not change the geometry). Every
/// burning face of every segment recedes by the same distance s (the
/// regression); a segment is gone at its own web while the others burn on.
/// Lengths in m, areas in m², volumes in m³.
///
/// Worked example: one BATES segment (0 faces) 90 mm outside, 30 mm core,
/// 104.5 mm long: volume 0.25·π·(0.09² − 0.03²)·0.1045 = 5.9097e-4 m³, web
/// min((0.09 − 0.03)/2, 0.1045/2) = 0.03 m, burning area at s = 0
/// π·0.03·0.1045 + 2·0.25·π·(0.09² − 0.03²) = 2.1159e-2 m². Add a BATES
/// segment 90/30 mm only 20 mm long: its web is its half length, 0.01 m; at
/// s = 0.02 m it is gone and the area is the long segment's alone.
struct Grain {
  std::vector<GrainSegments> kinds;
};

/// Adds `n` segments to the grain, counted with an equal kind already there.
void add_segments(Grain& g, const GrainSegments& n);

/// The regression at which a segment is gone: its radial web (outside −
/// core)/2 or, when its end faces reach each other first, length/(burning faces).
double segment_web(const GrainSegments& k);

/// The regression at which the whole grain is gone: the largest segment web.
double grain_web(const Grain& g);

/// The grain's remaining volume after a regression s (0 beyond the web).
double grain_volume(const Grain& g, double s);

/// The burning area after a regression s: the cores' walls and the burning end
/// faces of the segments not yet gone, −dV/ds (0 beyond the web).
double burning_area(const Grain& g, double s);

/// The regression at which the remaining volume is `volume` (clamped to
/// 0..web). Equal segments: the closed-form root of the volume's polynomial in
/// s (a square root for a tube, the trigonometric or Cardano root of the cubic
/// otherwise); segments that differ: a root kept inside a shrinking bracket
/// (Newton steps, bisection where Newton would leave it). Either is polished by
/// two Newton steps on the volume.
double regression_for_volume(const Grain& g, double volume);
