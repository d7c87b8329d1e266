#pragma once
#include <string>

/// `value` in plain decimal notation, never with an exponent, for a message
/// or a page that people read: rounded to `significant` significant digits
/// (trailing zeros kept, for they are digits of the rounding), but with all of
/// its integer digits, and a value whose shortest exact decimal has no more
/// digits than that written as that decimal. `mark` is the decimal mark.
///   (354.3149, 4) -> "354.3"     (9.9996, 4) -> "10.00"     (20630.4, 4) -> "20630"
///   (0.0078, 4)   -> "0.0078"    (1e-7, 4)   -> "0.0000001" (-13.79415, 4, ',') -> "-13,79"
///   0 and -0 -> "0"; not finite: "nan", "inf", "-inf".
std::string plain_number(double value, int significant, char mark = '.');

/// The digits after the point of `value` rounded to `significant` significant
/// digits (none for its integer digits): (354.3149, 4) -> 1, (9.9996, 4) -> 2,
/// (20630.4, 4) -> 0, (0.0012345, 2) -> 4. 0 for 0 and for a value not finite.
int rounding_decimals(double value, int significant);

/// `value` with exactly `decimals` digits after the mark (none and no mark
/// for 0), rounded to nearest: (8.0734, 1, ',') -> "8,1".
std::string fixed_number(double value, int decimals, char mark = '.');

/// plain_number without the trailing zeros of its decimals (as "%g" drops
/// them), for the messages and warnings: (1.2000000001, 4) -> "1.2",
/// (40.00001, 4) -> "40", (20630.4, 4) -> "20630", (0.0001234, 4) -> "0.0001234".
std::string message_number(double value, int significant);
