// PROPULSIGRAF 3.0: evaluation of one static-fire test of a solid rocket motor.
#include <cstdio>
#include <exception>
#include <string>

#include "driver/run.hpp"
#include "platform/platform.hpp"
#include "run/run_error.hpp"
#include "textio/cp1252.hpp"

int main() {
  open_closed_standard_streams();
  try {
    run_evaluation();
  } catch (const RunError& e) {
    std::fflush(stdout);
    write_console(stderr, "ERRO: arquivo " + cp1252_to_utf8(e.file) + ": " + e.what() + "\n");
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
