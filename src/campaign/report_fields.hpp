#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The figure lines of the reports a case wrote, as the campaign reads them:
//   "   It = impulso total real (Ns) =    3.543149E+02"  ->  "It" -> "3.543149E+02"

/// `s` without the blanks and tabs at its ends.
std::string_view trimmed(std::string_view s);

/// The whole of `text` as a number (from_chars: "3.5E+02", "nan"); nullopt
/// when it is empty or holds anything else.
std::optional<double> report_number(std::string_view text);

/// Every "  key = meaning = value" line of the report at `path`: the key
/// before the first '=' -> the text after the last '=', the first line of
/// each key only. Throws RunError naming `path` when it does not exist.
std::map<std::string, std::string> report_fields(const std::string& path);

/// The number of `key` among `fields`; throws RunError naming `path` when the
/// line is missing or its value is not a number.
double report_field(const std::map<std::string, std::string>& fields, const char* key,
                    const std::string& path);
