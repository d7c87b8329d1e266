#pragma once
#include <cstdint>
#include <string>

#include "run/run_state.hpp"
#include "textio/output_file.hpp"

/// Report B "./resultados/<Caso>_saida_B.txt": the header block, the column
/// header line and one 13-column row per point of the processed curve. With
/// the time-origin switch at 1 the time column counts from the record's first
/// sample, (T + ti) - ti, otherwise from ti.
///
/// The rows can be formatted while the pressure search is still going on: they
/// go to a partial file next to the report, which becomes the report only when
/// publish() is called, at the report's own step of the run. A writer that is
/// never published removes its partial file, so a run that stops earlier
/// leaves no report B.
class ReportBWriter {
 public:
  /// Creates the partial file and writes the header block and the column line.
  explicit ReportBWriter(const RunState& s);
  ~ReportBWriter();
  ReportBWriter(const ReportBWriter&) = delete;
  ReportBWriter& operator=(const ReportBWriter&) = delete;

  /// Writes the rows of points from..to, whose flow values are final.
  void rows(std::int32_t from, std::int32_t to);
  /// Closes the partial file and puts it in place of the report; throws
  /// RunError when the report cannot be written.
  void publish();

 private:
  void write_rows(std::int32_t from, std::int32_t to);
  template <class F>
  void as_report(F f);

  const RunState& s_;
  std::string path_, partial_path_;
  OutputFile file_;
  bool published_ = false;
};

/// Writes the whole report B at once.
void write_report_b(const RunState& s);
