#pragma once
#include <cstdint>
#include <string>

// Fixed-width number fields of formatted records. Every field is appended to
// `out`, right-justified in `w` columns; a value that does not fit is written
// as `w` asterisks. Decimal conversion is correctly rounded (ties to even).
// A value that is not finite is written as NaN, Infinity or -Infinity, falling
// back to Inf or -Inf where the long form does not fit. A zero, negative zero
// included, is written without a sign.

/// Iw: `append_int(out, 42, 5)` -> "   42"; `append_int(out, 150, 2)` -> "**".
void append_int(std::string& out, std::int64_t value, int w);

/// Fw.d: `append_fixed(out, 0.5, 12, 7)` -> "   0.5000000";
/// `append_fixed(out, -1e-9, 12, 7)` -> "  -0.0000000"; 10000.0 under F12.7 -> 12 asterisks.
/// The zero before the decimal point is left out when the field has no room for it.
void append_fixed(std::string& out, double value, int w, int d);

/// Ew.d with scale factor `scale` (0 or 1).
/// scale 1: `append_exp(out, 12.5, 10, 2, 1)` -> "  1.25E+01"; 1e100 -> "  1.00+100";
///          -2.5 -> " -2.50E+00"; 0 -> "  0.00E+00".
/// scale 0: 12.5 under E10.3 -> " 0.125E+02".
/// Exponents of magnitude 100 to 999 drop the letter E; larger ones do not fit.
void append_exp(std::string& out, double value, int w, int d, int scale);

/// The value of a free-form real: 24 columns, 15 significant digits. When the
/// magnitude rounded to 15 digits lies in [0.1, 1e15) it is fixed form in the
/// first 19 columns followed by 5 blanks; otherwise exponent form with one digit,
/// fifteen decimals and a three-digit exponent. Examples:
/// 1.0 -> "   1.00000000000000     "; 0.001 -> "  1.000000000000000E-003";
/// 0.0 -> "  0.000000000000000E+000"; NaN -> 21 blanks and "NaN".
void append_free_real(std::string& out, double value);

/// The value of a free-form integer: 12 columns. 58 -> "          58".
void append_free_int(std::string& out, std::int64_t value);
