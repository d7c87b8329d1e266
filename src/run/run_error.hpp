#pragma once
#include <stdexcept>
#include <string>

/// The one error of a run that cannot go on: it names the file concerned and
/// says what is wrong there. The entry point prints it and ends the run.
struct RunError : std::runtime_error {
  RunError(std::string file, const std::string& what)
      : std::runtime_error(what), file(std::move(file)) {}
  std::string file;
};

/// Raised after the pressure search has reported its own failure on the
/// console; nothing more is printed for it.
struct SearchFailure : std::runtime_error {
  SearchFailure() : std::runtime_error("pressure search did not converge") {}
};
