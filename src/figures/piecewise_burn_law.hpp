#pragma once
#include <cstddef>
#include <vector>

#include "figures/pooled_burn_law.hpp"

// The burn-rate law in pieces: 1 to 3 power laws over contiguous pressure
// ranges, continuous at each break (a burning rate does not jump), fitted to
// the pooled points of several firings with each firing weighted equally.
// In ln r against ln p the law is a continuous broken line; the breaks are
// found by least squares, so one can fall between two firings' pressures.
//
// How many pieces: a piece is added (1 -> 2, then 2 -> 3) only when
//  - it removes a real part of the residual: the weighted residual it takes
//    away is at least a quarter of what was left, and as a root mean square
//    in ln r at least kNoiseFloor (0.5 % in r). Firings simulated from one
//    law leave residuals of about 1e-4 in ln r; a rule that counts points (or
//    firings) takes that for structure, this one does not;
//  - every piece spans a pressure ratio of at least kMinimumSpan (1.3);
//  - every piece holds at least kPiecePoints points of each of two firings.
// So one law over the data gives one piece. The breaks are searched on at
// most 2000 points of each firing, evenly taken from its own (a grid, then a
// golden-section refinement); the pieces are then fitted on every point, so
// that one piece is the pooled law itself.
//
// Example: four firings of r = 4·p^0.6 below 3 MPa and its continuation with
// n = 0.2 above (central pressures 1.5 to 7 MPa) give two pieces, the break at
// 3 MPa: piece 1 from the lowest pressure to 3 MPa with a = 4, n = 0.6; piece
// 2 from 3 MPa to the highest with n = 0.2 and a = 4·3^0.4.

inline constexpr double kNoiseFloor = 0.005;
inline constexpr double kMinimumSpan = 1.3;
inline constexpr std::size_t kPiecePoints = 3;

/// One piece of the law, r = a·pⁿ from p_min to p_max (MPa).
struct LawPiece {
  double p_min = 0, p_max = 0;
  double a = 0, n = 0;
  std::size_t points = 0;   // fit points in the range
  std::size_t firings = 0;  // firings with at least kPiecePoints points in it
};

/// The pieces from the lowest pressure up (piece i's p_max is piece i+1's
/// p_min); empty when the points do not fix a law. `rms` is the weighted
/// residual in ln r, √(Σ w e² / Σ w).
struct PiecewiseLaw {
  std::vector<LawPiece> pieces;
  double rms = 0;
};

/// The piecewise law of the firings' points by the rule above.
PiecewiseLaw fit_piecewise_law(const std::vector<FiringPoints>& firings);

/// The law's rate (mm/s) at p (MPa): the piece whose range holds p, the end
/// pieces carried on beyond the data. 0 for p ≤ 0.
double piecewise_rate(const PiecewiseLaw& law, double p);
