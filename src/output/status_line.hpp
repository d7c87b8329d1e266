#pragma once
#include <string_view>

// The status line: one line of standard error that the computing thread
// rewrites in place (the progress of a long search). Text that reaches the
// console by other ways steps around it: the program erases it before its own
// messages, and a child process that shares the console runs in a ConsoleTurn.

/// Draws `utf8_text` over the status line shown so far (no line end). Draws
/// nothing and returns false while a ConsoleTurn holds the console.
bool show_status_line(std::string_view utf8_text);

/// Erases the status line, if one is shown, and leaves the cursor at the start
/// of the empty line.
void clear_status_line();

/// Holds the console for the text of someone else (a child process): the
/// status line is erased, and it is not drawn again until the turn ends.
/// Turns may be held by several threads at once; the line waits for the last.
class ConsoleTurn {
 public:
  ConsoleTurn();
  ~ConsoleTurn();
  ConsoleTurn(const ConsoleTurn&) = delete;
  ConsoleTurn& operator=(const ConsoleTurn&) = delete;
};
