#pragma once
#include <string>

#include "run/ric_motor.hpp"

// An openMotor 0.6.0 motor file (.ric), as openMotor itself writes one: YAML,
// the keys in openMotor's (alphabetical) order, every property it writes, the
// version as a Python tuple and the file type as openMotor's tagged enum. The
// bytes are the same on every system: ASCII only (the propellant's name
// transliterated as the .eng's text is, single-quoted), LF line ends, and
// every number the shortest decimal that reads back as the same double, in a
// form YAML 1.1 reads as a number (an exponent gets a '.' before it and a
// sign: 1.0e-05, never 1e-05, which would be read as text). Example, HANARO's
// motor of five BATES segments 90/30/104.5 mm (four more grains like the
// first follow it) and the propellant that firing measured:
//
//   data:
//     config:
//       ambPressure: 101325
//       burnoutThrustThres: 0.1
//       burnoutWebThres: 2.54e-05
//       flowSeparationWarnPercent: 0.05
//       mapDim: 750
//       maxMassFlux: 1406.47
//       maxPressure: 10342500
//       minPortThroat: 2
//       sepPressureRatio: 0.4
//       timestep: 0.03
//     grains:
//     - properties:
//         coreDiameter: 0.03
//         diameter: 0.09
//         inhibitedEnds: Neither
//         length: 0.1045
//       type: BATES
//     nozzle:
//       convAngle: 55
//       divAngle: 15
//       efficiency: 0.9644241764547641
//       erosionCoeff: 0
//       exit: 0.05472682441986735
//       slagCoeff: 0
//       throat: 0.02
//       throatLength: 0
//     propellant:
//       density: 1690.9853103031082
//       name: 'KNSB (HANARO)'
//       tabs:
//       - a: 1.019339461651014e-05
//         k: 1.0456713179088801
//         m: 41.697331958354034
//         maxPressure: 9300000
//         minPressure: 0
//         n: 0.44199011437814184
//         t: 1426.7250919624705
//   type: !!python/object/apply:uilib.fileIO.fileTypes [3]
//   version: !!python/tuple [0, 6, 0]

/// The text of the motor file of `m` (any number of grains and tabs), as above.
std::string ric_text(const RicMotor& m);

/// Writes ric_text(m) to `path` (created or replaced); throws RunError naming
/// the file when it cannot be written whole.
void write_ric_file(const std::string& path, const RicMotor& m);
