/*
 * Aligns a measured pressure record with the reconstructed curve in time and measures how far the
 * two differ. An offset d is added to record times to give curve times; the record is in bar, the
 * curve in Pa. pressure_comparison takes d from the options or from find_offset, which scans a
 * uniform grid by FFT correlation and refines the best lag on the record's own samples.
 * compare_pressures then reads the record at the curve's points. The record's times must ascend,
 * since the lookups are binary searches.
 */
#include "figures/pressure_comparison.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <string>

#include "figures/trapezoid.hpp"
#include "run/run_error.hpp"
#include "textio/plain_number.hpp"

namespace {

// Pascals in one psi: 1000 psi is 68.9476 bar.
constexpr double kPsiPa = 6894.757293168;

// A figure of an error message: six significant digits, in plain decimal
// notation.
std::string shown(double v) {
  return message_number(v, 6);
}

/// The Pearson coefficient, in two passes: the means first, then centred sums.
double pearson(const std::vector<double>& x, const std::vector<double>& y) {
  const std::size_t n = x.size();
  // Two points lie on a line whatever their values, so a coefficient needs at least three.
  if (n < 3) return std::numeric_limits<double>::quiet_NaN();
  double mx = 0, my = 0;
  for (std::size_t i = 0; i < n; ++i) {
    mx += x[i];
    my += y[i];
  }
  mx /= static_cast<double>(n);
  my /= static_cast<double>(n);
  double sxy = 0, sxx = 0, syy = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double a = x[i] - mx, b = y[i] - my;
    sxy += a * b;
    sxx += a * a;
    syy += b * b;
  }
  // A constant series has no correlation; written negated, the tests also catch NaN sums.
  if (!(sxx > 0) || !(syy > 0)) return std::numeric_limits<double>::quiet_NaN();
  return sxy / std::sqrt(sxx * syy);
}

/// Radix-2 FFTs of one size (a power of two), its twiddle factors computed once.
class Fft {
 public:
  // Half a turn of factors is enough, because each butterfly gets the other half from the minus
  // sign in u - v.
  explicit Fft(std::size_t n) : n_(n), w_(n / 2) {
    const double pi = std::acos(-1.0);
    for (std::size_t k = 0; k < n / 2; ++k) {
      const double angle = -2 * pi * static_cast<double>(k) / static_cast<double>(n);
      w_[k] = {std::cos(angle), std::sin(angle)};
    }
  }

  /// In place; the inverse without its factor 1/n.
  void operator()(std::vector<std::complex<double>>& a, bool inverse) const {
    // Bit-reversal reordering: j counts in reversed binary, the carry running down from the top
    // bit. For n_ = 8, i = 1, 2, 3 give j = 4, 2, 6. Swapping only when i < j exchanges each pair
    // once; without that test the second visit would undo the first.
    for (std::size_t i = 1, j = 0; i < n_; ++i) {
      std::size_t bit = n_ >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n_; len <<= 1) {
      // The one table serves all stages: for n_ = 8 and len = 4 the stride is 2, so the factors
      // are w_[0] and w_[2].
      const std::size_t half = len / 2, stride = n_ / len;
      for (std::size_t i = 0; i < n_; i += len) {
        for (std::size_t k = 0; k < half; ++k) {
          const std::complex<double> w = inverse ? std::conj(w_[k * stride]) : w_[k * stride];
          const std::complex<double> u = a[i + k], v = a[i + k + half] * w;
          a[i + k] = u + v;
          a[i + k + half] = u - v;
        }
      }
    }
  }

 private:
  std::size_t n_;
  std::vector<std::complex<double>> w_;
};

