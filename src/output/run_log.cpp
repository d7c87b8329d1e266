/*
 * Log text gathers in pending_ on the calling thread and moves to the file in order, through the
 * worker if there is one. With a worker, queued jobs use file_ on its thread, so sync drains them
 * before it flushes, and close goes through sync first.
 */
#include "output/run_log.hpp"

#include <cstdio>

#include "platform/platform.hpp"
#include "textio/cp1252.hpp"

RunLog::RunLog(std::string path, OutputWorker* worker)
    : file_(std::move(path), OutputFile::Unfinished::keep), worker_(worker) {}

RunLog::~RunLog() {
  try {
    sync();
  } catch (...) {
    // The error that stopped the run is already on its way up.
  }
}

void RunLog::message(std::string_view utf8_text) {
  std::string text = to_cp1252(utf8_text);
  write_free(pending_, {std::string_view(text)});
  maybe_hand_over();
}

void RunLog::hand_over() {
  if (pending_.empty()) return;
  if (!worker_) {
    file_.buffer().append(pending_);
    pending_.clear();
    file_.maybe_flush();
    return;
  }
  worker_->post([this, lines = std::move(pending_)] {
    file_.buffer().append(lines);
    file_.maybe_flush();
  });
  // A moved-from string has an unspecified value, so it is emptied before reuse.
  pending_.clear();
}

void RunLog::then(std::function<void(OutputFile&)> job) {
  // Goes first so that the job finds the earlier log lines already in the file's buffer.
  hand_over();
  if (!worker_) return job(file_);
  worker_->post([this, job = std::move(job)] { job(file_); });
}

void RunLog::sync() {
  hand_over();
  if (worker_) worker_->drain();
  file_.flush();
}

void RunLog::close() {
  sync();
  file_.close();
}

void console_message(std::string_view text) {
  std::string line;
  write_free(line, {text}, "\n");
  write_console(stdout, line);
}

void console_record(const Format& format, std::initializer_list<FieldValue> values) {
  std::string line;
  format.write(line, values, "\n");
  write_console(stdout, line);
}
