/*
 * Reads a report into a map from key to value text, and turns single values into numbers on
 * request. Values stay text until report_field asks for one, so a malformed figure that is not
 * asked for raises no error.
 */
#include "campaign/report_fields.hpp"

#include <charconv>

#include "run/run_error.hpp"
#include "textio/line_source.hpp"

std::string_view trimmed(std::string_view s) {
  const std::size_t a = s.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

std::optional<double> report_number(std::string_view text) {
  double v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // A value too large for a double sets ec and is refused; text left over after the number, as in
  // "3.5 mm", leaves ptr short of end.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

std::map<std::string, std::string> report_fields(const std::string& path) {
  LineSource source(path);
  if (source.missing())
    throw RunError(path, "o caso terminou sem erro mas não escreveu este arquivo");
  std::map<std::string, std::string> fields;
  std::string_view line;
  while (source.next(line)) {
    const std::size_t first = line.find('='), last = line.rfind('=');
    // Lines without '=' or with nothing before it are not figures.
    if (first == std::string_view::npos || first == 0) continue;
    const std::string key(trimmed(line.substr(0, first)));
    // A key with a blank inside marks prose that happens to contain '='.
    if (key.empty() || key.find(' ') != std::string::npos) continue;
    // emplace does not replace, so the first line of a key wins.
    fields.emplace(key, std::string(trimmed(line.substr(last + 1))));
  }
  return fields;
}

double report_field(const std::map<std::string, std::string>& fields, const char* key,
                    const std::string& path) {
  const auto it = fields.find(key);
  if (it == fields.end()) throw RunError(path, std::string("não tem a linha de ") + key);
  const std::optional<double> v = report_number(it->second);
  if (!v)
    throw RunError(path, std::string("o valor de ") + key + " não é um número: " + it->second);
  return *v;
}
