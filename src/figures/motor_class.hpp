#pragma once
#include <string>

/// The class of a total impulse: 1/8A for 0 < It <= 0.3125 N s, then 1/4A,
/// 1/2A, A (up to 2.5), B, ... each twice as wide, past N as O, P, ..., past Z
/// as AA, AB, ...; each upper bound belongs to its class. Empty letter for an
/// impulse that is not above 0 or not finite.
struct ImpulseClass {
  std::string letter;
  double lower = 0, upper = 0;  // N s
};
ImpulseClass impulse_class(double It);

/// The class of a motor by its total impulse: the letter of impulse_class,
/// "1/8A" for 0 < It <= 0.3125 N s up to "N" for 10240 < It <= 20480 N s, and
/// past N as the classes go on doubling: 30959 N s -> "O", 1e8 N s -> "AA";
/// empty for an impulse that is not above 0 or not finite.
std::string motor_class(double It);

/// The designation: the class text followed directly by the mean thrust rounded
/// half away from zero, right-justified in two columns when it fits and with
/// all its digits when it does not: ("C", 6.3) -> "C 6", ("C", 12.5) -> "C13",
/// ("L", 1427.2) -> "L1427"; a mean thrust that is not finite gives "**".
std::string motor_designation(const std::string& classe, double Fmed);
