#include "textio/shortest_number.hpp"

#include <charconv>

void append_shortest(std::string& out, double value) {
  char buf[400];  // the longest fixed form of a double has 309 digits before the point
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  out.append(buf, static_cast<std::size_t>(res.ptr - buf));
}

std::string shortest(double value) {
  std::string out;
  append_shortest(out, value);
  return out;
}

std::string shortest_text(double value) {
  char buf[32];  // the longest shortest form: "-2.2250738585072014e-308"
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

std::string significant_text(double value, int digits) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
  return std::string(buf, res.ptr);
}

void append_fixed(std::string& out, double value, int decimals) {
  char buf[800];  // 309 digits before the point and up to 400 after it
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  out.append(buf, static_cast<std::size_t>(res.ptr - buf));
}
