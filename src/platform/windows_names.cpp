// Windows file names, compiled on every system (see platform.hpp).
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/platform.hpp"

namespace {
// UTF-16 of the bytes 0x80..0x9F in Windows-1252; the undefined ones map to
// themselves, as Windows' own conversion does.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

std::u16string cp1252_to_utf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    out += c >= 0x80 && c < 0xA0 ? kHigh[c - 0x80] : static_cast<char16_t>(c);
  }
  return out;
}

int first_byte_refused_by_windows(std::string_view name, bool as_path) {
  static constexpr std::string_view kNever = ":*?\"<>|";
  static constexpr std::string_view kSlashes = "\\/";
  static constexpr std::string_view kUndefined = "\x81\x8D\x8F\x90\x9D";
  for (char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F || kNever.find(ch) != std::string_view::npos ||
        kUndefined.find(ch) != std::string_view::npos ||
        (!as_path && kSlashes.find(ch) != std::string_view::npos))
      return c;
  }
  return -1;
}

namespace {
// Whether one part of a name (no slashes) is a device: its text before the
// first dot, without the blanks Windows drops at its end, is a device's name.
bool is_device(std::string_view part) {
  part = part.substr(0, part.find('.'));
  while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  auto starts = [&](std::string_view word) {
    if (part.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
      if (upper(part[i]) != word[i]) return false;
    return true;
  };
  if (part.size() == 3) return starts("CON") || starts("PRN") || starts("AUX") || starts("NUL");
  if (part.size() != 4 || !(starts("COM") || starts("LPT"))) return false;
  // 1..9, or the superscripts 1 (0xB9), 2 (0xB2) and 3 (0xB3).
  const auto digit = static_cast<unsigned char>(part[3]);
  return (digit >= '1' && digit <= '9') || digit == 0xB9 || digit == 0xB2 || digit == 0xB3;
}
}  // namespace

std::string_view device_name_refused_by_windows(std::string_view name, bool as_path) {
  for (std::size_t start = 0; start <= name.size();) {
    std::size_t end = as_path ? name.find_first_of("\\/", start) : std::string_view::npos;
    if (end == std::string_view::npos) end = name.size();
    const std::string_view part = name.substr(start, end - start);
    if (is_device(part)) {
      const std::string_view device = part.substr(0, part.find('.'));
      return device.substr(0, device.find_last_not_of(' ') + 1);
    }
    start = end + 1;
  }
  return {};
}
