#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "textio/field_value.hpp"

/// A format of formatted records, parsed once from its text and then used for
/// any number of writes. The notation:
///   'text'  literal ('' inside stands for one apostrophe)
///   A       a text value, full length        Iw     integer in w columns
///   Fw.d    fixed form                        Ew.d   exponent form
///   kP      scale factor for the E fields that follow, for the rest of the write
///   Tn      go to column n                    nX     n columns to the right
///   n/      end the line n times              n(...) group repeated up to n times
/// A write makes one line per / plus the final line; when the values run out,
/// output stops at the next descriptor that needs one. Examples:
///   "('#',T4,'Caso   = ',A)" with "p01"        -> "#  Caso   = p01"
///   "(I2,20(1P,E10.2))" with 1, 62.3           -> " 1  6.23E+01"
///   "(2/,75('-'))"                              -> "", "", 75 hyphens
/// Literals are given in UTF-8 and held in Windows-1252.
class Format {
 public:
  /// Parses a format text such as "(I5,3X,F12.7,1PE15.7)"; throws
  /// std::invalid_argument on a malformed text.
  static Format parse(std::string_view text);

  /// Appends the lines of one write to `out`, each ended by `eol`.
  void write(std::string& out, std::span<const FieldValue> values,
             std::string_view eol = "\r\n") const;
  void write(std::string& out, std::initializer_list<FieldValue> values,
             std::string_view eol = "\r\n") const {
    write(out, std::span<const FieldValue>(values.begin(), values.size()), eol);
  }

  struct Item {
    enum class Kind { Literal, Text, Int, Fixed, Exp, Tab, Skip, Slash, Scale, Group };
    Kind kind;
    int w = 0;  // field width, column (Tab), count (Skip, Slash, Group), factor (Scale)
    int d = 0;
    std::string text;
    std::vector<Item> items;
  };

 private:
  std::vector<Item> items_;
};

/// Appends one free-form line: a first value that is a text starts the line with
/// one blank; integers take 12 columns, reals 24 (see append_free_real).
/// Example: {"Leu os dados principais"} -> " Leu os dados principais".
void write_free(std::string& out, std::span<const FieldValue> values,
                std::string_view eol = "\r\n");
inline void write_free(std::string& out, std::initializer_list<FieldValue> values,
                       std::string_view eol = "\r\n") {
  write_free(out, std::span<const FieldValue>(values.begin(), values.size()), eol);
}
