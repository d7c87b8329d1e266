#include "reports/markup_escape.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

void plain(std::string& out, char ch) {
  out += ch;
}

void starred(std::string& out, char ch) {
  out += '*';
  out += ch;
}

// The five markup characters always become references; the apostrophe's form
// and every other byte are the caller's.
TEST(MarkupEscape, ReferencesTheMarkupCharactersAndLeavesTheRestToTheCaller) {
  EXPECT_EQ(markup_escaped("a<'b'", "&#39;", plain), "a&lt;&#39;b&#39;");
  EXPECT_EQ(markup_escaped("\"x\" & <y>", "&apos;", plain), "&quot;x&quot; &amp; &lt;y&gt;");
  EXPECT_EQ(markup_escaped("a'&b", "&apos;", starred), "*a&apos;&amp;*b");
  EXPECT_EQ(markup_escaped("", "&#39;", starred), "");
}

}  // namespace
