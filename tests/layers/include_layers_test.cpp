// The floor plan of src/: every #include "dir/file.hpp" in a source file points
// to its own folder or to one of the folders the table allows below it. Stages
// do not include each other; what two of them need lives in a lower layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Folder -> the folders it may include besides itself. "" is src/ itself (the
// entry point).
const std::map<std::string, std::set<std::string>> kAllowed = {
    {"platform", {}},
    {"run", {}},
    {"physics", {}},
    {"textio", {"run", "platform"}},
    // Pure computations; their warnings' texts write numbers with textio's helpers.
    {"figures", {"run", "physics", "textio"}},
    {"output", {"run", "textio", "platform"}},
    {"inputs", {"run", "textio", "platform", "physics", "figures", "output"}},
    {"curve", {"run", "textio", "platform", "physics", "figures", "output"}},
    {"nozzle", {"run", "textio", "platform", "physics", "figures", "output"}},
    {"reports", {"run", "textio", "platform", "physics", "figures", "output"}},
    // The report as one web page: one floor above the reports it shows and links.
    {"page", {"run", "textio", "platform", "physics", "figures", "output", "reports"}},
    // Evaluations repeated without output (measurement uncertainty): above the stages.
    {"evaluation",
     {"run", "textio", "platform", "physics", "figures", "output", "curve", "nozzle"}},
    {"driver",
     {"run", "textio", "platform", "physics", "figures", "output", "inputs", "curve", "nozzle",
      "reports", "page", "evaluation"}},
    // The campaign runs the program itself once per working folder.
    {"campaign",
     {"run", "textio", "platform", "physics", "figures", "output", "inputs", "curve", "nozzle",
      "reports", "page", "evaluation", "driver"}},
    {"", {"campaign", "driver", "run", "textio", "platform"}},
};

// The folder of `#include "folder/file.hpp"` on this line; empty for any other line.
std::string included_folder(const std::string& line) {
  std::size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return "";
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
  i = line.find_first_not_of(" \t", i + 7);
  if (i == std::string::npos || line[i] != '"') return "";
  const std::size_t slash = line.find('/', i + 1), close = line.find('"', i + 1);
  if (slash == std::string::npos || close == std::string::npos || slash > close) return "";
  return line.substr(i + 1, slash - i - 1);
}

struct Violation {
  std::string file, include;
};

std::vector<Violation> violations(const fs::path& src) {
  std::vector<Violation> out;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const fs::path rel = fs::relative(entry.path(), src);
    const std::string folder = rel.has_parent_path() ? rel.begin()->string() : "";
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      const std::string target = included_folder(line);
      if (target.empty()) continue;
      const auto rule = kAllowed.find(folder);
      if (target == folder) continue;
      if (rule == kAllowed.end() || !rule->second.count(target))
        out.push_back({rel.generic_string(), line});
    }
  }
  return out;
}

TEST(IncludeLayers, EveryIncludeInSrcPointsDownTheLayers) {
  const fs::path src = fs::path(PROPULSIGRAF_SOURCE_DIR) / "src";
  for (const auto& entry : fs::directory_iterator(src)) {
    if (!entry.is_directory()) continue;
    EXPECT_TRUE(kAllowed.count(entry.path().filename().string()))
        << "folder src/" << entry.path().filename().string() << " has no place in the layers";
  }
  for (const Violation& v : violations(src))
    ADD_FAILURE() << v.file << ": " << v.include << " points up the layers or sideways";
}

// The check itself: a stage including another stage, and a lower layer
// including a higher one, are both caught.
TEST(IncludeLayers, SidewaysAndUpwardIncludesAreCaught) {
  const fs::path root = fs::temp_directory_path() / "propulsigraf_layers_test";
  fs::remove_all(root);
  fs::create_directories(root / "curve");
  fs::create_directories(root / "textio");
  fs::create_directories(root / "reports");
  std::ofstream(root / "curve" / "a.cpp") << "#include \"nozzle/pressure_search.hpp\"\n";
  std::ofstream(root / "textio" / "b.cpp") << "#include \"output/run_log.hpp\"\n";
  std::ofstream(root / "reports" / "c.cpp")
      << "#include \"figures/extremes.hpp\"\n#include \"reports/x.hpp\"\n#include <vector>\n";
  std::set<std::string> caught;
  for (const Violation& v : violations(root)) caught.insert(v.file);
  fs::remove_all(root);
  EXPECT_EQ(caught, (std::set<std::string>{"curve/a.cpp", "textio/b.cpp"}));
}

}  // namespace
