/*
 * Implements the platform interface with POSIX calls, reporting failures through return values and
 * leaving errno as the system call set it. The plotter is looked for beside the run first, then on
 * the PATH, and the word found is later joined to a script path and run by the shell.
 */
#ifndef _WIN32
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/platform.hpp"

extern char** environ;

namespace {
constexpr const char* kBundledPlotter = "./gnuplot/GNUPLOT.exe";

// The regular-file test matters because a folder with search permission also passes X_OK.
bool executable_file(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// Whether the shell finds `name` on the PATH (its default search path when
// PATH is unset).
bool on_path(std::string_view name) {
  const char* path = std::getenv("PATH");
  const std::string_view dirs = path ? path : "/bin:/usr/bin";
  // `<=` lets an empty last entry be visited: "/bin:" gives "/bin" and then "", which stands for
  // the current folder.
  for (std::size_t start = 0; start <= dirs.size();) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string_view::npos) end = dirs.size();
    std::string file(dirs.substr(start, end - start));
    start = end + 1;
    if (file.empty()) file.push_back('.');
    file.push_back('/');
    file.append(name);
    if (executable_file(file)) return true;
  }
  return false;
}
}  // namespace

void open_closed_standard_streams() {
  // open() returns the lowest free descriptor, so going upwards makes each new one land exactly on
  // `fd`.
  for (int fd = 0; fd <= 2; ++fd)
    if (fcntl(fd, F_GETFD) == -1) open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
}

std::FILE* open_file(const std::string& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

bool remove_file(const std::string& path) {
  return std::remove(path.c_str()) == 0;
}

bool is_folder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

FileInfo file_info(const std::string& path) {
  struct stat info {};
  // Any stat failure counts as Missing, including a folder on the way that may not be searched.
  if (stat(path.c_str(), &info) != 0) return {};
  if (S_ISDIR(info.st_mode)) return {FileKind::Folder, 0};
  if (!S_ISREG(info.st_mode)) return {FileKind::Other, 0};
  return {FileKind::Regular, static_cast<std::uint64_t>(info.st_size)};
}

bool publish_file(const std::string& from, const std::string& to) {
  // rename() replaces `to` in one step, but fails when the two paths are on different file
  // systems.
  return std::rename(from.c_str(), to.c_str()) == 0;
}

int first_byte_refused_in_file_names(std::string_view, bool) {
  return -1;
}

std::string_view device_name_refused_in_file_names(std::string_view, bool) {
  return {};
}

void write_console(std::FILE* stream, std::string_view utf8_text) {
  std::fwrite(utf8_text.data(), 1, utf8_text.size(), stream);
}

bool stderr_is_terminal() {
  return isatty(STDERR_FILENO) == 1;
}

std::string find_plotter() {
  if (executable_file(kBundledPlotter)) return kBundledPlotter;
  if (on_path("gnuplot")) return "gnuplot";
  return {};
}

std::string plotter_places() {
  return "./gnuplot/GNUPLOT.exe ou gnuplot no PATH";
}

int run_plotter(const std::string& plotter, const std::string& script_path) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::string command = plotter;
  command += ' ';
  command += script_path;
  char sh[] = "/bin/sh";
  char flag[] = "-c";
  char* argv[] = {sh, flag, command.data(), nullptr};
  pid_t pid = 0;
  // Success means that the shell started; a plotter it cannot find shows up as the shell's exit
  // status 127, not as -1.
  if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  // A signal handler can interrupt the wait, which is then resumed so that the child is still
  // reaped.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  // A shell killed by a signal has no exit status and also gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif
