#pragma once
#include <string>
#include <string_view>

/// `text` with & < > " as &amp; &lt; &gt; &quot;, ' as `apostrophe`, and every
/// other byte appended by `other(out, byte)`, the HTML and XML escapes' common
/// part: markup_escaped("a<'b'", "&#39;", plain) -> "a&lt;&#39;b&#39;".
std::string markup_escaped(std::string_view text, const char* apostrophe,
                           void (*other)(std::string& out, char ch));
