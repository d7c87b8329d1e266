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
  start(out, name, description);
  out += cp1252_text;
  out += "\r\n";
}

void write_report_line(std::string& out, std::string_view utf8_text) {
  out += to_cp1252(utf8_text);
  out += "\r\n";
}
