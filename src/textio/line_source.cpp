/*
 * Serves a file, or a string held in memory, line by line as views into one buffer. next() looks
 * for a line feed in the unread part and calls fill() for another block when there is none. Once
 * `eof_` is set, which the in-memory constructor does from the start, fill() no longer touches
 * `file_`.
 */
#include "textio/line_source.hpp"

#include <cerrno>
#include <cstring>

#include "platform/platform.hpp"
#include "run/run_error.hpp"
#include "textio/output_file.hpp"

namespace {
constexpr std::size_t kBlock = 1 << 20;
}

LineSource::LineSource(std::string path) : path_(std::move(path)) {
  file_ = open_file(path_, "rb");
  if (!file_) {
    if (errno == ENOENT) {
      missing_ = true;
      eof_ = true;
      return;
    }
    throw RunError(path_, "não foi possível abrir o arquivo (" + system_words(errno) + ")");
  }
}

LineSource::LineSource(std::string path, std::string contents)
    : path_(std::move(path)), eof_(true), buffer_(std::move(contents)) {}

LineSource::~LineSource() {
  if (file_) std::fclose(file_);
}

bool LineSource::fill() {
  if (eof_) return false;
  // Drops the lines already handed out and keeps the unfinished one, so a line that crosses blocks
  // ends up contiguous.
  buffer_.erase(0, start_);
  start_ = 0;
  std::size_t old = buffer_.size();
  buffer_.resize(old + kBlock);
  std::size_t got = std::fread(buffer_.data() + old, 1, kBlock, file_);
  buffer_.resize(old + got);
  if (got < kBlock) {
    if (std::ferror(file_))
      throw RunError(path_, "erro de leitura do arquivo (" + system_words(errno) + ")");
    eof_ = true;
  }
  return got > 0;
}

bool LineSource::next(std::string_view& line) {
  for (;;) {
    const char* base = buffer_.data() + start_;
    std::size_t avail = buffer_.size() - start_;
    const void* nl = avail ? std::memchr(base, '\n', avail) : nullptr;
    if (nl || (eof_ && avail > 0)) {
      std::size_t len = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - base) : avail;
      start_ += nl ? len + 1 : len;
      if (len > 0 && base[len - 1] == '\r') --len;
      line = std::string_view(base, len);
      ++line_number_;
      return true;
    }
    // When the last read brings nothing but an unterminated line is still held, the loop goes
    // round once more to return it.
    if (!fill() && eof_ && buffer_.size() == start_) return false;
  }
}
