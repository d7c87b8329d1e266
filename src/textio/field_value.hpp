#pragma once
#include <cstdint>
#include <string>
#include <string_view>

/// One value handed to a formatted or free-form write: an integer, a real or
/// a text (already in Windows-1252, written unchanged).
struct FieldValue {
  enum class Kind { Int, Real, Text };
  FieldValue(int v) : kind(Kind::Int), i(v) {}
  FieldValue(std::int64_t v) : kind(Kind::Int), i(v) {}
  FieldValue(double v) : kind(Kind::Real), r(v) {}
  FieldValue(std::string_view v) : kind(Kind::Text), t(v) {}
  FieldValue(const char* v) : kind(Kind::Text), t(v) {}
  FieldValue(const std::string& v) : kind(Kind::Text), t(v) {}

  Kind kind;
  std::int64_t i = 0;
  double r = 0;
  std::string_view t;
};
