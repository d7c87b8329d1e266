#pragma once
#include <string>
#include <string_view>

// The figure reports (certification figures, measured pressure) open with the
// header block of report A and then give one figure per line, in the layout of
// report A's own figure lines:
//   "   It = impulso total (N.s) =   1.332400E+02"
// The name and description are UTF-8 literals of the program (kept in
// Windows-1252 in the file); values are written as report A writes its reals
// (1PE15.6); every line ends in CR LF.

/// Appends "   <name> = <description> = <value as 1PE15.6>".
void write_figure_line(std::string& out, std::string_view name, std::string_view description,
                       double value);

/// Appends "   <name> = <description> = <text>", the text already in Windows-1252.
void write_figure_text(std::string& out, std::string_view name, std::string_view description,
                       std::string_view cp1252_text);

/// Appends one line of program text (UTF-8 literal), e.g. a section title; an
/// empty text gives an empty line.
void write_report_line(std::string& out, std::string_view utf8_text);
