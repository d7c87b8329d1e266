#pragma once
#include <string>
#include <string_view>
#include <vector>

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

/// One figure line as the reports print it, kept so that the web page shows
/// the same text: name and description in UTF-8, the value field as written
/// (Windows-1252; a 1PE15.6 field keeps its leading blanks).
struct FigureLine {
  std::string name, description, value;
};

/// A real's line: figure("It", "impulso total (N.s)", 133.24).value == "   1.332400E+02".
FigureLine figure(std::string_view name, std::string_view description, double value);
/// A text's line, the text already in Windows-1252.
FigureLine figure_text(std::string_view name, std::string_view description,
                       std::string_view cp1252_text);

/// A titled group of figure lines.
struct FigureBlock {
  std::string title;  // UTF-8, as printed: " ---------- ... ----------"
  std::vector<FigureLine> lines;
};

/// Appends the lines, one figure a line.
void write_figure_lines(std::string& out, const std::vector<FigureLine>& lines);

/// Appends each block: an empty line, its title, an empty line, then its lines.
void write_figure_blocks(std::string& out, const std::vector<FigureBlock>& blocks);
