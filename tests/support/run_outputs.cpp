#include "support/run_outputs.hpp"

namespace pgtest {

std::map<std::string, std::string> without(std::map<std::string, std::string> files,
                                           const std::vector<std::string>& names) {
  for (const auto& n : names) files.erase(n);
  return files;
}

}  // namespace pgtest
