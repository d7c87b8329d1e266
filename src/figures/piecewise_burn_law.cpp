#include "figures/piecewise_burn_law.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::size_t kMaxBreaks = 2;
// Points of each firing on which the breaks are searched.
constexpr std::size_t kSearchPoints = 2000;
constexpr std::size_t kMaxTerms = 2 + kMaxBreaks;

struct Point {
  double x, y, w;  // ln p and ln r, centred on their weighted means; the weight
};

// A broken line y = c0 + n1·x + Σ d_j·max(0, x − b_j) with its weighted
// residual sum of squares.
struct BrokenLine {
  bool ok = false;
  std::array<double, kMaxTerms> beta{};
  double rss = 0;
};

// Solves the m×m system a·x = b in place by Gaussian elimination with partial
// pivoting; false when it is singular.
bool solve(std::size_t m, std::array<std::array<double, kMaxTerms>, kMaxTerms>& a,
           std::array<double, kMaxTerms>& b) {
  double scale = 0;
  for (std::size_t i = 0; i < m; ++i) scale = std::max(scale, std::fabs(a[i][i]));
  for (std::size_t c = 0; c < m; ++c) {
    std::size_t pivot = c;
    for (std::size_t r = c + 1; r < m; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
    if (!(std::fabs(a[pivot][c]) > 1e-14 * scale)) return false;
    std::swap(a[c], a[pivot]);
    std::swap(b[c], b[pivot]);
    for (std::size_t r = c + 1; r < m; ++r) {
      const double f = a[r][c] / a[c][c];
      for (std::size_t k = c; k < m; ++k) a[r][k] -= f * a[c][k];
      b[r] -= f * b[c];
    }
  }
  for (std::size_t c = m; c-- > 0;) {
    double v = b[c];
    for (std::size_t k = c + 1; k < m; ++k) v -= a[c][k] * b[k];
    b[c] = v / a[c][c];
  }
  return true;
}

// The broken line of the m normal equations a·β = b of a least-squares fit
// whose weighted sum of y² is yy: β, and the residual yy − β·b.
BrokenLine solved_line(std::size_t m, std::array<std::array<double, kMaxTerms>, kMaxTerms> a,
                       std::array<double, kMaxTerms> b, double yy) {
  BrokenLine line;
  const std::array<double, kMaxTerms> rhs = b;
  if (!solve(m, a, b)) return line;
  line.beta = b;
  double explained = 0;
  for (std::size_t i = 0; i < m; ++i) explained += b[i] * rhs[i];
  line.rss = std::max(0.0, yy - explained);
  line.ok = std::isfinite(line.rss);
  return line;
}

// The points sorted by x with running sums, so that the least-squares broken
// line for any breaks costs a few binary searches, not a pass over the points.
class BrokenLineFit {
 public:
  explicit BrokenLineFit(std::vector<Point> pts) : pts_(std::move(pts)) {
    std::sort(pts_.begin(), pts_.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
    const std::size_t n = pts_.size();
    for (auto* s : {&w_, &wx_, &wxx_, &wy_, &wxy_}) s->assign(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
      const Point& q = pts_[i];
      w_[i + 1] = w_[i] + q.w;
      wx_[i + 1] = wx_[i] + q.w * q.x;
      wxx_[i + 1] = wxx_[i] + q.w * q.x * q.x;
      wy_[i + 1] = wy_[i] + q.w * q.y;
      wxy_[i + 1] = wxy_[i] + q.w * q.x * q.y;
      wyy_ += q.w * q.y * q.y;
    }
  }

  BrokenLine fit(const std::vector<double>& breaks) const {
    const std::size_t m = 2 + breaks.size();
    std::array<std::array<double, kMaxTerms>, kMaxTerms> a{};
    std::array<double, kMaxTerms> b{};
    const Sums all = suffix(0);
    a[0][0] = all.w;
    a[0][1] = a[1][0] = all.wx;
    a[1][1] = all.wxx;
    b[0] = all.wy;
    b[1] = all.wxy;
    for (std::size_t j = 0; j < breaks.size(); ++j) {
      const double bj = breaks[j];
      const Sums s = suffix(first_above(bj));
      a[0][2 + j] = a[2 + j][0] = s.wx - bj * s.w;
      a[1][2 + j] = a[2 + j][1] = s.wxx - bj * s.wx;
      b[2 + j] = s.wxy - bj * s.wy;
      for (std::size_t i = 0; i <= j; ++i) {
        // Over the points beyond the later break of the two.
        const double bi = breaks[i];
        const double hi = std::max(bi, bj);
        const Sums t = suffix(first_above(hi));
        a[2 + i][2 + j] = a[2 + j][2 + i] = t.wxx - (bi + bj) * t.wx + bi * bj * t.w;
      }
    }
    return solved_line(m, a, b, wyy_);
  }

 private:
  struct Sums {
    double w, wx, wxx, wy, wxy;
  };
  std::size_t first_above(double x) const {
    return static_cast<std::size_t>(
        std::upper_bound(pts_.begin(), pts_.end(), x,
                         [](double v, const Point& q) { return v < q.x; }) -
        pts_.begin());
  }
  Sums suffix(std::size_t i) const {
    const std::size_t n = pts_.size();
    return {w_[n] - w_[i], wx_[n] - wx_[i], wxx_[n] - wxx_[i], wy_[n] - wy_[i], wxy_[n] - wxy_[i]};
  }

  std::vector<Point> pts_;
  std::vector<double> w_, wx_, wxx_, wy_, wxy_;
  double wyy_ = 0;
};

// Each firing's x, sorted: how many of its points fall in a range.
struct FiringSpread {
  std::vector<std::vector<double>> x;
  std::size_t firings_in(double lo, double hi) const {
    std::size_t n = 0;
    for (const std::vector<double>& v : x) {
      const auto a = std::lower_bound(v.begin(), v.end(), lo);
      const auto b = std::upper_bound(v.begin(), v.end(), hi);
      n += static_cast<std::size_t>(b - a) >= kPiecePoints;
    }
    return n;
  }
};

struct Candidate {
  bool ok = false;
  std::vector<double> breaks;
  BrokenLine line;
};

class BreakSearch {
 public:
  BreakSearch(const BrokenLineFit& fit, const FiringSpread& spread, double lo, double hi)
      : fit_(fit), spread_(spread), lo_(lo), hi_(hi) {}

  // Whether every piece of these breaks spans the minimum ratio and holds
  // points of two firings.
  bool allowed(const std::vector<double>& breaks) const {
    const double span = std::log(kMinimumSpan);
    double from = lo_;
    for (std::size_t j = 0; j <= breaks.size(); ++j) {
      const double to = j < breaks.size() ? breaks[j] : hi_;
      if (!(to - from >= span) || spread_.firings_in(from, to) < 2) return false;
      from = to;
    }
    return true;
  }

  void consider(const std::vector<double>& breaks, Candidate& best) const {
    if (!allowed(breaks)) return;
    const BrokenLine line = fit_.fit(breaks);
    if (line.ok && (!best.ok || line.rss < best.line.rss)) best = {true, breaks, line};
  }

  // Golden-section refinement of break `j` of `best` inside [a, b].
  void refine(Candidate& best, std::size_t j, double a, double b) const {
    const double g = (std::sqrt(5.0) - 1) / 2;
    std::vector<double> br = best.breaks;
    auto rss = [&](double v) {
      br[j] = v;
      const BrokenLine line = fit_.fit(br);
      return line.ok ? line.rss : INFINITY;
    };
    double c = b - g * (b - a), d = a + g * (b - a);
    double fc = rss(c), fd = rss(d);
    for (int k = 0; k < 48; ++k) {
      if (fc < fd) {
        b = d, d = c, fd = fc, c = b - g * (b - a), fc = rss(c);
      } else {
        a = c, c = d, fc = fd, d = a + g * (b - a), fd = rss(d);
      }
    }
    br = best.breaks;
    br[j] = fc < fd ? c : d;
    consider(br, best);
  }

  Candidate one_break() const {
    Candidate best;
    const double span = std::log(kMinimumSpan);
    const double a = lo_ + span, b = hi_ - span;
    if (!(b > a)) return best;
    constexpr int kGrid = 200;
    const double step = (b - a) / kGrid;
    for (int i = 0; i <= kGrid; ++i) consider({a + step * i}, best);
    if (best.ok) refine(best, 0, best.breaks[0] - step, best.breaks[0] + step);
    return best;
  }

  Candidate two_breaks() const {
    Candidate best;
    const double span = std::log(kMinimumSpan);
    const double a = lo_ + span, b = hi_ - span;
    if (!(b - a > span)) return best;
    constexpr int kGrid = 60;
    const double step = (b - a) / kGrid;
    for (int i = 0; i <= kGrid; ++i)
      for (int k = i; k <= kGrid; ++k) consider({a + step * i, a + step * k}, best);
    for (int round = 0; round < 3 && best.ok; ++round)
      for (std::size_t j = 0; j < 2; ++j)
        refine(best, j, best.breaks[j] - step, best.breaks[j] + step);
    return best;
  }

 private:
  const BrokenLineFit& fit_;
  const FiringSpread& spread_;
  double lo_, hi_;
};

// Whether going from `rss` to `better` removes a real part of the residual.
bool real_gain(double rss, double better, double weight) {
  const double removed = rss - better;
  return removed >= 0.25 * rss && std::sqrt(removed / weight) >= kNoiseFloor;
}

// The broken line of `breaks` over every point of the firings (x and y
// centred on mx, my; each point weighted 1/its firing's points), by one pass.
BrokenLine direct_fit(const std::vector<FiringPoints>& firings, double mx, double my,
                      const std::vector<double>& breaks) {
  const std::size_t m = 2 + breaks.size();
  std::array<std::array<double, kMaxTerms>, kMaxTerms> a{};
  std::array<double, kMaxTerms> b{};
  double syy = 0;
  for (const FiringPoints& f : firings) {
    const std::size_t n = std::min(f.p.size(), f.r.size());
    const double w = 1 / static_cast<double>(n);
    for (std::size_t i = 0; i < n; ++i) {
      const double x = std::log(f.p[i]) - mx, y = std::log(f.r[i]) - my;
      double basis[kMaxTerms] = {1, x, 0, 0};
      for (std::size_t j = 0; j < breaks.size(); ++j) basis[2 + j] = std::max(0.0, x - breaks[j]);
      for (std::size_t r = 0; r < m; ++r) {
        for (std::size_t c = 0; c < m; ++c) a[r][c] += w * basis[r] * basis[c];
        b[r] += w * basis[r] * y;
      }
      syy += w * y * y;
    }
  }
  return solved_line(m, a, b, syy);
}

}  // namespace

PiecewiseLaw fit_piecewise_law(const std::vector<FiringPoints>& firings) {
  PiecewiseLaw out;
  // The weighted means of every point.
  double sw = 0, mx = 0, my = 0;
  std::size_t total = 0;
  for (const FiringPoints& f : firings) {
    const std::size_t n = std::min(f.p.size(), f.r.size());
    for (std::size_t i = 0; i < n; ++i) {
      const double w = 1 / static_cast<double>(n);
      sw += w;
      mx += w * std::log(f.p[i]);
      my += w * std::log(f.r[i]);
    }
    total += n;
  }
  if (total < 3 || !(sw > 0)) return out;
  mx /= sw;
  my /= sw;

  // The breaks are searched on at most kSearchPoints points of each firing,
  // evenly taken from its own (each firing still weighs the same); the law
  // is then fitted on every point.
  std::vector<Point> pts;
  FiringSpread spread;
  for (std::size_t f = 0; f < firings.size(); ++f) {
    const std::size_t n = std::min(firings[f].p.size(), firings[f].r.size());
    const std::size_t step = (n + kSearchPoints - 1) / kSearchPoints;
    const std::size_t kept = step ? (n + step - 1) / step : 0;
    spread.x.emplace_back();
    for (std::size_t i = 0; i < n; i += step) {
      const Point q{std::log(firings[f].p[i]) - mx, std::log(firings[f].r[i]) - my,
                    1 / static_cast<double>(kept)};
      pts.push_back(q);
      spread.x.back().push_back(q.x);
    }
    std::sort(spread.x.back().begin(), spread.x.back().end());
  }
  const BrokenLineFit fit(std::move(pts));
  double lo = INFINITY, hi = -INFINITY;
  for (const FiringPoints& f : firings)
    for (std::size_t i = 0; i < std::min(f.p.size(), f.r.size()); ++i) {
      lo = std::min(lo, std::log(f.p[i]) - mx);
      hi = std::max(hi, std::log(f.p[i]) - mx);
    }

  std::vector<double> breaks;
  const BrokenLine one = fit.fit({});
  if (!one.ok) return out;
  const BreakSearch search(fit, spread, lo, hi);
  const Candidate two = search.one_break();
  if (two.ok && real_gain(one.rss, two.line.rss, sw)) {
    breaks = two.breaks;
    const Candidate three = search.two_breaks();
    if (three.ok && real_gain(two.line.rss, three.line.rss, sw)) breaks = three.breaks;
  }
  const BrokenLine line = direct_fit(firings, mx, my, breaks);
  if (!line.ok) return out;

  // The pieces: slope n_k = n1 + Σ_{j<k} d_j; in piece k,
  // ln r = my + c0 − Σ_{j<k} d_j·b_j + n_k·(ln p − mx).
  const auto& beta = line.beta;
  double slope = beta[1], offset = beta[0];
  for (std::size_t k = 0; k <= breaks.size(); ++k) {
    if (k > 0) {
      slope += beta[1 + k];
      offset -= beta[1 + k] * breaks[k - 1];
    }
    const double from = k == 0 ? lo : breaks[k - 1], to = k < breaks.size() ? breaks[k] : hi;
    LawPiece piece;
    piece.p_min = std::exp(from + mx);
    piece.p_max = std::exp(to + mx);
    piece.n = slope;
    piece.a = std::exp(my + offset - slope * mx);
    for (const FiringPoints& f : firings)
      for (std::size_t i = 0; i < std::min(f.p.size(), f.r.size()); ++i) {
        const double x = std::log(f.p[i]) - mx;
        piece.points += x >= from && x <= to && !(k > 0 && x == from);
      }
    piece.firings = spread.firings_in(from, to);
    out.pieces.push_back(piece);
  }
  out.rms = std::sqrt(line.rss / sw);
  return out;
}

double piecewise_rate(const PiecewiseLaw& law, double p) {
  if (law.pieces.empty() || !(p > 0)) return 0;
  std::size_t k = 0;
  while (k + 1 < law.pieces.size() && p > law.pieces[k].p_max) ++k;
  const LawPiece& piece = law.pieces[k];
  return piece.a * std::pow(p, piece.n);
}
