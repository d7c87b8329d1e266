#pragma once
#include <vector>

#include "figures/motor_points.hpp"
#include "run/run_state.hpp"

// resultados/<Caso>_empuxo.csv, the thrust curve as RocketPy reads a thrust
// source: "time,thrust" lines (s, N) with no heading, decimal point, the
// shortest plain decimals that read back as the computed values, CR LF. It
// holds every kept point, unthinned and unrounded, on the motor files' time
// axis, preceded by the origin and followed by the final zero. At 1000 Hz:
//
//   0,0
//   0.001,0.8734
//   0.002,3.1416
//   ...
//   1.492,0
void write_thrust_csv(const RunState& s, const std::vector<MotorPoint>& kept);
