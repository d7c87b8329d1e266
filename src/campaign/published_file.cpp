/*
 * Writes the bytes to a partial file beside the target and then swaps it into place, reporting
 * failures under the final path.
 */
#include "campaign/published_file.hpp"

#include <cerrno>

#include "platform/platform.hpp"
#include "run/run_error.hpp"
#include "textio/output_file.hpp"

std::string partial_path(const std::string& path) {
  return path + ".parcial";
}

void publish_whole_file(const std::string& path, std::string bytes) {
  const std::string partial = partial_path(path);
  try {
    OutputFile file(partial);
    file.buffer() = std::move(bytes);
    file.close();
  } catch (const RunError& e) {
    throw RunError(path, e.what());
  }
  if (!publish_file(partial, path)) {
    // errno is saved first because remove_file may overwrite it before the message is built.
    const int err = errno;
    remove_file(partial);
    throw RunError(path, "não foi possível pôr o arquivo no lugar (" + system_words(err) + ")");
  }
}
