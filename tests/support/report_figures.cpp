/*
 * Finds a report line by its leading name and turns the text after its last '=' into a number.
 */
#include "support/report_figures.hpp"

#include <charconv>
#include <cmath>

#include "support/work_dir.hpp"

namespace pgtest {

std::optional<std::string> figure_field(const std::string& report, const std::string& name) {
  for (const std::string& line : crlf_lines(report))
    if (line.rfind("   " + name + " = ", 0) == 0) return line.substr(line.rfind('=') + 1);
  return std::nullopt;
}

double figure_number(const std::string& report, const std::string& name) {
  const std::optional<std::string> field = figure_field(report, name);
  double out = std::nan("");
  if (!field) return out;
  const std::size_t start = field->find_first_not_of(' ');
  if (start == std::string::npos) return out;
  // from_chars leaves `out` untouched when it fails, so the NaN survives; it skips no blanks
  // itself, hence `start`.
  std::from_chars(field->data() + start, field->data() + field->size(), out);
  return out;
}

}  // namespace pgtest
