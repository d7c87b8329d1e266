/*
 * Builds the paths of input and result files and the stem of a record name, trimming blanks from
 * the names on the way.
 */
#include "run/paths.hpp"

std::string_view trim_blanks(std::string_view text) {
  std::size_t b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  std::size_t e = text.find_last_not_of(' ');
  // A non-blank was found at b, so e exists and is not before it; the result still points into the
  // caller's text.
  return text.substr(b, e - b + 1);
}

std::string input_path(std::string_view name) {
  return "./entrada/" + std::string(trim_blanks(name));
}

std::string result_path(std::string_view caso, std::string_view suffix) {
  return "./resultados/" + std::string(trim_blanks(caso)) + std::string(suffix);
}

std::string image_stem(std::string_view original) {
  std::string_view name = trim_blanks(original);
  return std::string(name.size() > 4 ? name.substr(0, name.size() - 4) : std::string_view{});
}