/// sum_k x[k + lag] y[k] (x and y zero outside their ranges) for every lag of
/// lo..hi, by overlap-save: blocks of x against the spectrum of y, two blocks
/// per transform (one as the real part, one as the imaginary part, which the
/// real y keeps apart). O(x.size() log y.size()).
std::vector<double> cross_correlation(const std::vector<double>& x, const std::vector<double>& y,
                                      std::int64_t lo, std::int64_t hi) {
  // At least four times the length of y, so that about three quarters or more of each transform
  // yields usable lags: 1000 points of y give n = 4096 and 3097 lags per block.
  std::size_t n = 256;
  while (n < 4 * y.size()) n <<= 1;
  const Fft fft(n);
  std::vector<std::complex<double>> spectrum(n), block(n);
  for (std::size_t k = 0; k < y.size(); ++k) spectrum[k] = y[k];
  fft(spectrum, false);
  // The conjugate makes the product a correlation instead of a convolution; the division supplies
  // the 1/n that the inverse transform leaves out.
  for (auto& v : spectrum) v = std::conj(v) / static_cast<double>(n);

  // The remaining y.size() - 1 outputs of a transform wrap round to the start of the block, so
  // they are discarded and the next block begins at the first of those lags.
  const auto lags_per_block = static_cast<std::int64_t>(n - y.size() + 1);
  const auto nx = static_cast<std::int64_t>(x.size());
  // Zero outside the series, which lets negative lags and blocks running past the end use the same
  // loop.
  auto at = [&](std::int64_t i) { return i >= 0 && i < nx ? x[static_cast<std::size_t>(i)] : 0.0; };
  std::vector<double> out(static_cast<std::size_t>(hi - lo + 1));
  for (std::int64_t start = lo; start <= hi; start += 2 * lags_per_block) {
    const std::int64_t second = start + lags_per_block;
    for (std::size_t i = 0; i < n; ++i) {
      const auto di = static_cast<std::int64_t>(i);
      block[i] = {at(start + di), at(second + di)};
    }
    fft(block, false);
    for (std::size_t i = 0; i < n; ++i) block[i] *= spectrum[i];
    fft(block, true);
    for (std::int64_t t = 0; t < lags_per_block; ++t) {
      const auto i = static_cast<std::size_t>(t);
      // The last pair of blocks can run beyond hi; its surplus lags are dropped, and the second
      // block may contribute nothing.
      if (start + t <= hi) out[static_cast<std::size_t>(start + t - lo)] = block[i].real();
      if (second + t <= hi) out[static_cast<std::size_t>(second + t - lo)] = block[i].imag();
    }
  }
  return out;
}

// The coarse grid holds at most this many points of both series together; a
// longer record is resampled on a proportionally larger step.
constexpr double kMaxGridPoints = 4'000'000;

// The median keeps a few gaps or unusually short intervals from setting the grid step. It needs
// two samples or more; with an even number of steps it takes the upper middle one.
double median_step(const std::vector<double>& t) {
  std::vector<double> steps(t.size() - 1);
  for (std::size_t j = 0; j + 1 < t.size(); ++j) steps[j] = t[j + 1] - t[j];
  std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
  return steps[steps.size() / 2];
}

