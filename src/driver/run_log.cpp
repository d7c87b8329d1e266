/*
 * Log messages are converted from UTF-8 to Windows-1252 before they enter the file's buffer, while
 * console lines are built whole in a string and go to standard output with their bytes
 * unconverted.
 */
#include "driver/run_log.hpp"

#include <cstdio>

#include "textio/cp1252.hpp"

void RunLog::message(std::string_view utf8_text) {
  std::string text = to_cp1252(utf8_text);
  write_free(file_.buffer(), {std::string_view(text)});
  file_.maybe_flush();
}

namespace {
void put_console(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}
}  // namespace

void console_message(std::string_view text) {
  std::string line;
  write_free(line, {text}, "\n");
  put_console(line);
}

void console_record(const Format& format, std::initializer_list<FieldValue> values) {
  std::string line;
  format.write(line, values, "\n");
  put_console(line);
}
