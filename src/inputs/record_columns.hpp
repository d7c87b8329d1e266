#pragma once
#include <vector>

#include "run/import_details.hpp"
#include "run/import_settings.hpp"
#include "textio/line_source.hpp"

// The load-cell record as a test stand wrote it (the registro_* keys): a
// table of columns, one sample a line, with whatever heading the logger put
// above it. For example, with registro_coluna_tempo = 4,
// registro_coluna_empuxo = 3, registro_unidade_tempo = ms and
// registro_unidade_empuxo = g:
//
//   Continuity,Triggered,Load,Time   <- not a sample (no numbers in columns 3 and 4): skipped
//   0,0,-13.78,401002,X              <- the first sample: ',' separates, '.' marks the decimals
//   0,0,-13.71,401100,X              <- t = 401.100 s, F = -13.71 g x g0 = -0.13445 N
//   0,0,-13.71,401100,X              <- the same stamp: averaged with the line above
//
// Without registro_cabecalho every leading line that is not a sample is
// skipped (a byte-order mark before the first line too); with it, that many
// lines are, and every later line that is not blank must be a sample. A
// LabVIEW measurement text file ("LabVIEW Measurement" on line 1) is read
// past its header blocks (each ends at "***End_of_Header***") and the line of
// channel names after the last one; its Separator and Decimal_Separator lines
// say how its fields are written when registro_separador and registro_decimal
// are auto. Otherwise the first sample decides the separator as the pressure
// record does (';' with a decimal comma, else blanks, tabs or a comma with a
// decimal point). Default columns (by the first sample's fields): one field,
// thrust in 1 and no time; more, time in 1 and thrust in 2 (thrust in 2 also
// when registro_coluna_tempo = 0 leaves the time column unread; with the time
// in a later column, thrust in 1).

/// The samples read: thrust in N (units, calibration and sign applied),
/// times in s (empty without a time column), equal stamps averaged into one.
struct RecordColumns {
  std::vector<double> t, F;
};

/// Reads the record at `source`; fills the reading's part of `details`.
/// Throws RunError naming the record (and the line): no file, a field that is
/// not a number, a line with fewer fields than the columns named, NaN or
/// infinity, a thrust beyond 1e12 N or a time beyond 1e12 s in magnitude once
/// converted, a time that goes back, fewer than 2 samples.
RecordColumns read_record_columns(LineSource& source, const ImportSettings& settings,
                                  ImportDetails& details);

/// N per unit of the record's thrust column (volts through the calibration):
/// thrust = factor x (reading - zero).
struct ThrustScale {
  double factor = 1, zero = 0;
};
ThrustScale thrust_scale(const ImportSettings& settings);
