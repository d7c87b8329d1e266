#pragma once
// A scratch working directory for one run of the program, and the run itself.
//
// Layout of a WorkDir (a fresh directory under $TMPDIR or /tmp):
//   work/              the program's working directory, with entrada/ resultados/ gnu/
//   bin/               default PATH of a run: a fake `gnuplot` that records its calls
//   empty_bin/         a PATH without any gnuplot
//   plotter_calls.txt  one line per call of the fake gnuplot: "<script> <lines>"
//   stdout.txt, stderr.txt, stdin.txt  the console of the last run
// Everything is removed again when the WorkDir goes away, unless the
// environment variable PROPULSIGRAF_KEEP_RUNS is set (to look at a failure).
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pgtest {

/// Where the program's standard input comes from.
enum class Stdin {
  DevNull,       // /dev/null: the pause of ERRO 01 reads end of file at once
  Closed,        // file descriptor 0 closed
  Text,          // RunOptions::stdin_text, from a file
  TextKeptOpen,  // RunOptions::stdin_text through a pipe left open until the run ends
};

struct RunOptions {
  /// The arguments after the program's name.
  std::vector<std::string> args;
  /// The program run; unset: the propulsigraf_3p0 of this build.
  std::optional<std::string> program;
  /// The directory the run starts in; unset: work/.
  std::optional<std::filesystem::path> start_dir;
  Stdin stdin_mode = Stdin::DevNull;
  std::string stdin_text;
  /// Standard output or standard error closed instead of captured.
  bool close_stdout = false;
  bool close_stderr = false;
  /// PATH of the run; unset: the WorkDir's bin/ with the recording fake gnuplot.
  std::optional<std::string> path;
  /// The run is killed (and reported as timed out) after this long.
  double timeout_seconds = 20;
  /// When not empty: once standard output holds this text, the run is given
  /// `grace_seconds` more before it is killed as timed out.
  std::string stop_after_output;
  double grace_seconds = 0.3;
};

struct RunResult {
  int exit_code = -1;   // exit status, or -1 when the program did not exit normally
  int term_signal = 0;  // the signal that ended it, if any
  bool timed_out = false;
  double seconds = 0;    // wall-clock time of the run
  std::string out, err;  // standard output and standard error, as bytes
};

/// Readable summary of a run for failure messages.
std::string describe(const RunResult& r);

class WorkDir {
 public:
  /// Creates the directory tree with entrada/, resultados/ and gnu/ and the fake gnuplot.
  WorkDir();
  ~WorkDir();
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;

  /// The program's working directory.
  const std::filesystem::path& work() const { return work_; }
  /// The directory of the fake gnuplot (the default PATH).
  std::filesystem::path bin() const { return base_ / "bin"; }
  /// A directory that holds nothing, for a PATH without any gnuplot.
  std::filesystem::path empty_bin() const { return base_ / "empty_bin"; }

  /// Writes `bytes` to `rel` (relative to work/), creating parent directories.
  void write(const std::string& rel, std::string_view bytes) const;
  /// Writes an executable shell script to `rel` (relative to work/).
  void write_script(const std::string& rel, std::string_view body) const;
  /// Bytes of `rel` (relative to work/); fails the test when it cannot be read.
  std::string read(const std::string& rel) const;
  bool exists(const std::string& rel) const;
  void remove(const std::string& rel) const;
  void make_dir(const std::string& rel) const;
  void set_mode(const std::string& rel, std::filesystem::perms perms) const;

  /// Sorted names of the regular files under resultados/ and gnu/, as
  /// "resultados/<name>" and "gnu/<name>".
  std::vector<std::string> outputs() const;
  /// Every output file but the PNG images, name (as outputs() gives it) -> bytes.
  std::map<std::string, std::string> output_bytes() const;

  /// The calls of the fake gnuplot so far, one per line: "<script> <lines>",
  /// where <lines> is the number of lines the script had when it was called.
  std::vector<std::string> plotter_calls() const;

  /// Runs the program, by default in work/ with no arguments.
  RunResult run(const RunOptions& options = {}) const;

 private:
  std::filesystem::path base_;
  std::filesystem::path work_;
};

/// "ERRO: arquivo <path>: ", how the program's message about an input or output file starts.
std::string error_prefix(const std::string& path);

/// Lines of `bytes` split at "\r\n"; a last piece without a line end is kept.
std::vector<std::string> crlf_lines(std::string_view bytes);

/// Windows-1252 bytes of a UTF-8 text whose characters are all below U+0100.
std::string cp1252(std::string_view utf8);

/// Width and height from the IHDR chunk of PNG bytes; nullopt when not a PNG.
std::optional<std::pair<std::uint32_t, std::uint32_t>> png_size(std::string_view bytes);

/// Full path of `name` found executable on a PATH-like list; empty when absent.
std::string find_on_path(std::string_view name, std::string_view path);

}  // namespace pgtest
