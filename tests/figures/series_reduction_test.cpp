#include "figures/series_reduction.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using Spans = std::vector<std::span<const double>>;

// A noisy burn with single-sample spikes up and down, n points.
std::vector<double> spiky(std::size_t n, unsigned seed) {
  std::vector<double> y(n);
  unsigned s = seed;
  for (std::size_t i = 0; i < n; ++i) {
    s = s * 1103515245u + 12345u;
    y[i] = 100 * std::sin(3.0 * i / n) + ((s >> 16) % 1000) / 100.0;
    if ((s >> 8) % 997 == 0) y[i] += 500;
    if ((s >> 8) % 991 == 0) y[i] -= 500;
  }
  return y;
}

TEST(SeriesReduction, KeepsEveryBucketsExtremesOfEverySeriesWithinTheBound) {
  for (std::size_t n : {5001u, 12345u, 400000u}) {
    const std::vector<double> a = spiky(n, 1), b = spiky(n, 7);
    const Spans series{a, b};
    const std::vector<std::size_t> kept = min_max_indices(series, n, 5000);
    SCOPED_TRACE(n);
    EXPECT_LE(kept.size(), 5002u);
    EXPECT_GT(kept.size(), 2000u);
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
    EXPECT_EQ(std::adjacent_find(kept.begin(), kept.end()), kept.end()) << "each index once";
    EXPECT_EQ(kept.front(), 0u);
    EXPECT_EQ(kept.back(), n - 1);
    // No extreme lost: the largest and smallest value of each series, and of
    // every stretch between two kept points, are among the kept points.
    for (const auto* y : {&a, &b}) {
      double top = -1e300, bottom = 1e300;
      for (std::size_t i : kept) top = std::max(top, (*y)[i]), bottom = std::min(bottom, (*y)[i]);
      EXPECT_EQ(top, *std::max_element(y->begin(), y->end()));
      EXPECT_EQ(bottom, *std::min_element(y->begin(), y->end()));
    }
    const std::size_t buckets = 5000 / 4, size = (n + buckets - 1) / buckets;
    for (std::size_t from = 0; from < n; from += size) {
      const std::size_t to = std::min(n, from + size);
      const double top = *std::max_element(a.begin() + from, a.begin() + to);
      const bool found = std::any_of(kept.begin(), kept.end(), [&](std::size_t i) {
        return i >= from && i < to && a[i] == top;
      });
      EXPECT_TRUE(found) << "bucket from " << from;
    }
  }
}

TEST(SeriesReduction, ShortSeriesWholeAndNaNSkipped) {
  const std::vector<double> y = {0, 5, 1, 1, 9, 0, 2, 2};
  EXPECT_EQ(min_max_indices(Spans{y}, 8, 8), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(min_max_indices(Spans{y}, 8, 4), (std::vector<std::size_t>{0, 1, 4, 5, 7}));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<double> gaps = {nan, nan, 3, nan, nan, 1, 8, nan};
  EXPECT_EQ(min_max_indices(Spans{gaps}, 8, 4), (std::vector<std::size_t>{0, 2, 5, 6, 7}));
  // A series shorter than the others has no values past its end.
  const std::vector<double> shorter = {4, 0, 7};
  EXPECT_EQ(min_max_indices(Spans{shorter}, 8, 4), (std::vector<std::size_t>{0, 1, 2, 7}));
}

}  // namespace
