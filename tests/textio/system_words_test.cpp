// The reasons a file cannot be opened, read or written, as the messages give
// them: the usual ones in Portuguese, the others in the system's words. Each
// system's side reports its errors as these errno values.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "textio/output_file.hpp"

namespace {

TEST(SystemWords, UsualReasonsInPortugueseOthersInTheSystemsWords) {
  struct Row {
    int errnum;
    std::string words;
  };
  const std::vector<Row> rows = {
      {ENOENT, "a pasta ou o arquivo não existe"},
      {EACCES, "sem permissão de acesso"},
      {EPERM, "sem permissão de acesso"},
      {EROFS, "sistema de arquivos somente para leitura"},
      {ENOSPC, "sem espaço no disco"},
      {EBUSY, "arquivo em uso por outro programa"},
      {EFBIG, std::strerror(EFBIG)},
      {EISDIR, std::strerror(EISDIR)},
      {EIO, std::strerror(EIO)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.errnum);
    EXPECT_EQ(system_words(row.errnum), row.words);
  }
}

// A std::filesystem call's error: on Windows a Windows error code (5 is a
// denied access, 32 a file another program holds, 112 a full disk).
TEST(SystemWords, AFileSystemCallsErrorAsItsErrnoValue) {
#ifdef _WIN32
  const int denied = 5, in_use = 32, full = 112;
#else
  const int denied = EACCES, in_use = EBUSY, full = ENOSPC;
#endif
  EXPECT_EQ(system_words(std::error_code(denied, std::system_category())),
            "sem permissão de acesso");
  EXPECT_EQ(system_words(std::error_code(in_use, std::system_category())),
            "arquivo em uso por outro programa");
  EXPECT_EQ(system_words(std::error_code(full, std::system_category())), "sem espaço no disco");
  EXPECT_EQ(system_words(std::make_error_code(std::errc::no_such_file_or_directory)),
            "a pasta ou o arquivo não existe");
}

}  // namespace