/// The best offset of the grid d = c.start() - m.t.front() - j*h inside `range`.
OffsetSearch coarse_search(const MeasuredPressure& m, const CurveSeries& c,
                           const OffsetRange& range) {
  OffsetSearch out;
  const double t0 = m.t.front(), tn = m.t.back();
  const double R = tn - t0, L = c.end() - c.start();
  double h = median_step(m.t);
  // For example, 10 s in all at a step of 1e-6 s would need 1e7 points, so h becomes 2.5e-6 s.
  if ((R + L) / h > kMaxGridPoints) h = (R + L) / kMaxGridPoints;
  out.step = h;
  const std::size_t nx = static_cast<std::size_t>(std::floor(R / h)) + 1;
  const std::size_t ny = static_cast<std::size_t>(std::floor(L / h)) + 1;

  // Both series on the grid, centred so that the sums below keep their digits.
  std::vector<double> x(nx), y(ny);
  std::size_t j = 0;  // the record's interval that holds the grid point (3 samples or more)
  for (std::size_t i = 0; i < nx; ++i) {
    // The min stops rounding from carrying the last grid point beyond the record.
    const double u = std::min(t0 + static_cast<double>(i) * h, tn);
    while (j + 2 < m.t.size() && m.t[j + 1] <= u) ++j;
    // Grid times only increase, so j only moves forward and the resampling is one pass; it stops
    // at the last interval, so j + 1 stays a valid index.
    const double a = (u - m.t[j]) / (m.t[j + 1] - m.t[j]);
    x[i] = m.p_bar[j] + (m.p_bar[j + 1] - m.p_bar[j]) * a;
  }
  for (std::size_t k = 0; k < ny; ++k)
    y[k] = curve_at(c, std::min(c.start() + static_cast<double>(k) * h, c.end()));
  double mx = 0, my = 0;
  for (double v : x) mx += v;
  for (double v : y) my += v;
  mx /= static_cast<double>(nx);
  my /= static_cast<double>(ny);
  for (double& v : x) v -= mx;
  for (double& v : y) v -= my;
  // Running sums with a leading zero: the sum of x over i0..i1 is px[i1 + 1] - px[i0], so each lag
  // below gets its window's sums without a loop.
  std::vector<double> px(nx + 1, 0), pxx(nx + 1, 0), py(ny + 1, 0), pyy(ny + 1, 0);
  for (std::size_t i = 0; i < nx; ++i) {
    px[i + 1] = px[i] + x[i];
    pxx[i + 1] = pxx[i] + x[i] * x[i];
  }
  for (std::size_t k = 0; k < ny; ++k) {
    py[k + 1] = py[k] + y[k];
    pyy[k + 1] = pyy[k] + y[k] * y[k];
  }

  // Lag j means d = c.start() - t0 - j*h, so these bounds are the ends of the half-coverage range
  // in grid steps, rounded inwards. With R = 10, L = 4 and h = 0.5 the lags run from -4 to 16.
  const auto lag_lo = static_cast<std::int64_t>(std::ceil(-L / (2 * h)));
  const auto lag_hi = static_cast<std::int64_t>(std::floor((R - L / 2) / h));
  if (lag_hi < lag_lo) return out;
  const std::vector<double> sums = cross_correlation(x, y, lag_lo, lag_hi);
  const auto inx = static_cast<std::int64_t>(nx), iny = static_cast<std::int64_t>(ny);
  double best = -std::numeric_limits<double>::infinity();
  for (std::int64_t lag = lag_lo; lag <= lag_hi; ++lag) {
    // Point k of y meets point k + lag of x, and both must exist. Continuing the example, nx = 21
    // and ny = 9: lag -4 pairs k = 4..8 and lag 16 pairs k = 0..4, five points each.
    const std::int64_t k0 = std::max<std::int64_t>(0, -lag);
    const std::int64_t k1 = std::min<std::int64_t>(iny - 1, inx - 1 - lag);
    if (k1 - k0 + 1 < 3) continue;
    const double cnt = static_cast<double>(k1 - k0 + 1);
    const double sx = px[k1 + lag + 1] - px[k0 + lag], sxx = pxx[k1 + lag + 1] - pxx[k0 + lag];
    const double sy = py[k1 + 1] - py[k0], syy = pyy[k1 + 1] - pyy[k0];
    const double sxy = sums[static_cast<std::size_t>(lag - lag_lo)];
    // Centring the whole series did not centre this window, so its own means are taken out here.
    // The cross sum needs no trimming, as terms outside the overlap are zero.
    const double vx = sxx - sx * sx / cnt, vy = syy - sy * sy / cnt;
    // A flat stretch of either series has no correlation, and rounding can even leave its variance
    // slightly negative.
    if (!(vx > 0) || !(vy > 0)) continue;
    const double r = (sxy - sx * sy / cnt) / std::sqrt(vx * vy);
    // On a tie the first lag stays, which is the larger offset.
    if (r > best) {
      best = r;
      // The clamp absorbs rounding at the ends of the range.
      out.offset = std::clamp(c.start() - t0 - static_cast<double>(lag) * h, range.lo, range.hi);
      out.correlation = r;
      out.found = true;
    }
  }
  return out;
}

/// record_correlation with "no value" as the worst.
double score(const MeasuredPressure& m, const CurveSeries& c, double d) {
  // NaN would make each comparison in the search false; minus infinity orders properly below any
  // real coefficient.
  const double r = record_correlation(m, c, d);
  return std::isnan(r) ? -std::numeric_limits<double>::infinity() : r;
}

}  // namespace

