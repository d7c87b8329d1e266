#include "figures/series_reduction.hpp"

#include <algorithm>
#include <cmath>

namespace {

// The kept indices with `buckets` equal buckets.
std::vector<std::size_t> with_buckets(std::span<const std::span<const double>> series,
                                      std::size_t n, std::size_t buckets) {
  const std::size_t size = (n + buckets - 1) / buckets;
  std::vector<std::size_t> kept{0};
  for (std::size_t from = 0; from < n; from += size) {
    const std::size_t to = std::min(n, from + size);
    for (std::span<const double> y : series) {
      std::size_t lo = n, hi = n;
      for (std::size_t i = from; i < to && i < y.size(); ++i) {
        if (std::isnan(y[i])) continue;
        if (lo == n || y[i] < y[lo]) lo = i;
        if (hi == n || y[i] > y[hi]) hi = i;
      }
      if (lo != n) kept.push_back(lo);
      if (hi != n) kept.push_back(hi);
    }
  }
  kept.push_back(n - 1);
  std::sort(kept.begin(), kept.end());
  kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
  return kept;
}

}  // namespace

std::vector<std::size_t> min_max_indices(std::span<const std::span<const double>> series,
                                         std::size_t n, std::size_t max_points) {
  if (n <= max_points || n < 3) {
    std::vector<std::size_t> all(n);
    for (std::size_t i = 0; i < n; ++i) all[i] = i;
    return all;
  }
  // Buckets enough for the bound when every bucket keeps two points of every
  // series; then, as the series' extremes often fall on the same points, more
  // buckets (a quarter more each time) while the bound still holds.
  const std::size_t per_bucket = 2 * std::max<std::size_t>(1, series.size());
  std::size_t buckets = std::max<std::size_t>(1, max_points / per_bucket);
  std::vector<std::size_t> kept = with_buckets(series, n, buckets);
  while (buckets < n / 2) {
    buckets += std::max<std::size_t>(1, buckets / 4);
    std::vector<std::size_t> finer = with_buckets(series, n, buckets);
    if (finer.size() > max_points) break;
    kept = std::move(finer);
  }
  return kept;
}
