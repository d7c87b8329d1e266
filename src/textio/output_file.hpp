#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

struct RunError;

/// The words of the system's error `errnum` for the messages of files that
/// cannot be opened, read or written: the usual reasons in Portuguese (a file
/// or folder that does not exist, no permission, a read-only file system, a
/// full disk, a file in use by another program), any other in the system's
/// words. Each system's side gives its errors as these errno values.
std::string system_words(int errnum);

/// The same words for the error of a std::filesystem call: a system error
/// (on Windows a Windows error code, not an errno value) as its errno value.
std::string system_words(const std::error_code& error);

/// The error of a file that cannot be created, with the system's reason
/// (errno). A folder on the way that does not exist is named; for a folder of
/// the working folder (resultados/, gnu/) the message says how to create it.
RunError cannot_create(const std::string& path);

/// An output file written from top to bottom through one large buffer. It is
/// created, or replaced when it exists. Every write holds whole lines, so a
/// run that stops early leaves the file complete up to its last whole line.
class OutputFile {
 public:
  /// What becomes of a file that was not closed, or whose last write failed.
  enum class Unfinished {
    remove,  // a report: it is removed, so no half-written report stays behind
    keep,    // the run log: it keeps what was written, up to the failure
  };

  /// Creates `path`; throws RunError when it cannot be created.
  explicit OutputFile(std::string path, Unfinished unfinished = Unfinished::remove);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  /// The buffer that formatted writes append their lines to.
  std::string& buffer() { return buffer_; }
  /// Hands the buffer to the file once it has grown large.
  void maybe_flush() {
    if (buffer_.size() >= kFlushSize) flush();
  }
  /// Writes the buffer to the file; throws RunError on a write error.
  void flush();
  /// Flushes and closes; throws RunError on a write error.
  void close();
  const std::string& path() const { return path_; }

 private:
  static constexpr std::size_t kFlushSize = 1 << 20;
  std::string path_;
  Unfinished unfinished_;
  std::FILE* file_ = nullptr;
  std::string buffer_;
};
