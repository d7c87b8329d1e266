// Lines of input files, from memory and from files read in blocks.
#include "textio/line_source.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "run/run_error.hpp"

namespace {

std::vector<std::string> lines_of(LineSource& source) {
  std::vector<std::string> lines;
  std::string_view line;
  while (source.next(line)) {
    lines.emplace_back(line);
    EXPECT_EQ(source.line_number(), static_cast<long>(lines.size()));
  }
  EXPECT_FALSE(source.next(line));  // stays at the end
  return lines;
}

std::string temp_path(const std::string& name) {
  return ::testing::TempDir() + "line_source_" + std::to_string(::getpid()) + "_" + name;
}

TEST(LineSource, SplitsInMemoryContents) {
  struct Case {
    std::string contents;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"a\r\nb\nc", {"a", "b", "c"}},  // a last line without a line end still counts
      {"", {}},
      {"\n", {""}},
      {"\r\n", {""}},
      {"a\r\n\r\n", {"a", ""}},
      {"a\r", {"a"}},
      {"a\rb\n", {"a\rb"}},  // only the CR of a line end is dropped
      {"\t x \r\n", {"\t x "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contents);
    LineSource source("dados.txt", c.contents);
    EXPECT_FALSE(source.missing());
    EXPECT_EQ(source.path(), "dados.txt");
    EXPECT_EQ(lines_of(source), c.lines);
  }
}

// Lines longer than a block, and line ends split across block boundaries,
// come out whole.
TEST(LineSource, ReadsFilesAcrossBlocks) {
  constexpr std::size_t kBlock = 1 << 20;
  std::vector<std::string> expected;
  std::string contents;
  auto add = [&](const std::string& line, const char* eol) {
    expected.push_back(line);
    contents += line;
    contents += eol;
  };
  for (int i = 0; contents.size() < kBlock - 40; ++i)
    add(std::to_string(i * 0.001) + " " + std::to_string(i % 97), i % 3 ? "\r\n" : "\n");
  // The CR at the last byte of the first block, the LF at the first of the next.
  add(std::string(kBlock - 1 - contents.size(), 'x'), "\r\n");
  add(std::string(kBlock + 123, 'L'), "\r\n");  // longer than a block
  for (int i = 0; i < 5000; ++i) add("0.5 " + std::to_string(i), "\r\n");
  add("ultima", "");
  ASSERT_EQ(contents[kBlock - 1], '\r');

  const std::string path = temp_path("blocks.txt");
  std::ofstream(path, std::ios::binary) << contents;
  {
    LineSource source(path);
    EXPECT_FALSE(source.missing());
    EXPECT_EQ(source.path(), path);
    const std::vector<std::string> got = lines_of(source);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], expected[i]) << "line " << i + 1;
  }
  std::filesystem::remove(path);
}

TEST(LineSource, EmptyAndMissingFiles) {
  const std::string empty = temp_path("empty.txt");
  std::ofstream(empty, std::ios::binary).close();
  {
    LineSource source(empty);
    EXPECT_FALSE(source.missing());
    EXPECT_EQ(lines_of(source), std::vector<std::string>{});
  }
  std::filesystem::remove(empty);

  LineSource missing(temp_path("does_not_exist.txt"));
  EXPECT_TRUE(missing.missing());
  EXPECT_EQ(lines_of(missing), std::vector<std::string>{});
  EXPECT_EQ(missing.line_number(), 0);
}

TEST(LineSource, UnreadableFileThrows) {
  // A directory opens but cannot be read.
  const std::string dir = temp_path("dir");
  std::filesystem::create_directory(dir);
  try {
    LineSource source(dir);
    std::string_view line;
    source.next(line);
    ADD_FAILURE() << "no RunError";
  } catch (const RunError& e) {
    EXPECT_EQ(e.file, dir);
  }
  std::filesystem::remove(dir);
}

}  // namespace
