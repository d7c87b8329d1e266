#include "figures/certification.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// The time where the straight line from (ta, fa) to (tb, fb) reaches `level`.
double crossing(double ta, double fa, double tb, double fb, double level) {
  return ta + (level - fa) * (tb - ta) / (fb - fa);
}

double trapezoid(double ta, double fa, double tb, double fb) {
  return (tb - ta) * (fa + fb) * 0.5;
}

}  // namespace

std::int32_t first_positive_point(const RunState& s) {
  for (std::int32_t k = s.first; k <= s.last; ++k)
    if (s.F[k] > 0) return k;
  return 0;
}

std::int32_t last_positive_point(const RunState& s) {
  for (std::int32_t k = s.last; k >= s.first; --k)
    if (s.F[k] > 0) return k;
  return 0;
}

std::string mean_thrust_text(double Fmed5) {
  const int decimals = Fmed5 < 2 ? 1 : 0;
  const double rounded = round_half_up(Fmed5, decimals);
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, decimals);
  return std::string(buf, static_cast<std::size_t>(res.ptr - buf));
}

double round_half_up(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  const double magnitude = std::fabs(value);
  // Enough digits for the exact decimal value of the double: a double below
  // 2^e has at most 53 - e binary, and so decimal, digits after the point.
  int e2 = 0;
  std::frexp(magnitude, &e2);
  const int exact = std::max(decimals + 1, std::min(1100, 53 - e2));
  std::string buf(1500, '\0');
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::fixed,
                           exact);
  std::string digits(buf.data(), res.ptr);
  const std::size_t point = digits.find('.');
  std::string kept = digits.substr(0, point + 1 + static_cast<std::size_t>(decimals));
  if (decimals == 0) kept.pop_back();  // the point
  const bool up = digits[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
  if (up) {
    std::size_t i = kept.size();
    for (;;) {
      if (i == 0) {
        kept.insert(kept.begin(), '1');
        break;
      }
      --i;
      if (kept[i] == '.') continue;
      if (kept[i] == '9') {
        kept[i] = '0';
      } else {
        ++kept[i];
        break;
      }
    }
  }
  double out = 0;
  std::from_chars(kept.data(), kept.data() + kept.size(), out);
  return value < 0 ? -out : out;
}

CertificationFigures certification_figures(const RunState& s) {
  CertificationFigures c;
  c.Fmax = s.Fmax;
  c.It = s.It;
  c.Is = s.Is;
  const double level = 0.05 * s.Fmax;

  // Rise: the first point of the processed curve at or above the level; when
  // it is the curve's first point, the crossing lies before it in the record.
  std::int32_t ki = s.first;
  while (ki < s.last && !(s.F[ki] >= level)) ++ki;
  std::int32_t below = ki - 1;
  if (ki == s.first) {
    while (below >= 1 && s.F[below] >= level) --below;
    ki = below + 1;
  }
  // Fall: the last point at or above the level, searched outward likewise.
  std::int32_t kf = s.last;
  while (kf > s.first && !(s.F[kf] >= level)) --kf;
  std::int32_t after = kf + 1;
  if (kf == s.last) {
    while (after <= s.nc && s.F[after] >= level) ++after;
    kf = after - 1;
  }

  // Without a point below the level in that direction the record's end is
  // taken as the crossing.
  double t5i = s.T[ki], f5i = s.F[ki];
  if (below >= 1) {
    t5i = crossing(s.T[below], s.F[below], s.T[ki], s.F[ki], level);
    f5i = level;
  }
  double t5f = s.T[kf], f5f = s.F[kf];
  if (after <= s.nc) {
    t5f = crossing(s.T[kf], s.F[kf], s.T[after], s.F[after], level);
    f5f = level;
  }

  double I5 = trapezoid(t5i, f5i, s.T[ki], s.F[ki]);
  for (std::int32_t k = ki + 1; k <= kf; ++k)
    I5 = I5 + trapezoid(s.T[k - 1], s.F[k - 1], s.T[k], s.F[k]);
  I5 = I5 + trapezoid(s.T[kf], s.F[kf], t5f, f5f);

  const std::int32_t k0 = first_positive_point(s);
  c.t_zero = (k0 != 0 ? s.T[k0] : s.T[s.first]) - s.dt;
  c.t5i = t5i - c.t_zero;
  c.t5f = t5f - c.t_zero;
  c.tq5 = t5f - t5i;
  c.I5 = I5;
  c.Fmed5 = I5 / c.tq5;

  const ImpulseClass cls = impulse_class(s.It);
  c.classe5 = cls.letter + mean_thrust_text(c.Fmed5);
  if (!cls.letter.empty()) c.pclasse = 100 * (s.It - cls.lower) / (cls.upper - cls.lower);
  return c;
}
