/*
 * A queue with one consumer: post adds jobs under the mutex, and loop takes them from the front
 * and runs them unlocked, so posting doesn't wait for a running job. The first exception is kept
 * in error_; it empties the queue and makes post discard later jobs.
 */
#include "output/output_worker.hpp"

// thread_ is declared last, so the mutex, queue and flags exist before loop uses them.
OutputWorker::OutputWorker() : thread_([this] { loop(); }) {}

OutputWorker::~OutputWorker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void OutputWorker::post(std::function<void()> job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (error_) return;
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void OutputWorker::wait_idle() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void OutputWorker::drain() {
  wait_idle();
  rethrow_if_failed();
}

void OutputWorker::rethrow_if_failed() {
  std::exception_ptr error;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    error = error_;
  }
  if (error) std::rethrow_exception(error);
}

void OutputWorker::loop() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, nothing left
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    std::exception_ptr error;
    try {
      job();
    } catch (...) {
      error = std::current_exception();
    }
    // Destroys the job's captures before busy_ clears, so wait_idle can't return while they are
    // still alive.
    job = nullptr;
    lock.lock();
    busy_ = false;
    if (error && !error_) {
      error_ = error;
      jobs_.clear();
    }
    if (jobs_.empty()) idle_.notify_all();
  }
}
