#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "run/ric_motor.hpp"

// An openMotor motor file (.ric), YAML as openMotor 0.4.0 to 0.6.0 write it:
//
//   data:
//     config: {ambPressure: 101325.0, mapDim: 750, timestep: 0.03}   <- absent keys: defaults
//     grains:                                                        <- the first is the forward
//     one
//     - properties: {coreDiameter: 0.03, diameter: 0.09, inhibitedEnds: Neither, length: 0.1045}
//       type: BATES
//     - properties: {coreDiameter: 0.03, diameter: 0.09, inhibitedEnds: Top, length: 0.05}
//       type: BATES
//     nozzle: {convAngle: 55.0, divAngle: 15.0, efficiency: 0.95, exit: 0.05, throat: 0.02,
//       throatLength: 0.0}
//     propellant:
//       density: 1841.0
//       name: KNSB
//       tabs:
//       - {a: 1.0e-05, k: 1.13, m: 39.9, maxPressure: 10000000.0, minPressure: 0.0, n: 0.42,
//         t: 1600.0}
//   type: !!python/object/apply:uilib.fileIO.fileTypes [3]
//   version: !!python/tuple [0, 6, 0]
//
// gives two segments, 90 mm outside, 30 mm core, 104.5 mm and 50 mm long,
// with 0 and 1 inhibited ends; throat 20 mm, exit 50 mm; KNSB at 1841 kg/m³
// with one tab. `type` may also be the form openMotor writes on newer Pythons,
// `!!python/object/apply:builtins.getattr [!!python/name:uilib.fileIO.fileTypes '', MOTOR]`.
// No tag is ever run: these two and `!!python/tuple` on `version` are the only
// ones taken, each in its place. Unknown keys are skipped, as openMotor skips
// them; config keys left out get openMotor's defaults (0.4.0 and 0.5.0 files
// lack the newer ones).

/// Refusals before reading: a motor file larger than this is no motor file.
inline constexpr std::uint64_t kRicMaxBytes = 1 << 20;
/// Lists and maps nested deeper than this (a motor file needs 5 levels).
inline constexpr int kRicMaxDepth = 64;

/// Reads the motor file at `path`. Throws RunError naming `path` when it does
/// not exist or is not a regular file (a folder, a FIFO, a device), checked
/// before it is opened; when it is larger than kRicMaxBytes, checked before it
/// is read; and for anything read_ric_text refuses.
RicMotor read_ric_file(const std::string& path);

/// The motor of a motor file's text; `path` names it in errors. Throws
/// RunError, one line of UTF-8 naming the item (and its line), for YAML the
/// tree refuses (see read_yaml_tree), a version other than 0.4.0, 0.5.0 and
/// 0.6.0, a type that is not a motor, a missing section or key, a value of
/// the wrong kind (a list for a number, a number between quotes), NaN,
/// infinities, numbers beyond a double, decimal commas, values outside
/// openMotor's ranges (lengths above 0), a core not smaller than the outside,
/// an inhibitedEnds other than Neither, Top, Bottom and Both, a grain that is
/// not BATES, no grain and no tab.
RicMotor read_ric_text(const std::string& path, std::string_view text);
