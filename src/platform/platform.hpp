#pragma once
#include <cstdio>
#include <string>
#include <string_view>

// What differs between the operating systems the program runs on, behind one
// interface: each system's side lives in its own file (platform_posix.cpp,
// platform_windows.cpp), and nothing above this layer tests the system.

/// Points any closed standard stream (0, 1, 2) at the null device, so that the
/// first file the run opens cannot take its descriptor and receive console text.
void open_closed_standard_streams();

/// Puts the finished file `from` in place of `to`, replacing `to` when it
/// exists; returns false (errno set) when it cannot.
bool publish_file(const std::string& from, const std::string& to);

/// Writes console text (UTF-8) to `stream`, standard output or standard error.
void write_console(std::FILE* stream, std::string_view utf8_text);

/// Whether standard error is a terminal (a console), where a line rewritten in
/// place can be shown.
bool stderr_is_terminal();

/// Renders the chart script at `script_path` with the plotting program: the
/// bundled "./gnuplot/GNUPLOT.exe" when it is an executable file, else the
/// "gnuplot" on the PATH. Returns its exit status, or -1 when it could not be
/// started. Console output of the run is flushed first so that the plotter's
/// own messages follow it.
int run_plotter(const std::string& script_path);
