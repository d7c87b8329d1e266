#ifdef _WIN32
#include <io.h>

#include <cstdio>
#include <cstdlib>

#include "platform/platform.hpp"

void open_closed_standard_streams() {}

bool publish_file(const std::string& from, const std::string& to) {
  std::remove(to.c_str());
  return std::rename(from.c_str(), to.c_str()) == 0;
}

void write_console(std::FILE* stream, std::string_view utf8_text) {
  std::fwrite(utf8_text.data(), 1, utf8_text.size(), stream);
}

bool stderr_is_terminal() {
  return _isatty(_fileno(stderr)) != 0;
}

int run_plotter(const std::string& script_path) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::string command = ".\\gnuplot\\GNUPLOT.exe " + script_path;
  return std::system(command.c_str());
}
#endif
