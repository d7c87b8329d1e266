#pragma once
#include <cstdio>
#include <string>
#include <vector>

// The case processes of a campaign: this program started again on one working
// folder, and how each of them ended. Each system's side lives in its own file
// (process_posix.cpp with fork and exec, process_windows.cpp with
// CreateProcessW); run_this_program() may be called from several threads at
// once.

/// How a process started by run_this_program() ended.
struct ProcessEnd {
  /// True when it ended by itself, with `status`; false when it died (killed,
  /// crashed) or could not be started, which `how` says.
  bool exited = false;
  int status = 0;
  /// For a process that did not end by itself: what happened, in Portuguese
  /// (UTF-8), e.g. "morto pelo sinal 9 (SIGKILL)".
  std::string how;
};

/// The processors this process may use (at least 1).
unsigned usable_processors();

/// Ties every process run_this_program() starts to this one: an interrupt
/// (Ctrl-C) or a termination request ends the running ones at once, and when
/// this process is killed they die with it. Call once, before the first.
void tie_children_to_this_process();

/// Whether an interrupt or a termination request has arrived since
/// tie_children_to_this_process(); no process is started after one.
bool interrupt_requested();

/// Ends this process as the interrupt that arrived would have ended it.
[[noreturn]] void end_as_interrupted();

/// A command-line argument as UTF-8, for the console and the reports: POSIX
/// systems give UTF-8 already; on Windows the arguments are Windows-1252.
std::string argument_as_utf8(const std::string& arg);

/// Creates (or empties) the file `path` for a case process's console, open for
/// writing and reading back ("w+b"), so that no other case process inherits
/// it: only the case given it in run_this_program() holds it. Null (errno
/// set) when it cannot be created.
std::FILE* open_case_console(const std::string& path);

/// Runs this program's own executable with `args` (Windows-1252 bytes on
/// Windows) in the current directory and waits for it: its standard input is
/// the null device, its standard output and error both go to `console`, a file
/// open for writing. At most 1024 may run at once.
ProcessEnd run_this_program(const std::vector<std::string>& args, std::FILE* console);
