#pragma once
#include <cstdint>

/// A grain of `segments` equal cylindrical segments with a round core: the
/// outside is inhibited, each segment has `inhibited_faces` of its two end
/// faces inhibited (0: a BATES segment, 2: a tube burning in its core only).
/// Every burning face recedes by the same distance s (the regression). Lengths
/// in m, areas in m², volumes in m³.
///
/// Worked example: one BATES segment (0 faces) 90 mm outside, 30 mm core,
/// 104.5 mm long: volume 0.25·π·(0.09² − 0.03²)·0.1045 = 5.9097e-4 m³, web
/// min((0.09 − 0.03)/2, 0.1045/2) = 0.03 m, burning area at s = 0
/// π·0.03·0.1045 + 2·0.25·π·(0.09² − 0.03²) = 2.1159e-2 m².
struct Grain {
  std::int32_t segments = 1;
  double outside = 0, core = 0, length = 0;  // m
  std::int32_t inhibited_faces = 0;          // per segment: 0, 1 or 2
};

/// The regression at which the grain is gone: the radial web (outside − core)/2
/// or, when the end faces reach each other first, length/(burning faces).
double grain_web(const Grain& g);

/// The grain's remaining volume after a regression s (0 ≤ s ≤ web; 0 beyond).
double grain_volume(const Grain& g, double s);

/// The burning area after a regression s: the core's wall and the burning end
/// faces, −dV/ds (0 beyond the web).
double burning_area(const Grain& g, double s);

/// The regression at which the remaining volume is `volume` (clamped to
/// 0..web): the closed-form root of the volume's polynomial in s (a square
/// root for a tube, the trigonometric or Cardano root of the cubic otherwise),
/// polished by two Newton steps on the volume.
double regression_for_volume(const Grain& g, double volume);
