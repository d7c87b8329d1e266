#include "textio/output_file.hpp"

#include <cerrno>
#include <cstring>

#include "platform/platform.hpp"
#include "run/run_error.hpp"
#include "run/written_files.hpp"
#include "textio/cp1252.hpp"

std::string system_words(int errnum) {
  switch (errnum) {
    case ENOENT:
      return "a pasta ou o arquivo não existe";
    case EACCES:
    case EPERM:
      return "sem permissão de acesso";
    case EROFS:
      return "sistema de arquivos somente para leitura";
    case ENOSPC:
      return "sem espaço no disco";
    case EBUSY:
      return "arquivo em uso por outro programa";
    default:
      return std::strerror(errnum);
  }
}

std::string system_words(const std::error_code& error) {
  return system_words(error.default_error_condition().value());
}

namespace {
// The first folder on the way to the file `path` that does not exist (or is
// not a folder), without the leading "./": "resultados", "resultados/sub";
// empty when every folder is there.
std::string missing_folder(const std::string& path) {
  const std::size_t from = path.rfind("./", 0) == 0 ? 2 : 0;
  for (std::size_t slash = path.find('/', from + 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    if (!is_folder(path.substr(0, slash))) return path.substr(from, slash - from);
  }
  return {};
}
}  // namespace

RunError cannot_create(const std::string& path) {
  const int err = errno;
  const std::string what = "não foi possível criar o arquivo";
  if (err == ENOENT || err == ENOTDIR) {
    const std::string folder = missing_folder(path);
    // A folder of the working folder (resultados/, gnu/): how to make it.
    if (!folder.empty() && folder.find('/') == std::string::npos)
      return RunError(path, what + ": a pasta " + message_text(folder) +
                                "/ não existe; crie a pasta " + message_text(folder) +
                                "/ dentro da pasta de trabalho, ou use propulsigraf_3p0"
                                " --novo PASTA para criar uma pasta de trabalho nova");
    if (!folder.empty())
      return RunError(path, what + ": a pasta " + message_text(folder) + "/ não existe");
  }
  return RunError(path, what + " (" + system_words(err) + ")");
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
