#include "figures/spikes.hpp"

#include <algorithm>
#include <cmath>

namespace {

double median_in_place(double* b, std::size_t n) {
  std::sort(b, b + n);
  return n % 2 ? b[n / 2] : (b[n / 2 - 1] + b[n / 2]) / 2;
}

double median3(double a, double b, double c) {
  return std::max(std::min(a, b), std::min(std::max(a, b), c));
}

// The range of the record once every sample is the median of itself and its
// two neighbours (the ends, of the three samples there): an isolated spike
// does not widen it.
double range_without_spikes(const std::vector<double>& x) {
  const std::size_t n = x.size();
  double low = median3(x[0], x[1], x[2]), high = low;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const double m = median3(x[i - 1], x[i], x[i + 1]);
    low = std::min(low, m);
    high = std::max(high, m);
  }
  return high - low;
}

}  // namespace

std::vector<ReplacedSpike> replace_spikes(std::vector<double>& F) {
  std::vector<ReplacedSpike> out;
  const std::size_t n = F.size();
  if (n < 3) return out;
  const double floor = 0.1 * range_without_spikes(F);
  const std::vector<double> x = F;
  for (std::size_t i = 0; i < n; ++i) {
    // Beyond both next neighbours (one at an end), on the same side.
    const double up = i > 0 ? x[i] - x[i - 1] : x[i] - x[i + 1];
    const double down = i + 1 < n ? x[i] - x[i + 1] : up;
    if (!(std::fabs(up) > floor && std::fabs(down) > floor && (up > 0) == (down > 0))) continue;
    double near[6];
    std::size_t m = 0;
    for (std::size_t j = i >= 3 ? i - 3 : 0; j <= std::min(n - 1, i + 3); ++j)
      if (j != i) near[m++] = x[j];
    const double median = median_in_place(near, m);
    for (std::size_t k = 0; k < m; ++k) near[k] = std::fabs(near[k] - median);
    const double spread = 1.4826 * median_in_place(near, m);
    const double threshold = std::max(5 * spread, floor);
    if (std::fabs(up) > threshold && std::fabs(down) > threshold &&
        std::fabs(x[i] - median) > threshold) {
      out.push_back({i, x[i], median});
      F[i] = median;
    }
  }
  return out;
}
