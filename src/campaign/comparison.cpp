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
    double sum = 0;
    for (double x : v) sum += x;
    const double mean = sum / static_cast<double>(v.size());
    s.mean = mean;
    if (v.size() >= 2) {
      double squares = 0;
      for (double x : v) squares += (x - mean) * (x - mean);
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
