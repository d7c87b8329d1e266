/*
 * Runs the program in a WorkDir that is gone when the function returns, so what it wrote is copied
 * out as bytes or checked on the spot.
 */
#include "support/run_outputs.hpp"

#include <gtest/gtest.h>

#include "support/motor_case.hpp"
#include "support/work_dir.hpp"

namespace pgtest {

std::map<std::string, std::string> without(std::map<std::string, std::string> files,
                                           const std::vector<std::string>& names) {
  for (const auto& n : names) files.erase(n);
  return files;
}

RunFiles run_case(const MotorCase& c, const std::optional<std::string>& options) {
  WorkDir dir;
  c.install(dir);
  // An empty text still writes an empty options file; only nullopt leaves the file out.
  if (options) dir.write("entrada/propulsigraf_3p0_opcoes.txt", *options);
  RunFiles r{dir.run(), {}};
  // Read only after run() has returned, when the outputs are complete.
  r.files = dir.output_bytes();
  return r;
}

void expect_options_refused(const RefusedOptions& row) {
  SCOPED_TRACE(row.options);
  WorkDir dir;
  MotorCase c;
  c.install(dir);
  dir.write("entrada/propulsigraf_3p0_opcoes.txt", row.options);
  const RunResult r = dir.run();
  EXPECT_EQ(r.exit_code, 1) << describe(r);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, error_prefix("./entrada/propulsigraf_3p0_opcoes.txt") + row.message);
  EXPECT_EQ(dir.outputs(), std::vector<std::string>{});
}

}  // namespace pgtest
