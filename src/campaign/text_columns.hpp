#pragma once
#include <string>
#include <string_view>
#include <vector>

/// Appends `rows` (UTF-8 cells) lined up in columns two blanks apart, each line
/// starting with `indent` blanks, without trailing blanks, ended by "\n".
/// Example, indent 1: {{"pasta", "It"}, {"c1", "3.5"}} -> " pasta  It\n c1     3.5\n".
void append_columns(std::string& out, const std::vector<std::vector<std::string>>& rows,
                    std::size_t indent);

/// A CSV field: `text` as it is, or in double quotes with each quote doubled
/// when it has a comma, a quote or a line end: a,"b" -> "a,""b""".
std::string csv_text(std::string_view text);
