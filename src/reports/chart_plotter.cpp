#include "reports/chart_plotter.hpp"

#include <cstdio>

#include "output/status_line.hpp"
#include "platform/platform.hpp"
#include "textio/output_file.hpp"

void ChartPlotter::render(const std::string& script_path) {
  // The plotter and its warning share the console: no status line is drawn
  // over what they print.
  ConsoleTurn turn;
  if (!looked_for_) {
    looked_for_ = true;
    program_ = find_plotter();
    if (program_.empty()) {
      std::fflush(stdout);
      write_console(stderr, "AVISO: gnuplot não encontrado (" + plotter_places() +
                                "); os gráficos não serão desenhados.\n");
    }
  }
  if (!program_.empty()) run_plotter(program_, script_path);
}

void write_and_render_chart(const std::string& script_path, std::string text,
                            ChartPlotter& plotter) {
  {
    OutputFile file(script_path);
    file.buffer() = std::move(text);
    file.close();
  }
  plotter.render(script_path);
}

std::string gnuplot_quoted(std::string_view cp1252_text) {
  std::string out;
  for (char c : cp1252_text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out;
}
