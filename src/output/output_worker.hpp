#pragma once
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

/// Runs the run's output jobs (formatting and writing files, rendering charts)
/// on a second thread while the computation goes on. Jobs run one at a time in
/// the order they were posted, so every file is written exactly as a single
/// thread would write it. After a job throws, no later job runs: the files stay
/// as they were when the failing step started, and the error is handed back.
class OutputWorker {
 public:
  OutputWorker();
  /// Runs the jobs still queued (unless one failed) and stops the thread.
  ~OutputWorker();
  OutputWorker(const OutputWorker&) = delete;
  OutputWorker& operator=(const OutputWorker&) = delete;

  void post(std::function<void()> job);
  /// Waits until every posted job has run; rethrows the first job's error.
  void drain();
  /// Rethrows the first job's error, if any, without waiting.
  void rethrow_if_failed();

 private:
  void loop();
  void wait_idle();

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false, stopping_ = false;
  std::exception_ptr error_;
  std::thread thread_;
};
