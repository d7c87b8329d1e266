#pragma once
#include <string>
#include <string_view>

/// Converts UTF-8 text (the program's own literals) to Windows-1252, the code
/// page of every file the program writes. Characters with no Windows-1252 form
/// become '?'. Example: "Título" (7 bytes) -> "T\xEDtulo" (6 bytes).
std::string to_cp1252(std::string_view utf8);

/// Converts Windows-1252 bytes to UTF-8, for messages on the terminal.
std::string cp1252_to_utf8(std::string_view text);
