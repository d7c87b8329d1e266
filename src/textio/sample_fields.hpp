#pragma once
#include <string_view>
#include <vector>

// The fields of one sample line of a measured record (the pressure record, the
// imported load-cell record), and their numbers:
//
//   0.01  1.42           <- blanks or tabs between the fields, decimal point
//   0.02,1.51            <- or a comma (blanks around it allowed), decimal point
//   0,00;1,013           <- or ';' between the fields, decimal comma
//
// Numbers are an optional sign, digits with an optional decimal mark and an
// optional exponent (e or E): "-1.5e3", "+2", ".5", "1." (= 1); not ".", "e3", "nan".

/// How the fields of a line are separated.
enum class FieldSeparator {
  Plain,      // blanks, tabs or a comma (blanks around it allowed)
  Semicolon,  // ';' (blanks around it allowed)
  Comma,      // ',' only (blanks around it allowed)
  Tab,        // one tab (blanks around it allowed)
  Blanks,     // runs of blanks and tabs only
};

/// The separator that a file's first sample decides for the whole file: ';'
/// when the line holds one (with a decimal comma), otherwise Plain (with a
/// decimal point). "0,5;1,2" -> Semicolon; "0.5, 1.2" and "0.5\t1.2" -> Plain.
FieldSeparator separator_of_first_sample(std::string_view line);

/// Whether the line (after blanks) starts as a number does: a digit, or a
/// sign or decimal mark followed by one.
bool starts_with_number(std::string_view line);

/// Whether the line holds only blanks and tabs.
bool is_blank_line(std::string_view line);

/// What is wrong with the separators of a line read strictly.
enum class SplitFault {
  None,
  EmptyField,             // "1,,2"
  NothingAfterSeparator,  // "1,"
  OtherSeparator,         // a ';' in a Plain file, a ',' between fields of a Semicolon one
  BlankInside,            // "1 2;3" in a Semicolon file
  TooMany,                // more than `max_fields`
};

/// Splits a line of a Plain or Semicolon file strictly (the pressure record):
/// every field holds something. At most `max_fields` fields are taken.
SplitFault split_strict(std::string_view line, FieldSeparator separator, std::size_t max_fields,
                        std::vector<std::string_view>& fields);

/// Splits a line leniently (the imported record): fields may be empty
/// (",0.00" -> "", "0.00"), blanks around a field are dropped, and a Plain
/// line splits at commas and then at runs of blanks ("1, 2 3" -> 1, 2, 3).
void split_lenient(std::string_view line, FieldSeparator separator,
                   std::vector<std::string_view>& fields);

/// What is wrong with a number.
enum class NumberFault {
  None,
  Malformed,  // not the form above
  Word,       // "nan", "inf", "infinity" (any case, with a sign)
  TooLarge,   // beyond the doubles ("1e400"); a tiny one reads as 0 or a subnormal
};

/// Reads `field` as a number with the decimal `mark` ('.' or ',').
NumberFault parse_decimal(std::string_view field, char mark, double& value);
