#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "textio/line_source.hpp"

/// One variable of a free-form read. `what` names the item in error messages
/// (for example "item 6 (w)").
struct ReadTarget {
  enum class Kind { Int, Real, Text };
  Kind kind;
  void* place;
  std::size_t width = 0;  // Text: the variable's length; longer texts are cut
  std::string_view what;

  static ReadTarget integer(std::int32_t& v, std::string_view what) {
    return {Kind::Int, &v, 0, what};
  }
  static ReadTarget real(double& v, std::string_view what) { return {Kind::Real, &v, 0, what}; }
  static ReadTarget text(std::string& v, std::size_t width, std::string_view what) {
    return {Kind::Text, &v, width, what};
  }
};

/// Free-form reading of an input file. Each read starts at the beginning of
/// the next line and takes as many values as it asks for, going on to further
/// lines when a line runs out; blank lines are passed over and the rest of the
/// line after the last value is ignored (so it may hold a comment).
/// - Values are separated by blanks, tabs and commas; a slash ends the read and
///   leaves the remaining variables unchanged.
/// - A text may be quoted with apostrophes or quotation marks, a doubled quote
///   standing for one; whatever follows the closing quote on its line is
///   ignored; an unclosed quote runs to the end of the line. Unquoted, a text
///   ends at a blank, comma or slash. "'Ensaio d''agua'" -> "Ensaio d'agua".
/// - An integer is digits with an optional sign: "1000", "-3"; "1.5" is an error.
/// - A real is "3.5", "6.000000D-02", "1e400" (Infinity), "1e-400" (0), "NaN",
///   "-Inf", "Infinity" (any case); "6.0-2" is an error.
/// Errors (malformed value, end of file while values are needed) throw RunError
/// naming the file, the line and the item.
class FreeFormReader {
 public:
  explicit FreeFormReader(LineSource& source) : source_(source) {}

  /// Reads the targets from the next line(s).
  void read(std::span<const ReadTarget> targets);
  void read(const ReadTarget& target) { read(std::span<const ReadTarget>(&target, 1)); }

  /// Consumes one line; returns false at the end of the file.
  bool skip_line();

 private:
  LineSource& source_;
};

/// Parses a real value as the reader does; returns false when malformed.
bool parse_real(std::string_view token, double& value);
/// Parses an integer value as the reader does; returns false when malformed.
bool parse_int(std::string_view token, std::int32_t& value);
