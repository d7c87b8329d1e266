#pragma once
// Campaigns for the tests: working folders under one WorkDir's work/, and a
// campaign started in the background, so that a test can kill one of its
// cases or the campaign itself while it runs.
#include <sys/types.h>

#include <string>
#include <vector>

#include "support/motor_case.hpp"
#include "support/work_dir.hpp"

namespace pgtest {

/// Writes `c`'s input files into `folder`/entrada/ (relative to work/) and
/// creates its empty resultados/ and gnu/.
void install_case(const WorkDir& dir, const std::string& folder, const MotorCase& c);

/// A case whose pressure search takes a few seconds (a burn of about 170 000
/// points), so that it can be killed while it runs.
MotorCase slow_case();

/// The campaign program started in work/ with `args`, standard input empty,
/// its console into files of the WorkDir, PATH the WorkDir's fake gnuplot.
class BackgroundRun {
 public:
  BackgroundRun(const WorkDir& dir, const std::vector<std::string>& args);
  ~BackgroundRun();
  /// The pid of the case process started on `folder` (its argument), waiting
  /// up to 20 s for it to appear; -1 when it did not.
  pid_t case_process(const std::string& folder) const;
  /// Waits for the end; the exit status, or 128 + the signal that ended it.
  int wait();
  std::string out() const;
  std::string err() const;
  pid_t pid() const { return pid_; }

 private:
  const WorkDir& dir_;
  pid_t pid_ = -1;
  bool waited_ = false;
  int status_ = -1;
};

/// Whether the process `pid` still exists and is not a zombie.
bool running(pid_t pid);

}  // namespace pgtest
