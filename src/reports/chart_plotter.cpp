#include "reports/chart_plotter.hpp"

#include <cstdio>

#include "output/status_line.hpp"
#include "output/warnings.hpp"
#include "platform/platform.hpp"
#include "run/written_files.hpp"
#include "textio/output_file.hpp"

bool ChartPlotter::available() {
  if (!looked_for_) {
    // The warning shares the console: no status line is drawn over it.
    ConsoleTurn turn;
    looked_for_ = true;
    program_ = find_plotter();
    if (program_.empty()) {
      std::fflush(stdout);
      warn("gnuplot não encontrado (" + plotter_places() + "); os gráficos não serão desenhados.");
    }
  }
  return !program_.empty();
}

bool ChartPlotter::render(const std::string& script_path) {
  if (!available()) return false;
  // The plotter shares the console: no status line is drawn over what it prints.
  ConsoleTurn turn;
  run_plotter(program_, script_path);
  return true;
}

namespace {

// The image a chart script writes: the name in its "set out '...'" line
// (an apostrophe written twice is one); empty when it has none.
std::string image_of(std::string_view script) {
  const std::string_view key = "set out '";
  const std::size_t at = script.find(key);
  if (at == std::string_view::npos) return "";
  std::string name;
  for (std::size_t i = at + key.size(); i < script.size(); ++i) {
    if (script[i] == '\'') {
      if (i + 1 < script.size() && script[i + 1] == '\'') {
        name += '\'';
        ++i;
        continue;
      }
      return name;
    }
    name += script[i];
  }
  return "";
}

}  // namespace

void write_and_render_chart(const std::string& script_path, std::string text,
                            ChartPlotter& plotter) {
  const std::string image = image_of(text);
  {
    OutputFile file(script_path);
    file.buffer() = std::move(text);
    file.close();
  }
  const bool rendered = plotter.render(script_path);
  // For the web page's list of files: the image, when the plotter made it.
  if (std::FILE* made = !rendered || image.empty() ? nullptr : open_file(image, "rb")) {
    std::fclose(made);
    note_written_file(image);
  }
}

std::string gnuplot_quoted(std::string_view cp1252_text) {
  std::string out;
  for (char c : cp1252_text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out;
}
