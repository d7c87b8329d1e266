#include "campaign/comparison_charts.hpp"

#include <filesystem>
#include <optional>
#include <thread>

#include "campaign/published_file.hpp"
#include "platform/platform.hpp"
#include "reports/chart_plotter.hpp"
#include "run/run_error.hpp"
#include "textio/output_file.hpp"

namespace {

struct Drawing {
  std::string script, png;        // where the chart goes
  std::string drawing, drawn;     // the partial files: the drawing script, the PNG
  std::optional<RunError> fault;  // the drawing script could not be written
};

Drawing drawing_of(const ComparisonChart& chart) {
  Drawing d;
  d.script = chart.stem + ".gnu";
  d.png = chart.stem + ".png";
  d.drawing = partial_path(d.script);
  d.drawn = partial_path(d.png);
  try {
    OutputFile file(d.drawing);
    file.buffer() = chart.script(d.drawn);
    file.close();
  } catch (const RunError& e) {
    d.fault = RunError(d.script, e.what());
  }
  remove_file(d.drawn);
  return d;
}

void remove_partials(const Drawing& d) {
  remove_file(d.drawing);
  remove_file(d.drawn);
}

}  // namespace

void make_charts_at_once(const std::vector<ComparisonChart>& charts, ChartPlotter& plotter) {
  // The charts up to the first whose drawing script cannot be written: none
  // after it is drawn.
  std::vector<Drawing> drawings;
  std::size_t drawable = 0;
  for (const ComparisonChart& chart : charts) {
    drawings.push_back(drawing_of(chart));
    if (drawings.back().fault) break;
    ++drawable;
  }

  // Each plotter in a thread of its own; they share nothing but the console.
  if (drawable > 0 && plotter.available()) {
    std::vector<std::thread> plotting;
    for (std::size_t i = 0; i < drawable; ++i)
      plotting.emplace_back([&plotter, &d = drawings[i]] { plotter.render(d.drawing); });
    for (std::thread& t : plotting) t.join();
  }

  for (std::size_t i = 0; i < drawings.size(); ++i) {
    const Drawing& d = drawings[i];
    try {
      if (charts[i].before) charts[i].before();
      if (d.fault) throw *d.fault;
      remove_file(d.drawing);
      std::error_code ec;
      if (std::filesystem::file_size(std::filesystem::path(d.drawn), ec) > 0 && !ec)
        publish_file(d.drawn, d.png);
      remove_file(d.drawn);
      publish_whole_file(d.script, charts[i].script(d.png));
    } catch (const RunError&) {
      for (std::size_t j = i; j < drawings.size(); ++j) remove_partials(drawings[j]);
      throw;
    }
  }
}
