#pragma once
#include "reports/motor_files.hpp"
#include "run/run_state.hpp"

// resultados/<Caso>.eng, the RASP motor file of OpenRocket and RocketPy:
// printable ASCII only (accents transliterated), CR LF, one motor. Comment
// lines start with ';'; the header line has exactly seven fields separated by
// single blanks: name, diameter (mm), length (mm), delays ('P' or seconds
// joined by '-'), propellant mass (kg, M of the case), loaded motor mass (kg),
// maker; then one "time thrust" line per point, plain decimals, times with 6
// decimals, with no explicit "0 0" first point (the origin is implied) and a
// last point of thrust 0. Example:
//
//   ; Motor do ensaio estatico avaliado pelo propulsigraf_3p0
//   ; Caso: exemplo
//   ; Titulo: Motor KNSB 38 mm - ensaio estatico
//   ; Figuras de certificacao (queima entre os cruzamentos de 5 % do pico):
//   ; Fmax = 272.614 N, t5i = 0.021339 s, t5f = 1.470000 s, tq5 = 1.448661 s
//   ; I5 = 290.474 N.s, Fmed5 = 200.512 N, It = 291.210 N.s, Is = 98.98 s
//   ; classe5 = H201, pclasse = 13.8 %
//   H201 38 250 P 0.3 0.55 Equipe_Exemplo
//   0.001000 0.873
//   ...
//   1.492000 0
void write_eng_file(const RunState& s, const MotorFile& m);
