#pragma once
#include "run/measured_pressure.hpp"
#include "run/options.hpp"
#include "textio/line_source.hpp"

// The pressure record of pressao_arquivo: one sample per line, time (s) and
// pressure in the unit of pressao_unidade.
//
//   tempo;pressao        <- a first line that does not start with a number: a heading, skipped
//   0,00;1,013           <- ';' between the fields, decimal comma
//   0.01  1.42           <- or blanks / tabs between them, decimal point
//   0.02,1.51            <- or a comma (blanks around it allowed), decimal point
//
// The separator of the first sample holds for the whole file. Numbers are an
// optional sign, digits with an optional decimal mark and an optional exponent
// (e or E). Lines end in CR LF or LF; blank lines are skipped. Times need not
// start at 0 nor be evenly spaced, but they must increase strictly.

/// Reads the pressure record at `source` and converts every pressure to
/// absolute bar (pressao_unidade, and pressao_referencia with the case's
/// ambient pressure `pa_Pa` for gauge readings). Throws RunError naming the
/// file (and the line) when the file does not exist, holds no sample, or has
/// a line that is not two numbers, a number that is not finite (in the file
/// or once converted to bar), or a time that does not increase.
MeasuredPressure read_pressure_record(LineSource& source, const Options& options, double pa_Pa);
