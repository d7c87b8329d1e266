#pragma once
#include <string>
#include <vector>

#include "figures/certification.hpp"
#include "figures/motor_points.hpp"
#include "run/run_state.hpp"

/// What the .eng and the .rse say about the motor, shared by both.
struct MotorFile {
  std::string name;                // motor_nome, else the certification designation classe5
  std::string maker;               // motor_fabricante, else Caso in ASCII with '_' for blanks
  std::vector<MotorPoint> points;  // rounded and thinned, the final zero last
  double impulse = 0;              // N s, of `points` from the origin
  // Comment lines, Windows-1252: program, Caso, Título, certification figures.
  std::vector<std::string> comments;
};

/// The default maker: the trimmed `Caso` in ASCII (cp1252_to_ascii) with each
/// blank as '_', or "propulsigraf" when that is empty: "Equipe São José" ->
/// "Equipe_Sao_Jose".
std::string default_maker(std::string_view caso);

/// The .eng and .rse contents for the run: `kept` is kept_points(s).
MotorFile motor_file(const RunState& s, const CertificationFigures& c,
                     const std::vector<MotorPoint>& kept);

/// Appends a motor file's thrust as written: its own number of decimals.
void append_thrust(std::string& out, const MotorPoint& p);
/// Appends a motor file's time as written: 6 decimals.
void append_time(std::string& out, const MotorPoint& p);
