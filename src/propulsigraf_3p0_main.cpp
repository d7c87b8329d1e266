// PROPULSIGRAF 3.0: evaluation of one static-fire test of a solid rocket motor.
#include <cstdio>
#include <exception>

#include "driver/run.hpp"
#include "driver/run_error.hpp"
#include "textio/cp1252.hpp"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

// A standard stream that was closed by whoever started the program would let
// the first file opened take its descriptor, and console text would land in
// that file: point any closed one at /dev/null first.
static void open_closed_standard_streams() {
  for (int fd = 0; fd <= 2; ++fd)
    if (fcntl(fd, F_GETFD) == -1) open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
}
#else
static void open_closed_standard_streams() {}
#endif

int main() {
  open_closed_standard_streams();
  try {
    run_evaluation();
  } catch (const RunError& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "ERRO: arquivo %s: %s\n", cp1252_to_utf8(e.file).c_str(), e.what());
    return 1;
  } catch (const SearchFailure&) {
    return 2;
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "ERRO interno: %s\n", e.what());
    return 3;
  }
  return 0;
}
