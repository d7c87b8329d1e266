#include "textio/output_file.hpp"

#include <cerrno>
#include <cstring>

#include "platform/platform.hpp"
#include "run/run_error.hpp"
#include "run/written_files.hpp"

std::string system_words(int errnum) {
  if (errnum == ENOSPC) return "sem espaço no disco";
  return std::strerror(errnum);
}

RunError cannot_create(const std::string& path) {
  return RunError(path, "não foi possível criar o arquivo (" + system_words(errno) + ")");
}

OutputFile::OutputFile(std::string path, Unfinished unfinished)
    : path_(std::move(path)), unfinished_(unfinished) {
  file_ = open_file(path_, "wb");
  if (!file_) throw cannot_create(path_);
  // The file has its own buffer: each write goes to the system at once, so
  // that a full disk is seen by the write that meets it.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  buffer_.reserve(kFlushSize + 4096);
}

OutputFile::~OutputFile() {
  if (!file_) return;
  if (unfinished_ == Unfinished::keep) {
    if (!buffer_.empty()) std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
    std::fclose(file_);
    return;
  }
  std::fclose(file_);
  remove_file(path_);
}

void OutputFile::flush() {
  if (buffer_.empty()) return;
  std::size_t wrote = std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
  if (wrote != buffer_.size()) {
    const int err = errno;
    throw RunError(path_, "erro de escrita no arquivo (" + system_words(err) + ")");
  }
  buffer_.clear();
}

void OutputFile::close() {
  if (!file_) return;
  flush();
  std::FILE* f = file_;
  file_ = nullptr;
  if (std::fclose(f) != 0) {
    const int err = errno;
    if (unfinished_ == Unfinished::remove) remove_file(path_);
    throw RunError(path_, "erro ao fechar o arquivo (" + system_words(err) + ")");
  }
  note_written_file(path_);  // for the web page's list of files
}
