/*
 * Checks that min_max_indices thins plots without losing extremes. Generated burns give large
 * inputs where every spike must survive within the bound, and hand-made eight-point series pin the
 * exact indices for short, gapped and unequal-length data.
 */
#include "figures/series_reduction.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using Spans = std::vector<std::span<const double>>;

// A noisy burn, n points, with a spike up at every 1000th point and one down
// 500 points later, each of its own height.
std::vector<double> spiky(std::size_t n, unsigned seed) {
  std::vector<double> y(n);
  unsigned s = seed;
  for (std::size_t i = 0; i < n; ++i) {
    // Unsigned overflow wraps by definition, so a seed gives the same noise on every run; the
    // noise uses the bits from 16 up, as the low ones repeat quickly.
    s = s * 1103515245u + 12345u;
    y[i] = 100 * std::sin(3.0 * i / n) + ((s >> 16) % 1000) / 100.0;
    if (i % 1000 == 0) y[i] += 200 + (i / 1000) % 7;
    if (i % 1000 == 500) y[i] -= 200 + (i / 1000) % 5;
  }
  return y;
}

TEST(SeriesReduction, NoPeakOrDipLostAndTheCountBounded) {
  for (std::size_t n : {5001u, 12345u, 400000u}) {
    const std::vector<double> a = spiky(n, 1), b = spiky(n, 7);
    for (const std::size_t k : {1u, 2u}) {
      // The spans only view a and b, which differ in noise but share spike positions, so one list
      // of expected indices serves both cases.
      const Spans series = k == 1 ? Spans{a} : Spans{a, b};
      const std::vector<std::size_t> kept = min_max_indices(series, n, 5000);
      SCOPED_TRACE(testing::Message() << n << " points, " << k << " series");
      // The 2 over the bound leaves room for the first and last points.
      EXPECT_LE(kept.size(), 5002u);
      EXPECT_GT(kept.size(), 3000u) << "the bound is used, not a fraction of it";
      EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
      EXPECT_EQ(std::adjacent_find(kept.begin(), kept.end()), kept.end()) << "each index once";
      EXPECT_EQ(kept.front(), 0u);
      EXPECT_EQ(kept.back(), n - 1);
      for (std::size_t i = 0; i < n; i += 500)
        EXPECT_TRUE(std::binary_search(kept.begin(), kept.end(), i)) << "spike at " << i;
      for (const std::span<const double> y : series) {
        double top = -1e300, bottom = 1e300;
        for (std::size_t i : kept) top = std::max(top, y[i]), bottom = std::min(bottom, y[i]);
        EXPECT_EQ(top, *std::max_element(y.begin(), y.end()));
        EXPECT_EQ(bottom, *std::min_element(y.begin(), y.end()));
      }
    }
  }
}

TEST(SeriesReduction, ShortSeriesWholeAndNaNSkipped) {
  const std::vector<double> y = {0, 5, 1, 1, 9, 0, 2, 2};
  EXPECT_EQ(min_max_indices(Spans{y}, 8, 8), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  // Halves 0-3 and 4-7 give their lowest and highest points, 0, 1 and 5, 4; the last index, 7,
  // makes five.
  EXPECT_EQ(min_max_indices(Spans{y}, 8, 4), (std::vector<std::size_t>{0, 1, 4, 5, 7}));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<double> gaps = {nan, nan, 3, nan, nan, 1, 8, nan};
  // The ends stay although they are NaN; 3 is both extremes of its half, so index 2 appears once.
  EXPECT_EQ(min_max_indices(Spans{gaps}, 8, 4), (std::vector<std::size_t>{0, 2, 5, 6, 7}));
  // A series shorter than the others has no values past its end.
  const std::vector<double> shorter = {4, 0, 7};
  EXPECT_EQ(min_max_indices(Spans{shorter}, 8, 4), (std::vector<std::size_t>{0, 1, 2, 7}));
}

}  // namespace
