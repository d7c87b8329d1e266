#pragma once
#include <string>
#include <vector>

#include "run/options.hpp"
#include "run/run_state.hpp"
#include "textio/line_source.hpp"

// The options file: one "chave = valor" per line.
//
//   ! opções da avaliação          <- a comment: '!' outside apostrophes, to the line's end
//   certificacao = 1               <- a switch: 0 or 1
//   eng_pontos_max = 150           <- an integer
//   motor_diametro_mm = 2.9D1      <- a real: decimal point, E or D exponent
//   motor_nome = G80               <- a text: one word without blanks, commas or apostrophes,
//   motor_fabricante = 'Equipe ''X'''   or between apostrophes ('' stands for one): Equipe 'X'
//
// Lines end in CR LF or LF; blank lines are skipped; keys are lower-case ASCII
// letters, digits and '_'; blanks around '=' are optional; values are
// case-sensitive; texts are at most 90 characters.

/// Reads the options file at `source` for the case `c`; a missing file gives
/// the defaults with `present` false. Throws RunError naming the file and the
/// line for an unknown or repeated key, a line without '=', a key without a
/// value, a value of the wrong kind or out of its range, an unclosed
/// apostrophe, or a switched-on output that lacks a key it requires. Keys that
/// no switched-on output uses are reported by a warning on standard error.
Options read_options_file(LineSource& source, const CaseData& c);

// -- Campaign (--novo): the options file of a new working folder lists every key.
/// Every key of the options table, in the table's order.
std::vector<std::string> option_keys();

// -- Campaign: the options of a case that has run, read again for the comparison.
/// The options file's keys as read_options_file converts them, each line
/// checked for form and range, without the checks across keys and without a
/// warning: the case showed its own when it ran.
Options parse_options_file(LineSource& source);
