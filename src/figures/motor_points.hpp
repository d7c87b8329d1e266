#pragma once
#include <cstdint>
#include <vector>

#include "run/run_state.hpp"

// The points of the motor files (.eng, .rse and the thrust CSV), on their own
// time axis: time 0 is the ignition, one sample step before the first point of
// the processed curve with thrust above 0, and is the formats' implied origin
// (0, 0), never written as a point of the .eng.
//
// Worked example, 1000 Hz, processed curve F = 0 -0.2 5 80 0 60 3 0 0:
//   kept points   (0.001, 5) (0.002, 80) (0.003, 0.001) (0.004, 60) (0.005, 3)
//   final zero    (0.006, 0)
// The leading and trailing points of zero thrust (0 or below) are left out;
// an interior one is written as 0.001 N, since some readers take a zero as the
// end of the data; the final zero comes one sample step after the last point.

/// One point: time (s) and thrust (N); `f_decimals` is the number of decimals
/// the thrust was rounded to (0 for the unrounded points of the CSV).
struct MotorPoint {
  double t = 0, f = 0;
  int f_decimals = 0;
};

inline constexpr int kTimeDecimals = 6;                   // decimals of the motor files' times
inline constexpr int kThrustDecimals = 3;                 // fewest decimals of their thrusts
inline constexpr std::int64_t kMinStepMicroseconds = 10;  // least step between two times
inline constexpr double kImpulseTolerance = 0.001;        // thinning keeps 0.1 % of the impulse
inline constexpr double kInteriorZero = 0.001;            // N, written for an interior zero

/// Every kept point, unthinned and unrounded, followed by the final zero (the
/// CSV's points after its leading 0,0): time n / w for the point n samples
/// after time 0. Empty when the processed curve has no thrust above 0.
std::vector<MotorPoint> kept_points(const RunState& s);

/// Trapezoid impulse of `points` from the implied origin (0, 0), N s.
double impulse_from_origin(const std::vector<MotorPoint>& points);

/// The points as the files write them: times rounded half up to 6 decimals,
/// thrusts to 3, or to the fewest more that keep a thrust above 0 from
/// rounding to 0 (0.0004 -> 0.0004). A point whose rounded time is less than
/// 10 microseconds after the point before it is merged into that point, which
/// keeps its time and takes the larger thrust (so the peak stays); one within
/// 10 microseconds of the origin is dropped. The final zero is never merged:
/// it goes 10 microseconds after the point before it when it would be closer.
/// Example at 200 kHz: (0.000005, 1) dropped; (0.00001, 2) (0.000015, 3) -> (0.00001, 3).
std::vector<MotorPoint> rounded_points(const std::vector<MotorPoint>& kept);

/// The points of the .eng and .rse, chosen among `points` (rounded_points,
/// final zero last): at most `cap` points (0: every point), always the first
/// point, the peak (the first point of largest thrust), the last point of
/// thrust and the final zero. The others are added one at a time, each the
/// point farthest in thrust from the line through the points already chosen
/// around it (the earlier of equal ones), until `cap` is reached; then more
/// are added the same way while the impulse of the chosen points (from the
/// origin) differs from `full_impulse` by more than 0.1 % of it: the impulse
/// rule wins over the cap. Example: a flat 100 N plateau of 1000 points is
/// written as three: its first point (also the peak), its last and the final zero.
std::vector<MotorPoint> thinned_points(const std::vector<MotorPoint>& points, double full_impulse,
                                       std::int32_t cap);
