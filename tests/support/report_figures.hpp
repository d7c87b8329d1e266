#pragma once
// The figures of the program's text reports, whose lines read
// "   <name> = <description> = <value>", as tests read them back.
#include <optional>
#include <string>

namespace pgtest {

/// The text after the last '=' of the first line of `report` (CR LF lines)
/// that starts with "   <name> = ", blanks included; nullopt when there is none:
/// "   It = impulso (Ns) =    3.5E+02" -> "    3.5E+02".
std::optional<std::string> figure_field(const std::string& report, const std::string& name);

/// The number of figure_field(report, name), its leading blanks skipped;
/// NaN when there is no such line or it does not start with a number.
double figure_number(const std::string& report, const std::string& name);

}  // namespace pgtest
