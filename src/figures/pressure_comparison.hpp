#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "run/measured_pressure.hpp"
#include "run/run_state.hpp"

// The measured chamber pressure against the reconstructed one. The measured
// record runs on its logger's own clock: an offset d puts its sample at time
// t on the load-cell record's axis at t + d. Everything here is a pure
// function of the two series; pressure_comparison() applies them to the run.

/// The units of pressao_unidade.
enum class PressureUnit { Bar, Psi, KPa, MPa, Pa };

/// The unit named by `name` ("bar", "psi", "kPa", "MPa" or "Pa"; the options
/// file has refused any other); bar for an unknown name.
PressureUnit pressure_unit(std::string_view name);

/// A reading in `unit` as absolute bar; a gauge reading gets the ambient
/// pressure `pa_Pa` added. 1 psi = 6894.757293168 Pa.
/// 2 bar gauge, pa 100000 Pa -> 3 bar; 14.5 psi absolute -> 0.999740...
double to_absolute_bar(double value, PressureUnit unit, bool gauge, double pa_Pa);

/// The reconstructed pressure of the processed curve: point i (from 0) is at
/// time (index0 + i)*dt on the load-cell record's axis (index0 = first - 1,
/// so that the times are the record's T values bit for bit).
struct CurveSeries {
  std::int64_t index0 = 0;
  double dt = 0;
  std::vector<double> p;  // any unit (Pa for the run's P0)

  double time(std::size_t i) const {
    return static_cast<double>(index0 + static_cast<std::int64_t>(i)) * dt;
  }
  double start() const { return time(0); }
  double end() const { return time(p.size() - 1); }
};

/// The curve linearly interpolated at `time`, which lies inside its span.
double curve_at(const CurveSeries& c, double time);

/// The measured record linearly interpolated at record time `u`, with
/// m.t.front() <= u <= m.t.back(); a sample's own time gives its value exactly.
double record_at(const MeasuredPressure& m, double u);

/// The part of the curve's span that the record covers at offset d, as a
/// fraction of the span (a one-point curve: 1 when covered, else 0).
double covered_fraction(const MeasuredPressure& m, const CurveSeries& c, double d);

/// How many of the record's samples fall inside the curve's span at offset d.
std::size_t overlapping_samples(const MeasuredPressure& m, const CurveSeries& c, double d);

/// The offsets at which the record covers at least half of the curve: those
/// that put the curve's middle inside the record, when the record lasts at
/// least half as long as the curve. `empty` when it does not.
struct OffsetRange {
  double lo = 0, hi = 0;
  bool empty = true;
};
OffsetRange half_coverage_offsets(const MeasuredPressure& m, const CurveSeries& c);

/// The normalised cross-correlation (Pearson coefficient) of the record's
/// samples that fall inside the curve's span at offset d with the curve
/// interpolated at their times; NaN with fewer than 3 such samples or when
/// either side is constant. O(samples in the overlap).
double record_correlation(const MeasuredPressure& m, const CurveSeries& c, double d);

/// The automatic offset: among the offsets of half_coverage_offsets, the one
/// with the best record_correlation. A coarse search on a grid of the record's
/// own step (its median sample spacing) evaluates every offset of that grid at
/// once through an FFT cross-correlation of the two series resampled on the
/// grid; a golden-section search of record_correlation within one step on
/// either side of the best grid offset then refines it. `found` is false when
/// no offset covers half of the curve with 3 samples or more.
struct OffsetSearch {
  double offset = 0;
  double correlation = 0;
  double step = 0;  // s, the coarse grid's step
  bool found = false;
};
OffsetSearch find_offset(const MeasuredPressure& m, const CurveSeries& c);

/// The comparison over the curve's points the aligned record covers.
struct PressureComparison {
  double offset = 0;       // s, added to the record's times
  bool automatic = false;  // found by find_offset (else pressao_atraso_s)
  std::size_t from = 0;    // the compared points are curve points from .. from + t.size() - 1
  std::vector<double> t;   // s, on the load-cell record's axis
  std::vector<double> reconstructed_bar;                    // P0 / 100000
  std::vector<double> measured_bar;                         // record_at(t - offset)
  double p0_mean = 0, p0_max = 0, pm_mean = 0, pm_max = 0;  // bar
  double diff_mean = 0;                                     // bar, reconstructed - measured
  double diff_mean_pct = 0;                                 // % of pm_mean
  double diff_rms = 0;                                      // bar
  double diff_absmax = 0;                                   // bar, largest |difference|
  double t_diff_absmax = 0;                            // s, its time (the first when it repeats)
  double correlation = 0;                              // Pearson coefficient of the two pressures
  double cstar_reconstructed = 0, cstar_measured = 0;  // m/s, Ag * integral of p (Pa) dt / M
  double cstar_ratio = 0;                              // reconstructed / measured
};

/// Compares the curve `c` (P0 in Pa) with the record at offset d, over the
/// curve points whose time t has t - d inside the record; Ag in m2, M in kg.
/// The c* integrals are trapezoids of step c.dt over those points only.
PressureComparison compare_pressures(const MeasuredPressure& m, const CurveSeries& c, double d,
                                     double Ag, double M);

/// The reconstructed stagnation pressure (Pa) of the run's processed curve.
CurveSeries reconstructed_curve(const RunState& s);

/// The run's comparison (after the core stages), at pressao_atraso_s or at
/// the automatic offset. Throws RunError naming the pressure file when the
/// record does not cover half of the processed curve (at the given offset, or
/// at any offset), or when fewer than 3 of its samples fall inside the curve.
PressureComparison pressure_comparison(const RunState& s);
