/*
 * Finds extremes by one linear scan over an inclusive index range, which the caller must keep
 * inside the vector.
 */
#include "figures/extremes.hpp"

#include <limits>

namespace {
// Being finite, it stays as the value when largest_of meets only minus infinities.
constexpr double kHuge = std::numeric_limits<double>::max();
}

std::int32_t largest_of(const std::vector<double>& v, std::int32_t from, std::int32_t to,
                        double& value) {
  value = -kHuge;
  std::int32_t at = from;
  for (std::int32_t k = from; k <= to; ++k)
    if (v[k] > value) {
      value = v[k];
      at = k;
    }
  return at;
}

std::int32_t smallest_of(const std::vector<double>& v, std::int32_t from, std::int32_t to,
                         double& value) {
  value = kHuge;
  std::int32_t at = from;
  for (std::int32_t k = from; k <= to; ++k)
    if (v[k] < value) {
      value = v[k];
      at = k;
    }
  return at;
}
