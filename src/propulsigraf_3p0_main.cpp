// PROPULSIGRAF 3.0: evaluation of one static-fire test of a solid rocket motor.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "driver/command_line.hpp"
#include "driver/run.hpp"
#include "platform/platform.hpp"
#include "run/run_error.hpp"
#include "textio/cp1252.hpp"

// Exit status: 0 a complete run (or -h, -V), 1 an input or output file or the
// working folder, 2 the pressure search did not converge, 3 an internal error,
// 4 a command line that is not understood.
int main(int argc, char** argv) {
  open_closed_standard_streams();
  try {
    const CommandLine cl = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    if (cl.action == CommandLine::Action::Help) {
      write_console(stdout, help_text());
      return 0;
    }
    if (cl.action == CommandLine::Action::Version) {
      write_console(stdout, version_text());
      return 0;
    }
    if (cl.folder) enter_folder(*cl.folder);
    run_evaluation();
  } catch (const UsageError& e) {
    write_console(stderr, std::string("ERRO: ") + e.what() + "\n" + usage_line());
    return 4;
  } catch (const FolderError& e) {
    write_console(stderr, "ERRO: pasta de trabalho " + e.folder + ": " + e.what() + "\n");
    return 1;
  } catch (const RunError& e) {
    std::fflush(stdout);
    write_console(stderr, "ERRO: arquivo " + message_text(e.file) + ": " + e.what() + "\n");
    return 1;
  } catch (const SearchFailure&) {
    return 2;
  } catch (const std::exception& e) {
    std::fflush(stdout);
    write_console(stderr, std::string("ERRO interno: ") + e.what() + "\n");
    return 3;
  }
  return 0;
}
