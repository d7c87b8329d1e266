#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

/// The lines of an input file, read in large blocks. Lines may end in CR LF or
/// LF (the CR is dropped); a last line without a line end still counts. A file
/// that does not exist reads as an empty one (`missing()` tells which); a file
/// that exists but cannot be opened or read throws RunError.
class LineSource {
 public:
  /// Opens `path` for reading.
  explicit LineSource(std::string path);
  /// Reads the lines of `contents` instead of a file; `path` names it in errors.
  LineSource(std::string path, std::string contents);
  ~LineSource();
  LineSource(const LineSource&) = delete;
  LineSource& operator=(const LineSource&) = delete;

  /// Sets `line` to the next line and returns true, or returns false at the end.
  /// The view stays valid until the next call.
  bool next(std::string_view& line);

  const std::string& path() const { return path_; }
  bool missing() const { return missing_; }
  /// Number of the line last returned by next(), counting from 1.
  long line_number() const { return line_number_; }

 private:
  bool fill();

  std::string path_;
  std::FILE* file_ = nullptr;
  bool missing_ = false;
  bool eof_ = false;
  std::string buffer_;
  std::size_t start_ = 0;
  long line_number_ = 0;
};
