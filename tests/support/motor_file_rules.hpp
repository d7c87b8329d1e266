#pragma once
// Reads back the motor files a run wrote (resultados/<Caso>.eng, .rse and
// _empuxo.csv) and checks each by the rules their readers rely on, failing the
// current test for every rule broken.
#include <string>

#include "support/work_dir.hpp"

namespace pgtest {

struct MotorFileExpect {
  std::string caso;         // trimmed Caso: the files' names
  std::string name, maker;  // expected header fields
  std::string header_rest;  // "38 250 P 0.3 0.55": diameter, length, delays, M, total mass
  double diameter_mm = 0, length_mm = 0, M_kg = 0, total_kg = 0;
  double tolerance = 0.005;  // of each file's impulse against report A's It
};

/// report A's It, from its line "   It  = impulso total real (Ns) = ...".
double report_a_impulse(const WorkDir& dir, const std::string& caso);

/// Checks the .eng, .rse and CSV in `dir` by every rule; returns the impulses
/// read back (from the implied origin) in `eng`, `rse`, `csv`.
struct MotorImpulses {
  double eng = 0, rse = 0, csv = 0;
  std::size_t eng_points = 0, csv_points = 0;
};
MotorImpulses expect_motor_files_follow_rules(const WorkDir& dir, const MotorFileExpect& e);

}  // namespace pgtest
