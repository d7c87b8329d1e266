#pragma once
#include <cstddef>
#include <functional>

/// Runs job(i, worker) for i in 0..count-1 on up to `threads` threads
/// (at least one); each thread has its own worker number 0..threads-1, so a
/// job may use scratch space of its worker. Jobs must not share anything
/// they write. The first exception a job throws is rethrown here, after
/// every thread has stopped.
void run_parallel(std::size_t count, std::size_t threads,
                  const std::function<void(std::size_t job, std::size_t worker)>& job);

/// The number of threads for the evaluations: the machine's hardware threads,
/// at least 1 and at most 16.
std::size_t evaluation_threads();
