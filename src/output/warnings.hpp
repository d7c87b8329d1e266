#pragma once
#include <string>
#include <vector>

// The warnings of a run: each goes to standard error at once, as one line
// "AVISO: <text>", and is kept for the web page's list of warnings.

/// Forgets the warnings of an earlier run (in the same process).
void clear_warnings();
/// Writes "AVISO: <utf8_text>\n" to standard error and keeps the text; safe
/// from any thread.
void warn(const std::string& utf8_text);
/// The texts warned so far, in order.
std::vector<std::string> warnings();
