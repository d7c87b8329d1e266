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
//   ; Fmax = 180.914 N, t5i = 0.009201 s, t5f = 2.573173 s, tq5 = 2.563971 s
//   ; I5 = 353.820 N.s, Fmed5 = 137.997 N, It = 354.315 N.s, Is = 120.43 s
//   ; classe5 = I138, pclasse = 10.7 %
//   I138 38 250 P 0.3 0.55 Equipe_Exemplo
//   0.001000 2.575
//   0.011000 10.485
//   ...
//   2.648000 0.000
void write_eng_file(const RunState& s, const MotorFile& m);
