// PROPULSIGRAF 3.0: evaluation of one static-fire test of a solid rocket motor.
#include <cstdio>
#include <exception>

#include "driver/run.hpp"
#include "driver/run_error.hpp"
#include "textio/cp1252.hpp"

int main() {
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
