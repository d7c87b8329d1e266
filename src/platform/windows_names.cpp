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