// Names are matched exactly, case included; anything not listed is read as bar.
PressureUnit pressure_unit(std::string_view name) {
  if (name == "psi") return PressureUnit::Psi;
  if (name == "kPa") return PressureUnit::KPa;
  if (name == "MPa") return PressureUnit::MPa;
  if (name == "Pa") return PressureUnit::Pa;
  return PressureUnit::Bar;
}

double to_absolute_bar(double value, PressureUnit unit, bool gauge, double pa_Pa) {
  double bar = value;
  switch (unit) {
    case PressureUnit::Bar:
      break;
    case PressureUnit::Psi:
      bar = value * kPsiPa / 100000;
      break;
    case PressureUnit::KPa:
      bar = value / 100;
      break;
    case PressureUnit::MPa:
      bar = value * 10;
      break;
    case PressureUnit::Pa:
      bar = value / 100000;
      break;
  }
  // Ambient pressure is added after the conversion, in bar: 100 psi gauge at 101325 Pa is 6.8948 +
  // 1.0133 = 7.9080 bar absolute.
  return gauge ? bar + pa_Pa / 100000 : bar;
}

double curve_at(const CurveSeries& c, double time) {
  const std::size_t n = c.p.size();
  if (n == 1) return c.p[0];
  // Position in points from p[0]: with dt = 0.01 and index0 = 4, time 0.065 gives q = 2.5, halfway
  // between p[2] and p[3].
  const double q = time / c.dt - static_cast<double>(c.index0);
  // Negative positions are caught before the cast to an unsigned type. With the limit below, times
  // outside the curve extend its first or last segment, and the end time itself reads the last
  // point with a = 1.
  std::size_t i = q <= 0 ? 0 : static_cast<std::size_t>(q);
  if (i > n - 2) i = n - 2;
  const double a = q - static_cast<double>(i);
  return c.p[i] + (c.p[i + 1] - c.p[i]) * a;
}

double record_at(const MeasuredPressure& m, double u) {
  // The last sample at or before u.
  const auto it = std::upper_bound(m.t.begin(), m.t.end(), u);
  const std::size_t j = it == m.t.begin() ? 0 : static_cast<std::size_t>(it - m.t.begin()) - 1;
  // An exact hit or a time past the end returns a sample as it is. Otherwise t[j + 1] is greater
  // than u, so the division below has a positive divisor. A time before the first sample would
  // extend the first interval; compare_pressures does not ask for one.
  if (m.t[j] == u || j + 1 == m.t.size()) return m.p_bar[j];
  const double a = (u - m.t[j]) / (m.t[j + 1] - m.t[j]);
  return m.p_bar[j] + (m.p_bar[j + 1] - m.p_bar[j]) * a;
}

// The share of the curve's duration under the shifted record: a curve from 0 to 4 s and a record
// from 0 to 3 s with d = 2 overlap from 2 to 4 s, giving 0.5.
double covered_fraction(const MeasuredPressure& m, const CurveSeries& c, double d) {
  const double from = std::max(m.t.front() + d, c.start());
  const double to = std::min(m.t.back() + d, c.end());
  const double L = c.end() - c.start();
  // A curve of a single point has no duration to divide by: it is covered wholly or not at all.
  if (L == 0) return from <= to ? 1 : 0;
  return to > from ? (to - from) / L : 0;
}

std::size_t overlapping_samples(const MeasuredPressure& m, const CurveSeries& c, double d) {
  std::size_t n = 0;
  for (double t : m.t)
    if (t + d >= c.start() && t + d <= c.end()) ++n;
  return n;
}

// A record at least half as long as the curve covers half of it exactly when it contains the
// curve's middle. So lo puts the last sample on the middle and hi puts the first one there. For a
// curve from 0 to 4 s and a record from 1 to 11 s, d runs from -9 to 1.
OffsetRange half_coverage_offsets(const MeasuredPressure& m, const CurveSeries& c) {
  OffsetRange r;
  const double L = c.end() - c.start();
  const double middle = c.start() + L / 2;
  r.lo = middle - m.t.back();
  r.hi = middle - m.t.front();
  r.empty = m.t.back() - m.t.front() < L / 2;
  return r;
}

