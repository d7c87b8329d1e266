/*
 * Builds figure lines in two ways: the functions for a single figure append straight to the text,
 * while figure and figure_text keep the three fields in a FigureLine for write_figure_lines to
 * print later. Both ways share start, so the prefix is the same whichever is used.
 */
#include "reports/figure_lines.hpp"

#include "textio/cp1252.hpp"
#include "textio/format.hpp"

namespace {
void start(std::string& out, std::string_view name, std::string_view description) {
  out += "   ";
  out += to_cp1252(name);
  out += " = ";
  out += to_cp1252(description);
  out += " = ";
}
}  // namespace

void write_figure_line(std::string& out, std::string_view name, std::string_view description,
                       double value) {
  static const Format kValue = Format::parse("(1PE15.6)");
  start(out, name, description);
  kValue.write(out, {value});
}

void write_figure_text(std::string& out, std::string_view name, std::string_view description,
                       std::string_view cp1252_text) {
  // Only the name and description are converted; the value is appended as it is, since reading
  // Windows-1252 bytes as UTF-8 would garble its accents.
  start(out, name, description);
  out += cp1252_text;
  out += "\r\n";
}

void write_report_line(std::string& out, std::string_view utf8_text) {
  out += to_cp1252(utf8_text);
  out += "\r\n";
}

FigureLine figure(std::string_view name, std::string_view description, double value) {
  static const Format kValue = Format::parse("(1PE15.6)");
  FigureLine line{std::string(name), std::string(description), {}};
  // The empty third argument keeps the line end out of value, because write_figure_lines adds CR
  // LF itself: 2.5 gives "   2.500000E+00", 15 characters.
  kValue.write(line.value, {value}, "");
  return line;
}

FigureLine figure_text(std::string_view name, std::string_view description,
                       std::string_view cp1252_text) {
  return {std::string(name), std::string(description), std::string(cp1252_text)};
}

void write_figure_lines(std::string& out, const std::vector<FigureLine>& lines) {
  for (const FigureLine& l : lines) {
    start(out, l.name, l.description);
    out += l.value;
    out += "\r\n";
  }
}

void write_figure_blocks(std::string& out, const std::vector<FigureBlock>& blocks) {
  for (const FigureBlock& b : blocks) {
    write_report_line(out, "");
    write_report_line(out, b.title);
    write_report_line(out, "");
    write_figure_lines(out, b.lines);
  }
}
