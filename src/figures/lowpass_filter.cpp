#include "figures/lowpass_filter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

struct Biquad {
  double b0, b1, b2, a1, a2;
};

// The two sections of the order-4 Butterworth low-pass: their Q are
// 1 / (2 cos(pi/8)) and 1 / (2 cos(3 pi/8)).
void sections(double fc, double w, Biquad (&s)[2]) {
  const double k = std::tan(std::numbers::pi * fc / w);
  const double q[2] = {1 / (2 * std::cos(std::numbers::pi / 8)),
                       1 / (2 * std::cos(3 * std::numbers::pi / 8))};
  for (int i = 0; i < 2; ++i) {
    const double norm = 1 / (1 + k / q[i] + k * k);
    const double b0 = k * k * norm;
    s[i] = {b0, 2 * b0, b0, 2 * (k * k - 1) * norm, (1 - k / q[i] + k * k) * norm};
  }
}

// Runs `v` through the sections in place (transposed direct form II), each
// starting at rest on the value v[0].
void run(std::vector<double>& v, const Biquad (&s)[2]) {
  for (const Biquad& q : s) {
    const double x0 = v.front();
    double z2 = (q.b2 - q.a2) * x0;
    double z1 = (q.b1 - q.a1) * x0 + z2;
    for (double& x : v) {
      const double y = q.b0 * x + z1;
      z1 = q.b1 * x - q.a1 * y + z2;
      z2 = q.b2 * x - q.a2 * y;
      x = y;
    }
  }
}

}  // namespace

std::vector<double> zero_phase_lowpass(std::span<const double> x, double fc, double w) {
  const std::size_t n = x.size();
  if (n < 2) return std::vector<double>(x.begin(), x.end());
  // Bounded as a double first: a cut-off far below w makes 8 w / fc too large
  // for an integer (or infinite).
  const double wanted = std::max(std::ceil(8 * w / fc), 15.0);
  const std::size_t pad =
      wanted < static_cast<double>(n - 1) ? static_cast<std::size_t>(wanted) : n - 1;
  std::vector<double> v;
  v.reserve(n + 2 * pad);
  for (std::size_t j = pad; j >= 1; --j) v.push_back(2 * x[0] - x[j]);
  v.insert(v.end(), x.begin(), x.end());
  for (std::size_t j = 1; j <= pad; ++j) v.push_back(2 * x[n - 1] - x[n - 1 - j]);
  Biquad s[2];
  sections(fc, w, s);
  run(v, s);
  std::reverse(v.begin(), v.end());
  run(v, s);
  std::reverse(v.begin(), v.end());
  return std::vector<double>(v.begin() + static_cast<std::ptrdiff_t>(pad),
                             v.begin() + static_cast<std::ptrdiff_t>(pad + n));
}
