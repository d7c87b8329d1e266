#pragma once
#include <string>
#include <string_view>

// Text put into the web page. Every text that comes from an input (Caso,
// Título, file names, the manufacturer) goes through one of these, so that it
// shows as written and runs nothing. The texts are UTF-8 (an input's
// Windows-1252 bytes are converted first, with cp1252_to_utf8).

/// For HTML text and attribute values (between double quotes): & < > " '
/// become character references, and control characters (other than tab and
/// line feed) the replacement character U+FFFD.
/// "a<b & \"c\"" -> "a&lt;b &amp; &quot;c&quot;".
std::string html_escaped(std::string_view utf8);

/// A JSON string, quotes included, safe inside a <script> element: besides
/// the JSON escapes (\" \\ and control characters), < > & become \u003c
/// \u003e \u0026 (so "</script>" or "<!--" cannot end or change the script)
/// and U+2028, U+2029 become \u2028, \u2029.
/// "</script>" -> "\"\\u003c/script\\u003e\"".
std::string json_string(std::string_view utf8);

/// A relative link's path: every byte but A-Z a-z 0-9 - . _ ~ / percent-encoded
/// (the UTF-8 bytes of accented letters included): "../gnu/a b.gnu" ->
/// "../gnu/a%20b.gnu".
std::string url_path(std::string_view utf8);