double record_correlation(const MeasuredPressure& m, const CurveSeries& c, double d) {
  // The binary search skips the samples before the curve; the test inside the loop repeats the
  // check on *it + d, which can round differently from c.start() - d.
  const auto first = std::lower_bound(m.t.begin(), m.t.end(), c.start() - d);
  std::vector<double> x, y;
  for (auto it = first; it != m.t.end(); ++it) {
    const double u = *it + d;
    if (u < c.start()) continue;
    if (u > c.end()) break;
    x.push_back(m.p_bar[static_cast<std::size_t>(it - m.t.begin())]);
    y.push_back(curve_at(c, u));
  }
  return pearson(x, y);
}

// Two stages, because the correlation may have several peaks: the grid scan picks the peak, and
// the golden section, which only follows a local maximum, sharpens it.
OffsetSearch find_offset(const MeasuredPressure& m, const CurveSeries& c) {
  const OffsetRange range = half_coverage_offsets(m, c);
  if (range.empty || m.t.size() < 3) return {};
  OffsetSearch out = coarse_search(m, c, range);
  if (!out.found) return out;

  // Golden-section search of the exact correlation within one grid step.
  double a = std::max(range.lo, out.offset - out.step);
  // The bracket is cut to the allowed range so that refining cannot give up half coverage.
  double b = std::min(range.hi, out.offset + out.step);
  // g is about 0.618 and g² = 1 - g, so after each cut one inner point falls where the other is
  // needed and only one new score is computed.
  const double g = (std::sqrt(5.0) - 1) / 2;
  double x1 = b - g * (b - a), x2 = a + g * (b - a);
  double f1 = score(m, c, x1), f2 = score(m, c, x2);
  // A bracket two steps wide needs 45 cuts to get below 1e-9 of a step, so the count of 60 is only
  // a backstop.
  for (int i = 0; i < 60 && b - a > 1e-9 * out.step; ++i) {
    if (f1 >= f2) {
      b = x2;
      x2 = x1;
      f2 = f1;
      x1 = b - g * (b - a);
      f1 = score(m, c, x1);
    } else {
      a = x1;
      x1 = x2;
      f1 = f2;
      x2 = a + g * (b - a);
      f2 = score(m, c, x2);
    }
  }
  const double refined = f1 >= f2 ? x1 : x2;
  const double at_refined = std::max(f1, f2);
  // The coefficient from the grid came from resampled series, so it is computed again on the real
  // samples before comparing. The refined point can be worse, since the score jumps when a sample
  // enters or leaves the curve's span.
  const double at_grid = score(m, c, out.offset);
  if (at_refined >= at_grid) {
    out.offset = refined;
    out.correlation = at_refined;
  } else {
    out.correlation = at_grid;
  }
  // Both scores are minus infinity when too few samples overlap or one series is flat; that counts
  // as not found.
  out.found = std::isfinite(out.correlation);
  return out;
}

