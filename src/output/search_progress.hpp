#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/// The progress of a long search on the status line of standard error: points
/// done of how many, time elapsed and time left. It shows only when standard
/// error is a terminal and the search, judged after kDecideAfter seconds, is
/// expected to take more than kShowAbove seconds in all; it is redrawn every
/// kRedraw seconds and erased by finish() (or when it goes away).
class SearchProgress {
 public:
  static constexpr double kDecideAfter = 0.5;
  static constexpr double kShowAbove = 1.0;
  static constexpr double kRedraw = 0.25;
  /// The clock is looked at once in this many points (a power of two).
  static constexpr std::int64_t kEvery = 256;

  /// Where the progress goes: a clock in seconds, and the status line.
  struct Display {
    std::function<double()> seconds;
    std::function<void(std::string_view utf8_text)> show;
    std::function<void()> clear;
  };

  /// A search of `points` points, on the status line of standard error when
  /// that is a terminal, timed by the steady clock.
  explicit SearchProgress(std::int64_t points);
  /// The same on `display`, whatever standard error is.
  SearchProgress(std::int64_t points, Display display);
  ~SearchProgress() { finish(); }
  SearchProgress(const SearchProgress&) = delete;
  SearchProgress& operator=(const SearchProgress&) = delete;

  /// Called after each point with the number of points done so far; cheap
  /// except once every kEvery points.
  void done(std::int64_t points_done) {
    if (watching_ && (points_done & (kEvery - 1)) == 0) check(points_done);
  }

  /// Erases the line, if shown, and shows nothing more.
  void finish();

  /// The text of the line: "Busca da pressão: 1200 de 48000 pontos, 0:03
  /// decorridos, faltam 1:57"; the time elapsed rounded down to whole seconds,
  /// the time left rounded up.
  static std::string line(std::int64_t done, std::int64_t points, double elapsed, double left);

 private:
  void check(std::int64_t points_done);

  std::int64_t points_;
  Display display_;
  bool watching_;
  bool shown_ = false;
  double start_ = 0, last_drawn_ = 0;
};
