#include "output/status_line.hpp"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>

#include "platform/platform.hpp"

namespace {

std::mutex console;
std::size_t shown = 0;  // characters of the status line on the screen, under `console`
int turns = 0;          // ConsoleTurns held now, under `console`

std::size_t characters(std::string_view utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Blanks the status line; the caller holds `console`.
void erase_shown() {
  if (shown == 0) return;
  std::string blank(shown + 2, ' ');
  blank.front() = blank.back() = '\r';
  write_console(stderr, blank);
  std::fflush(stderr);
  shown = 0;
}

}  // namespace

bool show_status_line(std::string_view utf8_text) {
  std::unique_lock lock(console, std::try_to_lock);
  if (!lock || turns > 0) return false;
  const std::size_t length = characters(utf8_text);
  std::string text(1, '\r');
  text.append(utf8_text);
  if (length < shown) text.append(shown - length, ' ');
  write_console(stderr, text);
  std::fflush(stderr);
  shown = std::max(length, shown);
  return true;
}

void clear_status_line() {
  std::lock_guard lock(console);
  erase_shown();
}

// A turn holds the console by its count, not by the mutex, so that several
// child processes (the campaign's plotters) can share it at once.
ConsoleTurn::ConsoleTurn() {
  std::lock_guard lock(console);
  ++turns;
  erase_shown();
}

ConsoleTurn::~ConsoleTurn() {
  std::lock_guard lock(console);
  --turns;
}
