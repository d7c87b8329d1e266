#pragma once
#include <cstdint>
#include <vector>

/// Index of the first largest value of v[from..to] by a strict comparison
/// starting from the most negative finite double, so a NaN is never chosen;
/// `to` < `from` gives `from` and `value` = -1.7976931348623157E+308.
std::int32_t largest_of(const std::vector<double>& v, std::int32_t from, std::int32_t to,
                        double& value);
/// The mirror of largest_of: first smallest value, +1.7976931348623157E+308 when empty.
std::int32_t smallest_of(const std::vector<double>& v, std::int32_t from, std::int32_t to,
                         double& value);
