#pragma once
// Inputs made by editing a text that works, for tests of what a reader refuses.
#include <gtest/gtest.h>

#include <string>

namespace pgtest {

/// `text` with its first `from` replaced by `to`; a test failure (and `text`
/// as it was) when it has no `from`: with("a: 1\n", "1", "2") -> "a: 2\n".
inline std::string with(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace pgtest
