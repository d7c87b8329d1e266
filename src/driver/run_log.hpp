#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "textio/format.hpp"
#include "textio/output_file.hpp"

/// The run log "./resultados/<Caso>_saida_H.txt", open for the whole run.
class RunLog {
 public:
  explicit RunLog(std::string path) : file_(std::move(path)) {}

  /// One free-form line with one text, given in UTF-8: " Leu os dados principais".
  void message(std::string_view utf8_text);
  /// One free-form line with the given values (texts already in Windows-1252).
  void free_line(std::initializer_list<FieldValue> values) {
    write_free(file_.buffer(), values);
    file_.maybe_flush();
  }
  /// The lines of one formatted write.
  void record(const Format& format, std::initializer_list<FieldValue> values) {
    format.write(file_.buffer(), values);
    file_.maybe_flush();
  }
  OutputFile& file() { return file_; }
  void close() { file_.close(); }

 private:
  OutputFile file_;
};

/// Console output: free-form and formatted lines on standard output (LF ends).
void console_message(std::string_view text);
void console_record(const Format& format, std::initializer_list<FieldValue> values);
