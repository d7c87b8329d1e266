#pragma once
#include <optional>
#include <string>
#include <vector>

/// What the command line asks for.
struct CommandLine {
  enum class Action { Run, Help, Version };
  Action action = Action::Run;
  /// The working folder of the run; none: the current one.
  std::optional<std::string> folder;
};

/// Reads the arguments after the program name: none (a run here), one folder
/// (a run there), or one of -h/--ajuda/--help and -V/--versao/--version.
/// Throws UsageError for anything else.
CommandLine parse_command_line(const std::vector<std::string>& args);

/// The usage text of -h, Portuguese, UTF-8, ending in a line end.
std::string help_text();

/// The one usage line that follows the message of a UsageError.
std::string usage_line();

/// "propulsigraf_3p0 <version>" and a line end.
std::string version_text();

/// Makes `folder` the working directory of the run; throws FolderError when it
/// does not exist or cannot be entered.
void enter_folder(const std::string& folder);
