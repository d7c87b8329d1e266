#pragma once
// Checks on the files of whole runs that several driver tests share.
#include <map>
#include <string>
#include <vector>

namespace pgtest {

/// `files` (name -> bytes, as WorkDir::output_bytes gives them) without the
/// entries `names`: {"a": x, "b": y} without {"b"} -> {"a": x}.
std::map<std::string, std::string> without(std::map<std::string, std::string> files,
                                           const std::vector<std::string>& names);

}  // namespace pgtest
