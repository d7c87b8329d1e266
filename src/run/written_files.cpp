/*
 * Keeps one process-wide list of finished output paths, with one mutex guarding each read and
 * change of it.
 */
#include "run/written_files.hpp"

#include <algorithm>
#include <mutex>

namespace {

std::mutex mutex;
std::vector<std::string> files;

}  // namespace

void clear_written_files() {
  std::lock_guard lock(mutex);
  files.clear();
}

void note_written_file(const std::string& path) {
  std::lock_guard lock(mutex);
  if (std::find(files.begin(), files.end(), path) == files.end()) files.push_back(path);
}

void note_published_file(const std::string& from, const std::string& to) {
  // One lock covers the erase and the append, so no reader sees the list between them; `to` goes
  // last: [a.tmp, b] becomes [b, a].
  std::lock_guard lock(mutex);
  const auto partial = std::find(files.begin(), files.end(), from);
  if (partial != files.end()) files.erase(partial);
  if (std::find(files.begin(), files.end(), to) == files.end()) files.push_back(to);
}

std::vector<std::string> written_files() {
  std::lock_guard lock(mutex);
  return files;
}
