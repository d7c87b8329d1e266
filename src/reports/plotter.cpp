/*
 * Starts the plotting program through the command interpreter and blocks until it ends; the
 * Windows branch leaves both to std::system, the other spawns /bin/sh itself.
 */
#include "reports/plotter.hpp"

#include <cerrno>
#include <cstdio>

#ifdef _WIN32
#include <cstdlib>
#else
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

int run_plotter(const std::string& script_path) {
  // Empties this process's buffers first, so that its earlier output comes before anything the
  // child prints.
  std::fflush(stdout);
  std::fflush(stderr);
#ifdef _WIN32
  std::string command = ".\\gnuplot\\GNUPLOT.exe " + script_path;
  return std::system(command.c_str());
#else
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
    // A signal can interrupt the wait while the child still runs, so EINTR waits again.
    if (errno != EINTR) return -1;
  }
  // A child ended by a signal has no exit code and gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}
