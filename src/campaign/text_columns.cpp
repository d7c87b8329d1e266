/*
 * Lays out text tables in aligned columns and quotes CSV fields. Widths are counted in characters
 * rather than bytes, since accented letters take several bytes in UTF-8.
 */
#include "campaign/text_columns.hpp"

#include <algorithm>

namespace {

// The characters of a UTF-8 text: its bytes that do not continue a character.
std::size_t characters(std::string_view utf8) {
  // "grão" is 5 bytes but counts as 4: the second byte of "ã" has the top bits 10 and is skipped.
  std::size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

void append_columns(std::string& out, const std::vector<std::vector<std::string>>& rows,
                    std::size_t indent) {
  std::vector<std::size_t> width;
  for (const auto& row : rows)
    for (std::size_t i = 0; i < row.size(); ++i) {
      // Rows may differ in length; a column starts at width 0 when the first row reaches it.
      if (width.size() <= i) width.push_back(0);
      width[i] = std::max(width[i], characters(row[i]));
    }
  for (const auto& row : rows) {
    std::string line(indent, ' ');
    for (std::size_t i = 0; i < row.size(); ++i) {
      line += row[i];
      if (i + 1 < row.size()) line.append(width[i] - characters(row[i]) + 2, ' ');
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
}

std::string csv_text(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}
