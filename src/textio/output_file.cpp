#include "textio/output_file.hpp"

#include <cerrno>
#include <cstring>

#include "platform/platform.hpp"
#include "run/run_error.hpp"

RunError cannot_create(const std::string& path) {
  return RunError(path,
                  std::string("não foi possível criar o arquivo (") + std::strerror(errno) + ")");
}

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {
  file_ = open_file(path_, "wb");
  if (!file_) throw cannot_create(path_);
  buffer_.reserve(kFlushSize + 4096);
}

OutputFile::~OutputFile() {
  if (!file_) return;
  if (!buffer_.empty()) std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
  std::fclose(file_);
}

void OutputFile::flush() {
  if (buffer_.empty()) return;
  std::size_t wrote = std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
  if (wrote != buffer_.size())
    throw RunError(path_, std::string("erro de escrita no arquivo (") + std::strerror(errno) + ")");
  buffer_.clear();
}

void OutputFile::close() {
  if (!file_) return;
  flush();
  std::FILE* f = file_;
  file_ = nullptr;
  if (std::fclose(f) != 0)
    throw RunError(path_, std::string("erro ao fechar o arquivo (") + std::strerror(errno) + ")");
}
