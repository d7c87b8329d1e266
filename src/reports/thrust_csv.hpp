#pragma once
#include <vector>

#include "figures/motor_points.hpp"
#include "run/run_state.hpp"

// resultados/<Caso>_empuxo.csv, the thrust curve as RocketPy reads a thrust
// source: "time,thrust" lines (s, N) with no heading, decimal point, the
// shortest plain decimals that read back as the computed values, CR LF. It
// holds every kept point, unthinned and unrounded, on the motor files' time
// axis, preceded by the origin and followed by the final zero. The example case
// (1000 Hz):
//
//   0,0
//   0.001,2.57468
//   0.002,2.85523
//   ...
//   2.647,3.70709
//   2.648,0
void write_thrust_csv(const RunState& s, const std::vector<MotorPoint>& kept);
