// The reasons a file cannot be opened, read or written, as the messages give
// them: the usual ones in Portuguese, the others in the system's words. Each
// system's side reports its errors as these errno values.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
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

}  // namespace
