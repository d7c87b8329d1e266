#pragma once
// Checks on the files of whole runs that several driver tests share.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/motor_case.hpp"

namespace pgtest {

/// A whole run: its console and its files (WorkDir::output_bytes).
struct RunFiles {
  RunResult result;
  std::map<std::string, std::string> files;
};

/// Runs `c` in a fresh WorkDir, with `options` as
/// entrada/propulsigraf_3p0_opcoes.txt (no options file when not given).
RunFiles run_case(const MotorCase& c, const std::optional<std::string>& options);

/// `files` (name -> bytes, as WorkDir::output_bytes gives them) without the
/// entries `names`: {"a": x, "b": y} without {"b"} -> {"a": x}.
std::map<std::string, std::string> without(std::map<std::string, std::string> files,
                                           const std::vector<std::string>& names);

/// An options file that the program refuses, and the message that follows the
/// file's error prefix on standard error ("linha 1: ...\n").
struct RefusedOptions {
  std::string options;
  std::string message;
};

/// Runs the default MotorCase with `row.options` as
/// entrada/propulsigraf_3p0_opcoes.txt and expects the refusal: exit code 1,
/// nothing on standard output, standard error the options file's error prefix
/// and `row.message`, and no output file.
void expect_options_refused(const RefusedOptions& row);

}  // namespace pgtest
