#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "output/output_worker.hpp"
#include "textio/format.hpp"
#include "textio/output_file.hpp"

/// The run log "./resultados/<Caso>_saida_H.txt", open for the whole run.
/// Records are gathered in a buffer of the computing thread and handed, in
/// order, to the output worker that writes the file (or written at once when
/// the log has no worker).
class RunLog {
 public:
  /// Creates the file; throws RunError when it cannot be created.
  explicit RunLog(std::string path, OutputWorker* worker = nullptr);
  /// Hands over what is gathered and waits for the worker to write it.
  ~RunLog();
  RunLog(const RunLog&) = delete;
  RunLog& operator=(const RunLog&) = delete;

  /// One free-form line with one text, given in UTF-8: " Leu os dados principais".
  void message(std::string_view utf8_text);
  /// One free-form line with the given values (texts already in Windows-1252).
  void free_line(std::initializer_list<FieldValue> values) {
    write_free(pending_, values);
    maybe_hand_over();
  }
  /// The lines of one formatted write.
  void record(const Format& format, std::initializer_list<FieldValue> values) {
    format.write(pending_, values);
    maybe_hand_over();
  }
  /// Appends raw text (lines already formatted, Windows-1252, CR LF).
  void text(std::string_view lines) {
    pending_.append(lines);
    maybe_hand_over();
  }

  /// Runs `job` after everything logged so far is written; the job may write
  /// the run log's file itself (for long listings) or any other file.
  void then(std::function<void(OutputFile& log_file)> job);
  /// Hands over what is gathered, waits for every output job, and rethrows
  /// the first output error.
  void sync();
  /// Writes everything and closes the file.
  void close();

 private:
  void maybe_hand_over() {
    if (pending_.size() >= kHandOver) hand_over();
  }
  void hand_over();

  static constexpr std::size_t kHandOver = 1 << 18;
  OutputFile file_;
  OutputWorker* worker_;
  std::string pending_;
};

/// Console output: free-form and formatted lines on standard output (LF ends).
void console_message(std::string_view text);
void console_record(const Format& format, std::initializer_list<FieldValue> values);
