// The platform unit's case processes: the console file a case is given.
#include "platform/process.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/platform.hpp"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#endif

namespace {

namespace fs = std::filesystem;

// Whether a process started now would inherit the file's handle.
bool inheritable(std::FILE* file) {
#ifdef _WIN32
  DWORD flags = 0;
  EXPECT_TRUE(
      GetHandleInformation(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))), &flags));
  return (flags & HANDLE_FLAG_INHERIT) != 0;
#else
  const int flags = fcntl(fileno(file), F_GETFD);
  EXPECT_GE(flags, 0);
  return (flags & FD_CLOEXEC) == 0;
#endif
}

// A case's console is written, read back, and inherited by no other case
// started while it is open.
TEST(CaseProcesses, AConsoleIsNotInheritedByTheOtherCases) {
  const fs::path dir = fs::temp_directory_path() / "propulsigraf_process_test";
  fs::create_directories(dir);
  const std::string path = (dir / "console.txt").string();
  std::FILE* console = open_case_console(path);
  ASSERT_NE(console, nullptr);
  EXPECT_FALSE(inheritable(console));
  ASSERT_GE(std::fputs("linha\n", console), 0);
  std::rewind(console);
  char line[16] = {};
  ASSERT_NE(std::fgets(line, sizeof line, console), nullptr);
  EXPECT_STREQ(line, "linha\n");
  std::fclose(console);
  EXPECT_TRUE(remove_file(path));
  fs::remove_all(dir);
}

TEST(CaseProcesses, AConsoleThatCannotBeCreatedIsNull) {
  const fs::path dir = fs::temp_directory_path() / "propulsigraf_process_test_missing";
  fs::remove_all(dir);
  EXPECT_EQ(open_case_console((dir / "console.txt").string()), nullptr);
}

}  // namespace
