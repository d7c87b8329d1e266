/*
 * Compares the output of html_escaped, json_string and url_path with fixed expected strings, byte
 * for byte. One table feeds the same input to both escapers, so a new row needs both results; the
 * link encoder has a test of its own.
 */
#include "page/html_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
  std::string in, html, json;
};

// Texts from the inputs as they go into the page: in HTML text and
// attributes, and inside the script that holds the charts' data.
TEST(HtmlText, EscapesMarkupQuotesAndScriptEndsForHtmlAndJson) {
  const std::vector<Case> cases = {
      {"Motor KNSB", "Motor KNSB", "\"Motor KNSB\""},
      {"a<b>&c", "a&lt;b&gt;&amp;c", "\"a\\u003cb\\u003e\\u0026c\""},
      {"</script><script>x()</script>", "&lt;/script&gt;&lt;script&gt;x()&lt;/script&gt;",
       "\"\\u003c/script\\u003e\\u003cscript\\u003ex()\\u003c/script\\u003e\""},
      {"<!-- x", "&lt;!-- x", "\"\\u003c!-- x\""},
      {"\" onmouseover=\"f()", "&quot; onmouseover=&quot;f()", "\"\\\" onmouseover=\\\"f()\""},
      {"d'água", "d&#39;água", "\"d'água\""},
      {"&amp;", "&amp;amp;", "\"\\u0026amp;\""},
      {"back\\slash", "back\\slash", "\"back\\\\slash\""},
      {"tab\there\x01", "tab\there\xEF\xBF\xBD", "\"tab\\u0009here\\u0001\""},
      {"\xE2\x80\xA8 \xE2\x80\xA9 \xE2\x82\xAC", "\xE2\x80\xA8 \xE2\x80\xA9 \xE2\x82\xAC",
       "\"\\u2028 \\u2029 \xE2\x82\xAC\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(html_escaped(c.in), c.html) << c.in;
    EXPECT_EQ(json_string(c.in), c.json) << c.in;
  }
}

TEST(HtmlText, LinksPercentEncodeAllButPlainPathCharacters) {
  EXPECT_EQ(url_path("../gnu/propulsigraf_2p0_curva_F-t2.gnu"),
            "../gnu/propulsigraf_2p0_curva_F-t2.gnu");
  EXPECT_EQ(url_path("a b#?%\"<.txt"), "a%20b%23%3F%25%22%3C.txt");
  // Encoding goes byte by byte: the two UTF-8 bytes of ç, C3 and A7, give %C3%A7.
  EXPECT_EQ(url_path("ensaio\xC3\xA7.txt"), "ensaio%C3%A7.txt");
}

}  // namespace
