#ifndef _WIN32
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/platform.hpp"

extern char** environ;

void open_closed_standard_streams() {
  for (int fd = 0; fd <= 2; ++fd)
    if (fcntl(fd, F_GETFD) == -1) open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
}

bool publish_file(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

void write_console(std::FILE* stream, std::string_view utf8_text) {
  std::fwrite(utf8_text.data(), 1, utf8_text.size(), stream);
}

bool stderr_is_terminal() {
  return isatty(STDERR_FILENO) == 1;
}

int run_plotter(const std::string& script_path) {
  std::fflush(stdout);
  std::fflush(stderr);
  struct stat info {};
  const bool bundled = stat("./gnuplot/GNUPLOT.exe", &info) == 0 && S_ISREG(info.st_mode) &&
                       access("./gnuplot/GNUPLOT.exe", X_OK) == 0;
  const char* plotter = bundled ? "./gnuplot/GNUPLOT.exe" : "gnuplot";
  std::string command = std::string(plotter) + " " + script_path;
  char sh[] = "/bin/sh";
  char flag[] = "-c";
  char* argv[] = {sh, flag, command.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif
