#pragma once
#include <string>

/// Appends the shortest plain decimal (no exponent) that reads back as exactly
/// `value`, as the CSV exports write their numbers:
///   0.1 -> "0.1", 1e-05 -> "0.00001", 250 -> "250", -0.0 -> "-0".
/// A value that is not finite is written as "nan", "inf" or "-inf".
void append_shortest(std::string& out, double value);

/// The same, as a new string.
std::string shortest(double value);

/// The shortest decimal that reads back as exactly `value`, in the form
/// std::to_chars picks (an exponent where that is shorter), as the messages
/// name a value of an input or an output file:
///   0.1 -> "0.1", 1e-06 -> "1e-06", 7e7 -> "7e+07", 150 -> "150", NaN -> "nan".
std::string shortest_text(double value);
/// `value` rounded to `digits` significant digits, in the form std::to_chars
/// picks for that (an exponent where that is shorter, no trailing zeros), as
/// the campaign's reports and the page's charts write their figures:
///   (1684.937, 4) -> "1685", (0.000123456, 3) -> "0.000123", (2.5e7, 7) -> "2.5e+07".
std::string significant_text(double value, int digits);

/// Appends `value` as a plain decimal with exactly `decimals` digits after the
/// point (none and no point for 0), rounded to nearest, as the motor files
/// write numbers that were already rounded to that many decimals:
///   (0.001, 6) -> "0.001000", (77.9911, 3) -> "77.991", (38, 0) -> "38".
void append_fixed(std::string& out, double value, int decimals);
