/*
 * Writes each warning to standard error at once and keeps its text for later; one mutex keeps both
 * in the same order across threads.
 */
#include "output/warnings.hpp"

#include <cstdio>
#include <mutex>

#include "platform/platform.hpp"

namespace {

std::mutex mutex;
std::vector<std::string> kept;

}  // namespace

void clear_warnings() {
  std::lock_guard lock(mutex);
  kept.clear();
}

void warn(const std::string& utf8_text) {
  std::lock_guard lock(mutex);
  write_console(stderr, "AVISO: " + utf8_text + "\n");
  kept.push_back(utf8_text);
}

std::vector<std::string> warnings() {
  std::lock_guard lock(mutex);
  return kept;
}
