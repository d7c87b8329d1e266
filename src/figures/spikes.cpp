#include "figures/spikes.hpp"

#include <algorithm>
#include <cmath>

namespace {

double median_in_place(double* b, std::size_t n) {
  std::sort(b, b + n);
  return n % 2 ? b[n / 2] : (b[n / 2 - 1] + b[n / 2]) / 2;
}

// The value below which a fraction `q` of the samples lie (nearest rank).
double percentile(std::vector<double> v, double q) {
  const auto k = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1));
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k];
}

}  // namespace

std::vector<ReplacedSpike> replace_spikes(std::vector<double>& F) {
  std::vector<ReplacedSpike> out;
  const std::size_t n = F.size();
  if (n < 3) return out;
  const double floor = 0.1 * (percentile(F, 0.99) - percentile(F, 0.01));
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
