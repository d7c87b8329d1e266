/*
 * Runs the cases as processes from a pool of threads. Each worker takes the next index from an
 * atomic counter, fills that case's own slot in a vector sized beforehand, calls `ended` and then
 * raises `done` under the mutex. The calling thread waits on that count, redrawing the progress
 * line, and joins the workers before it returns the vector.
 */
#include "campaign/case_runs.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "output/status_line.hpp"
#include "platform/platform.hpp"
#include "platform/process.hpp"
#include "run/run_error.hpp"
#include "textio/output_file.hpp"

namespace {

std::string read_all(std::FILE* f) {
  std::string bytes;
  // The position may stand after what the case wrote, so reading has to go back to the start.
  std::rewind(f);
  char buffer[65536];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
  return bytes;
}

void run_one(CaseRun& run, const std::string& console_path) {
  // Taken before the process starts, since read_case_reports compares the times of the case's
  // files with it.
  run.started = std::chrono::system_clock::now();
  std::FILE* console = open_case_console(console_path);
  if (!console) {
    run.died = true;
    run.status = 3;
    run.how = "não foi iniciado: " + std::string(cannot_create(console_path).what());
    return;
  }
  const ProcessEnd end = run_this_program({run.folder}, console);
  run.console = read_all(console);
  std::fclose(console);
  remove_file(console_path);
  run.died = !end.exited;
  // The status of a process that did not exit is not used; 3 takes its place.
  run.status = end.exited ? end.status : 3;
  run.how = end.how;
}

std::string progress_text(std::size_t done, std::size_t total,
                          std::chrono::steady_clock::duration elapsed) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
  return "campanha: " + std::to_string(done) + " de " + std::to_string(total) + " casos prontos, " +
         std::to_string(seconds) + " s";
}

}  // namespace

std::vector<CaseRun> run_cases(const std::vector<std::string>& folders, unsigned jobs,
                               const std::string& scratch,
                               const std::function<void(std::size_t, const CaseRun&)>& ended) {
  std::vector<CaseRun> runs(folders.size());
  for (std::size_t i = 0; i < folders.size(); ++i) runs[i].folder = folders[i];
  auto console_path = [&scratch](std::size_t i) {
    return scratch + ".caso" + std::to_string(i + 1);
  };
  {
    // The comparison folder takes the cases' consoles: find out before any runs.
    std::FILE* probe = open_file(console_path(0), "wb");
    // No thread has been started yet, so throwing here leaves none to join.
    if (!probe) throw cannot_create(console_path(0));
    std::fclose(probe);
    remove_file(console_path(0));
  }

  std::atomic<std::size_t> next{0};
  std::mutex m;
  std::condition_variable changed;
  std::size_t done = 0;
  auto work = [&] {
    // Each index is handed out once. With three cases and two workers, 0 and 1 go first, whichever
    // worker is free sooner takes 2, and both stop on reading 3 or more.
    for (std::size_t i; (i = next++) < runs.size();) {
      run_one(runs[i], console_path(i));
      // Called without the mutex held, so calls for different cases can overlap, and `ended` must
      // guard whatever they share.
      ended(i, runs[i]);
      std::lock_guard lock(m);
      ++done;
      changed.notify_all();
    }
  };
  // (At most 1024 case processes run at once; see run_this_program.)
  const std::size_t workers =
      std::min<std::size_t>({std::size_t{jobs}, runs.size(), std::size_t{1024}});
  std::vector<std::thread> threads;
  // `jobs` must already be a real count here: with 0 no worker would start, and the wait below
  // would not end.
  for (std::size_t w = 0; w < workers; ++w) threads.emplace_back(work);

  const bool terminal = stderr_is_terminal();
  const auto start = std::chrono::steady_clock::now();
  {
    std::unique_lock lock(m);
    while (done < runs.size()) {
      if (terminal)
        show_status_line(
            progress_text(done, runs.size(), std::chrono::steady_clock::now() - start));
      // Waiting releases the mutex, so workers can raise `done`. The one-second limit keeps the
      // elapsed time moving while no case ends.
      changed.wait_for(lock, std::chrono::seconds(1));
    }
  }
  for (std::thread& t : threads) t.join();
  if (terminal) clear_status_line();
  return runs;
}