PressureComparison compare_pressures(const MeasuredPressure& m, const CurveSeries& c, double d,
                                     double Ag, double M) {
  PressureComparison r;
  r.offset = d;
  bool started = false;
  for (std::size_t i = 0; i < c.p.size(); ++i) {
    const double t = c.time(i);
    const double u = t - d;
    if (u < m.t.front() || u > m.t.back()) {
      // Curve times increase, so once the record has been left no later point can be inside it;
      // the compared points are one contiguous run.
      if (started) break;
      continue;
    }
    // Kept so that the integrals below can go back to the curve's own values in Pa.
    if (!started) r.from = i;
    started = true;
    r.t.push_back(t);
    r.reconstructed_bar.push_back(c.p[i] / 100000);
    r.measured_bar.push_back(record_at(m, u));
  }
  const std::size_t n = r.t.size();
  // Without common points only the offset is set, and the divisions by n below are not reached.
  if (n == 0) return r;

  double sum0 = 0, summ = 0, sumd = 0, sumd2 = 0;
  r.p0_max = r.reconstructed_bar[0];
  r.pm_max = r.measured_bar[0];
  // Below any absolute difference, so the first point sets t_diff_absmax even when the curves
  // agree exactly; on ties the earliest time stays.
  r.diff_absmax = -1;
  for (std::size_t i = 0; i < n; ++i) {
    const double p0 = r.reconstructed_bar[i], pm = r.measured_bar[i], diff = p0 - pm;
    sum0 += p0;
    summ += pm;
    sumd += diff;
    sumd2 += diff * diff;
    r.p0_max = std::max(r.p0_max, p0);
    r.pm_max = std::max(r.pm_max, pm);
    if (std::fabs(diff) > r.diff_absmax) {
      r.diff_absmax = std::fabs(diff);
      r.t_diff_absmax = r.t[i];
    }
  }
  const double count = static_cast<double>(n);
  r.p0_mean = sum0 / count;
  r.pm_mean = summ / count;
  r.diff_mean = sumd / count;
  r.diff_mean_pct = r.diff_mean / r.pm_mean * 100;
  r.diff_rms = std::sqrt(sumd2 / count);
  r.correlation = pearson(r.reconstructed_bar, r.measured_bar);

  // c* = Ag * integral of p dt / M, p in Pa, over the compared points only.
  double int0 = 0, intm = 0;
  // Both integrals run over the same intervals, so Ag and M cancel in the ratio, which compares
  // the pressure areas alone.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    int0 += half_step_area(c.dt, c.p[r.from + i], c.p[r.from + i + 1]);
    intm += half_step_area(c.dt, r.measured_bar[i] * 100000, r.measured_bar[i + 1] * 100000);
  }
  r.cstar_reconstructed = Ag * int0 / M;
  r.cstar_measured = Ag * intm / M;
  r.cstar_ratio = r.cstar_reconstructed / r.cstar_measured;
  return r;
}

CurveSeries reconstructed_curve(const RunState& s) {
  CurveSeries c;
  // Points are numbered from 1 at time zero, so the first processed point sits at (first - 1)·dt.
  // With first = 5 and last = 9 the curve has index0 = 4 and five pressures, the last included.
  c.index0 = s.first - 1;
  c.dt = s.dt;
  c.p.assign(s.P0.begin() + s.first, s.P0.begin() + s.last + 1);
  return c;
}

PressureComparison pressure_comparison(const RunState& s) {
  const MeasuredPressure& m = s.pressure;
  const CurveSeries c = reconstructed_curve(s);
  const std::string span =
      "a curva processada vai de " + shown(c.start()) + " s a " + shown(c.end()) + " s";
  double d = 0;
  bool automatic = false;
  // A given offset is used as it stands, without a search, but it must meet the same half-coverage
  // rule that bounds the automatic one.
  if (s.options.pressao_atraso_s) {
    d = *s.options.pressao_atraso_s;
    const double covered = covered_fraction(m, c, d);
    if (!(covered >= 0.5))
      throw RunError(m.path, "com pressao_atraso_s = " + shown(d) +
                                 " s, o registro de pressão cobre " + shown(covered * 100) +
                                 " % da curva processada (" + span +
                                 "); é preciso cobrir ao menos metade dela");
  } else {
    // Checked ahead of the search, which would also fail here, so that a record that is too short
    // gets its own message.
    if (half_coverage_offsets(m, c).empty)
      throw RunError(m.path, "o registro de pressão dura " + shown(m.t.back() - m.t.front()) +
                                 " s e não cobre metade da curva processada (" + span +
                                 ") em nenhum atraso");
    const OffsetSearch found = find_offset(m, c);
    if (!found.found)
      throw RunError(m.path, "em nenhum atraso que cubra metade da curva processada (" + span +
                                 ") caem ao menos 3 amostras do registro de pressão com pressões "
                                 "que variam");
    d = found.offset;
    automatic = true;
  }
  // Coverage goes by the record's end times, not its density: two samples far apart can span the
  // whole curve and still be too few to compare.
  const std::size_t samples = overlapping_samples(m, c, d);
  if (samples < 3)
    throw RunError(m.path, "só " + std::to_string(samples) +
                               " amostra(s) do registro de pressão caem na curva processada (" +
                               span + "); são precisas ao menos 3");
  PressureComparison r = compare_pressures(m, c, d, s.Ag, s.in.M);
  r.automatic = automatic;
  return r;
}
