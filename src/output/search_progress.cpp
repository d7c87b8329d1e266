/*
 * Projects how long a search will take from its pace so far and draws a status line only if that
 * is long enough. done leads to check while watching_ holds; once kDecideAfter has passed, check
 * either stops watching for good or starts showing, and then redraws no sooner than kRedraw
 * seconds after the last drawing. finish resets both flags, so the destructor's second call does
 * nothing.
 */
#include "output/search_progress.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "output/status_line.hpp"
#include "platform/platform.hpp"

namespace {

double steady_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// "m:ss", or "h:mm:ss" from one hour on, of whole seconds.
std::string clock_time(long total) {
  const long h = total / 3600, m = total / 60 % 60, s = total % 60;
  char buf[32];
  if (h > 0)
    std::snprintf(buf, sizeof buf, "%ld:%02ld:%02ld", h, m, s);
  else
    std::snprintf(buf, sizeof buf, "%ld:%02ld", m, s);
  return buf;
}

}  // namespace

SearchProgress::SearchProgress(std::int64_t points)
    : SearchProgress(points,
                     Display{steady_seconds, [](std::string_view text) { show_status_line(text); },
                             clear_status_line}) {
  // The delegated constructor has already started the clock; this can only switch watching off,
  // not on.
  watching_ = watching_ && stderr_is_terminal();
}

SearchProgress::SearchProgress(std::int64_t points, Display display)
    : points_(points), display_(std::move(display)), watching_(points > 0) {
  if (watching_) start_ = display_.seconds();
}

void SearchProgress::check(std::int64_t points_done) {
  const double now = display_.seconds();
  const double elapsed = now - start_;
  if (!shown_) {
    if (elapsed < kDecideAfter) return;
    // With 256 of 1024 points done in 0.5 s, the projected total is 0.5 * 1024 / 256 = 2 s, above
    // kShowAbove, so the line appears.
    if (elapsed * static_cast<double>(points_) / static_cast<double>(points_done) <= kShowAbove) {
      watching_ = false;  // a short search: nothing is shown
      return;
    }
    shown_ = true;
  } else if (now - last_drawn_ < kRedraw) {
    return;
  }
  // The same pace applied to the remaining points: 0.5 * 768 / 256 = 1.5 s, which line rounds up
  // to 0:02.
  const double left =
      elapsed * static_cast<double>(points_ - points_done) / static_cast<double>(points_done);
  display_.show(line(points_done, points_, elapsed, left));
  last_drawn_ = now;
}

void SearchProgress::finish() {
  watching_ = false;
  if (shown_) display_.clear();
  shown_ = false;
}

std::string SearchProgress::line(std::int64_t done, std::int64_t points, double elapsed,
                                 double left) {
  return "Busca da pressão: " + std::to_string(done) + " de " + std::to_string(points) +
         " pontos, " + clock_time(static_cast<long>(std::floor(std::max(0.0, elapsed)))) +
         " decorridos, faltam " + clock_time(static_cast<long>(std::ceil(std::max(0.0, left))));
}
