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

/// The working folder named on the command line does not exist or cannot be
/// entered; nothing has been read or written.
struct FolderError : std::runtime_error {
  FolderError(std::string folder, const std::string& what)
      : std::runtime_error(what), folder(std::move(folder)) {}
  std::string folder;
};

/// A command line the program does not understand (an unknown option, more
/// than one argument); nothing has been read or written.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
