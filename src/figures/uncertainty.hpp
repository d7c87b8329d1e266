#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "figures/class_chances.hpp"
#include "figures/noise_level.hpp"

// The measurement uncertainty of the run's main figures, GUM style: each
// source's contribution (its standard uncertainty times the figure's
// sensitivity to it), their root sum of squares, the expanded uncertainty at
// k = 2, and beside them the spread of a Monte Carlo series when one is drawn.

/// The sources of uncertainty, in the budget's order; kSourceNames are the
/// suffixes of the budget lines (u_It_celula, ...).
enum Source : std::size_t { kCelula, kZero, kRuido, kRelogio, kMassa, kDg, kDe, kSourceCount };
inline constexpr const char* kSourceNames[kSourceCount] = {"celula", "zero", "ruido", "relogio",
                                                           "massa",  "dg",   "de"};

/// The figures, in the report's order: the main ones of report A, then the
/// certification figures (when that output is on).
enum Figure : std::size_t {
  kIt,
  kFmed,
  kTq,
  kIs,
  kFmax,
  kPmax,
  kPmed,
  kT5i,
  kT5f,
  kTq5,
  kI5,
  kFmed5,
  kFigureCount
};
inline constexpr std::size_t kMainFigures = kT5i;  // the figures without the certification ones

/// The values of the figures of one evaluation.
using FigureValues = std::array<double, kFigureCount>;

/// What one figure's uncertainty is made of.
struct FigureUncertainty {
  double value = 0;
  std::array<double, kSourceCount> budget{};  // each source's contribution, >= 0
  double u = 0;                               // combined standard uncertainty
  double u_mc = 0;                            // standard deviation of the Monte Carlo values
  double mean_mc = 0;                         // their mean
};

/// Root sum of squares of a budget: {3, 4, 0, ...} -> 5.
double combined_uncertainty(const std::array<double, kSourceCount>& budget);

/// The mean and sample standard deviation (n - 1) of `values`; 0 and 0 with fewer than 2.
struct Spread {
  double mean = 0, sd = 0;
};
Spread spread_of(std::span<const double> values);

/// The uncertainty of the run.
struct UncertaintyFigures {
  std::array<double, kSourceCount> source_u{};  // standard uncertainty of each source, in
                                                // its key's unit (noise and zero in N)
  std::array<bool, kSourceCount> source_on{};   // given (or, for the noise, estimated)
  NoiseLevel noise;                             // from the idle samples
  double tare_zero = 0;     // N, the import's tare's own uncertainty, in the zero's budget
  std::size_t figures = 0;  // kMainFigures, or kFigureCount with the certification figures
  std::array<FigureUncertainty, kFigureCount> figure{};
  std::int32_t mc_draws = 0;         // asked for
  std::int32_t mc_failed = 0;        // draws whose pressure search did not converge (left out)
  std::vector<ClassChance> classes;  // of It, with u of It
};
