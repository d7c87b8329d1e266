#pragma once
#include <string>
#include <string_view>

/// Appends the seven-line output header block that opens the run log and
/// reports A and B, with the trimmed case name and title.
void write_header_block(std::string& out, std::string_view caso, std::string_view titulo);
