/*
 * Workers, the calling thread among them, take job numbers from a shared counter until it runs out
 * or a job throws; the first exception is rethrown after the joins.
 */
#include "evaluation/parallel_jobs.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

void run_parallel(std::size_t count, std::size_t threads,
                  const std::function<void(std::size_t, std::size_t)>& job) {
  // No more threads than jobs, yet at least one: 8 threads for 3 jobs become 3, and with no jobs
  // work(0) returns at once.
  threads = std::max<std::size_t>(1, std::min(threads, count));
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stop{false};
  std::exception_ptr error;
  std::mutex error_mutex;
  const auto work = [&](std::size_t worker) {
    for (;;) {
      const std::size_t i = next.fetch_add(1);
      if (i >= count || stop.load()) return;
      try {
        job(i, worker);
      } catch (...) {
        const std::lock_guard<std::mutex> lock(error_mutex);
        if (!error) error = std::current_exception();
        stop = true;
        return;
      }
    }
  };
  std::vector<std::thread> pool;
  for (std::size_t w = 1; w < threads; ++w) pool.emplace_back(work, w);
  work(0);
  for (std::thread& t : pool) t.join();
  if (error) std::rethrow_exception(error);
}

std::size_t evaluation_threads() {
  // The standard lets this be 0 when the number is unknown; the clamp makes it 1.
  const unsigned n = std::thread::hardware_concurrency();
  return std::clamp<std::size_t>(n, 1, 16);
}
