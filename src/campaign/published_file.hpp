#pragma once
#include <string>

/// "<path>.parcial": where a comparison file is written before it is put in place.
std::string partial_path(const std::string& path);

/// Writes `bytes` to `path` whole or not at all: to partial_path(path) first,
/// then put in place of `path` (see publish_file), so that `path` is always
/// the old file or the new one. Throws RunError naming `path`; the partial
/// file is then removed.
void publish_whole_file(const std::string& path, std::string bytes);
