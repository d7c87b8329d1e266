// An output file whose writes fail: the message says why in the user's words
// ("sem espaço no disco" for a full disk, the system's words otherwise), and a
// report whose writing failed is removed, while the run log keeps what it got.
#include "textio/output_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/error_of.hpp"

namespace {

namespace fs = std::filesystem;

class OutputFileErrors : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("propulsigraf_output_file_" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

TEST_F(OutputFileErrors, AFullDiskIsSaidInPortugueseOtherErrorsInTheSystemsWords) {
  const std::string report = path("relatorio.txt");
  fs::create_symlink("/dev/full", report);
  {
    OutputFile file(report);
    file.buffer() = "uma linha\r\n";
    const RunError e = error_of([&] { file.close(); });
    EXPECT_EQ(e.file, report);
    EXPECT_STREQ(e.what(), "erro de escrita no arquivo (sem espaço no disco)");
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status(report))) << "the unfinished report is removed";
}

// A file-size limit cuts a write in the middle, as a disk that fills up does.
TEST_F(OutputFileErrors, AReportCutShortIsRemovedTheRunLogKeepsItsLines) {
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string lines(4000, 'x');
  std::string errors[2];
  const OutputFile::Unfinished modes[2] = {OutputFile::Unfinished::remove,
                                           OutputFile::Unfinished::keep};
  const std::string paths[2] = {path("relatorio.txt"), path("saida_H.txt")};
  for (int k = 0; k < 2; ++k) {
    OutputFile file(paths[k], modes[k]);
    file.buffer() = lines;
    errors[k] = error_of([&] { file.close(); }).what();
  }
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);

  EXPECT_EQ(errors[0], std::string("erro de escrita no arquivo (") + std::strerror(EFBIG) + ")");
  EXPECT_FALSE(fs::exists(paths[0])) << "no half-written report under its name";
  ASSERT_TRUE(fs::exists(paths[1]));
  EXPECT_EQ(fs::file_size(paths[1]), 1000u) << "the run log keeps what was written";
}

}  // namespace
