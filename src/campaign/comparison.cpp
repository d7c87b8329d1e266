#include "campaign/comparison.hpp"

#include <algorithm>
#include <cmath>

std::array<ColumnStatistics, kColumns> column_statistics(const std::vector<CaseFigures>& cases) {
  std::array<ColumnStatistics, kColumns> out;
  for (int c = 0; c < kColumns; ++c) {
    std::vector<double> v;
    for (const CaseFigures& f : cases)
      if (f.succeeded() && f.value[c] && std::isfinite(*f.value[c])) v.push_back(*f.value[c]);
    ColumnStatistics& s = out[c];
    s.n = v.size();
    if (v.empty()) continue;
    // Deviations from the first value rather than from the mean: the mean of
    // equal values, their sum divided, need not be that value, and each x -
    // mean would leave its rounding; from the first value they are exactly 0.
    const double first = v.front();
    double sum = 0;
    for (double x : v) sum += x - first;
    const double shift = sum / static_cast<double>(v.size());
    const double mean = first + shift;
    s.mean = mean;
    if (v.size() >= 2) {
      double squares = 0;
      for (double x : v) squares += (x - first - shift) * (x - first - shift);
      s.deviation = std::sqrt(squares / static_cast<double>(v.size() - 1));
    }
    if (mean != 0) {
      const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
      s.spread = (*hi - *lo) / std::fabs(mean) * 100;
    }
  }
  return out;
}

const char* column_name(Column c) {
  static const char* const kNames[kColumns] = {"It",   "Fmed", "tq", "Is",    "Fmax", "pmax",
                                               "pmed", "Dg",   "M",  "Fmed5", "tq5"};
  return kNames[c];
}

const char* column_unit(Column c) {
  static const char* const kUnits[kColumns] = {"N.s", "N", "s", "s", "N", "bar",
                                               "bar", "m", "g", "N", "s"};
  return kUnits[c];
}
