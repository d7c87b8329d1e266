// A stand-in for gnuplot in the Windows end-to-end tests: appends
// "<how it was called> <script> <lines of the script>" to plotter_calls.txt in
// the working directory, and draws nothing.
#include <cstdio>

int main(int argc, char** argv) {
  int lines = -1;
  if (argc > 1) {
    if (std::FILE* script = std::fopen(argv[1], "rb")) {
      lines = 0;
      for (int c; (c = std::fgetc(script)) != EOF;) lines += c == '\n';
      std::fclose(script);
    }
  }
  std::FILE* log = std::fopen("plotter_calls.txt", "ab");
  if (!log) return 1;
  std::fprintf(log, "%s %s %d\n", argv[0], argc > 1 ? argv[1] : "-", lines);
  std::fclose(log);
  return 0;
}
