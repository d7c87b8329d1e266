// Columns lined up by characters, not bytes, and CSV fields quoted only when
// they must be.
#include "campaign/text_columns.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextColumns, LinedUpByCharactersWithoutTrailingBlanks) {
  std::string out = "x\n";
  append_columns(out, {{"pasta", "pressão", ""}, {"ç", "1", "2"}}, 2);
  EXPECT_EQ(out, "x\n  pasta  pressão\n  ç      1        2\n");
}

TEST(TextColumns, CsvFieldsQuotedOnlyWhenTheyMustBe) {
  EXPECT_EQ(csv_text("c1"), "c1");
  EXPECT_EQ(csv_text("a,\"b\""), "\"a,\"\"b\"\"\"");
  EXPECT_EQ(csv_text("a\r\nb"), "\"a\r\nb\"");
}

}  // namespace
