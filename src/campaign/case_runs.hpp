#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

/// How one case of a campaign ran: the program itself on its working folder.
struct CaseRun {
  std::string folder;   // as given on the command line
  int status = 0;       // its exit status; 3 for a process that died or did not start
  bool died = false;    // killed, crashed, or not started: `how` says which
  std::string how;      // UTF-8
  std::string console;  // what it wrote on its standard output and error, as bytes
  std::chrono::system_clock::time_point started;
};

/// Runs a case per folder, at most `jobs` at a time, each with its console
/// caught in a file "<scratch>.caso<i>" that is removed again; a progress line
/// (cases done of total, elapsed) is shown on standard error when it is a
/// terminal. `ended(i, run)` is called for the case of folders[i] as soon as
/// it has ended, in the thread that ran it, while other cases may still run
/// (the case counts as done when it returns). Returns the runs in the order
/// of `folders`. Throws RunError naming the first scratch file when it cannot
/// be created (before any case runs).
std::vector<CaseRun> run_cases(const std::vector<std::string>& folders, unsigned jobs,
                               const std::string& scratch,
                               const std::function<void(std::size_t, const CaseRun&)>& ended);
