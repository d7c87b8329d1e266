#pragma once
#include <string>
#include <vector>

#include "figures/power_law_fit.hpp"
#include "figures/pressure_comparison.hpp"
#include "physics/grain_geometry.hpp"
#include "run/run_state.hpp"

// The propellant's burn rate from the thrust alone: the nozzle flow of each
// point of the processed curve (report B's fm) burns the grain, the flow
// scaled so that the burn consumes exactly the web over the processed curve;
// the regression s follows from the burned volume, the rate from the flow and
// the burning area at the point's own instant, and the law r = a·p^n from the
// points of the band. Pressures in MPa, rates in mm/s.

/// The regression of a grain burned by a mass flow sampled every `dt`
/// seconds: the burned volume at point i is the grain's volume times the
/// flow's trapezoid integral up to i over its integral up to the last point,
/// s is the regression for the remaining volume, and the rate is the scaled
/// volume flow over the burning area at s (m/s). A constant flow through a
/// tube burns the volume in equal steps.
struct Regression {
  std::vector<double> s, area, rate;  // m, m², m/s; one per point
  double model_mass = 0;              // kg, the flow's trapezoid integral (unscaled)
};
Regression regression_from_flow(const Grain& g, const std::vector<double>& flow, double dt);

/// What the burn rate of one run is computed from.
struct BurnInputs {
  Grain grain;
  double dt = 0;                    // s
  double throat_area = 0;           // m²
  double M = 0;                     // kg, the propellant mass of the case
  double pa = 0;                    // Pa
  std::vector<double> t, p0, flow;  // s (record axis), Pa absolute, kg/s; one per point
  bool gauge = false;               // the fit's pressures are p0 - pa
  double band = 0.3;                // of the largest fit pressure
  double p_floor = 0;               // MPa, the fit's lowest pressure (0: none)
  double web_cut = 0.05;            // s/web kept inside [cut, 1 - cut]
  double density_given = 0;         // kg/m³, 0 when not given
  const char* density_name = "grao_densidade_kg_m3";  // where the given density comes from
  /// The measured pressure at curve points from .. from + size - 1 (bar absolute); empty: none.
  std::size_t measured_from = 0;
  std::vector<double> measured_bar;
};

/// The burn rate's figures, computed once; the CSV, the report, the chart
/// and the web page all take them from here.
struct BurnRate {
  bool gauge = false;
  std::vector<double> t, s_mm, ab_mm2, kn, p_mpa, r_mm_s;  // one per point of the curve
  std::vector<bool> in_fit;
  PowerLaw law;           // law.fitted false: fewer than 3 points in the band
  bool measured = false;  // a measured pressure record was given
  PowerLaw measured_law;  // the same rates against the measured pressure
  double web_mm = 0, volume_m3 = 0;
  double kn_initial = 0, kn_max = 0, kn_final = 0;
  double density = 0;                             // kg/m³, M / volume (or the given one)
  double density_from_mass = 0;                   // kg/m³, M / volume
  double model_mass_g = 0, model_mass_ratio = 0;  // the unscaled flow's mass, and over M
  double r_nakka = 0, p_nakka = 0;                // mm/s, MPa
  double t_nakka_start = 0, t_nakka_end = 0;      // s, the 5 % pressure points
  std::vector<std::string> warnings;              // UTF-8 sentences, in the report's order
};

/// The burn rate of `in`; `in.flow` must have a positive finite integral.
BurnRate burn_rate_of(const BurnInputs& in);

/// The grain of the grao_* keys (all five given), in m.
Grain grain_of(const Options& o);

/// The grain of the grao_* keys as a motor file lists it: grao_segmentos equal
/// BATES grains, their inhibited ends Neither, Top or Both for 0, 1 or 2 faces.
std::vector<RicSegment> motor_segments_of(const Options& o);

/// The grain of an openMotor motor file: each BATES grain a segment, equal
/// ones counted together, so that N equal grains give the keys' grain exactly.
Grain grain_of(const RicMotor& m);

/// The run's burn rate (after the core stages), its grain and given density
/// from the motor file of ric_arquivo when there is one, else from the keys; with the measured
/// pressure of `measured` when it is not null. Throws RunError naming the burn rate's CSV when the
/// processed curve has no flow to burn the grain with.
BurnRate burn_rate(const RunState& s, const PressureComparison* measured);
