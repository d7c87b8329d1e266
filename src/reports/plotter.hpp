#pragma once
#include <string>

/// Runs the plotting program on a chart script through the command
/// interpreter and waits for it: ./gnuplot/GNUPLOT.exe when that is an
/// executable file, otherwise gnuplot from the PATH. The command line holds
/// only these fixed paths. Returns the exit code, or -1 when the interpreter
/// cannot be started or waited for; the charts drop it.
int run_plotter(const std::string& script_path);
