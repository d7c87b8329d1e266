// propulsigraf_gen_record: writes a synthetic load-cell record for the benchmarks.
//
//   propulsigraf_gen_record OUT W DURATION BURN_START BURN_DURATION THRUST NOISE SEED
//
// OUT            output file
// W              sampling frequency (Hz, positive integer)
// DURATION       length of the record (s); the record holds round(DURATION * W) samples
// BURN_START     time of ignition (s)
// BURN_DURATION  ignition to the end of the tail-off (s)
// THRUST         mean thrust over the burn (N)
// NOISE          standard deviation of the load-cell noise (N)
// SEED           seed of the pseudo-random generator (unsigned integer)
//
// One line per sample, "time thrust", time with 6 decimals and thrust with 5,
// ended by CR LF, for example "0.000000 -0.36722".
//
// The curve is that of a small KNSB motor: a fast ignition rise with a slight
// overshoot, a slightly progressive then regressive plateau, and a tail-off
// with a knee at web burn-out; on top of it, combustion roughness (1 % of the
// local thrust) and the white noise of the load cell, which alone makes the
// record before ignition and after burn-out (so some of it is negative).
//
// The output is the same bytes on every platform: the generator is
// splitmix64, the normal deviates are sums of twelve uniforms, the curve uses
// only +, -, *, / (correctly rounded in IEEE 754 double arithmetic, built
// like the rest of the project without contraction into FMA) and the numbers
// are rounded to integers and written by integer arithmetic.
#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1) with 53 random bits.
  double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  // Approximately standard normal: the sum of twelve uniforms, less six.
  double normal() {
    double s = 0;
    for (int i = 0; i < 12; ++i) s += uniform();
    return s - 6.0;
  }

 private:
  std::uint64_t state_;
};

// Fractions of the burn duration.
constexpr double kRise = 0.03;       // ignition rise
constexpr double kTailOff = 0.88;    // start of the tail-off (web burn-out)
constexpr double kOvershoot = 0.10;  // ignition overshoot (relative, at the end of the rise)

// Relative thrust at u = (t - ignition) / burn duration, u in [0, 1].
double shape(double u) {
  if (u <= 0 || u >= 1) return 0;
  // Plateau: rises from 0.90 to a maximum near u = 0.58, then falls a little.
  double plateau = 0.90 + 0.35 * u - 0.30 * u * u;
  // Ignition: smooth rise, then an overshoot that decays as 1/r^2.
  double r = u / kRise;
  double rise = 1.0;
  if (r < 1) rise = r * r * (3 - 2 * r);
  double r2 = r * r;
  double overshoot = 1 + 2 * kOvershoot * r2 / (1 + r2 * r2);
  // Tail-off: a sharp knee at burn-out, then a slow decay of the slivers.
  double tail = 1.0;
  if (u > kTailOff) {
    double s = (u - kTailOff) / (1 - kTailOff);
    tail = (1 - s) * (1 - s) / (1 + 6 * s);
  }
  return plateau * rise * overshoot * tail;
}

bool parse_double(const char* text, double& value) {
  errno = 0;
  char* end = nullptr;
  value = std::strtod(text, &end);
  return end != text && *end == '\0' && errno == 0 && std::isfinite(value);
}

bool parse_u64(const char* text, std::uint64_t& value) {
  errno = 0;
  char* end = nullptr;
  if (*text == '-') return false;
  value = std::strtoull(text, &end, 10);
  return end != text && *end == '\0' && errno == 0;
}

class Writer {
 public:
  explicit Writer(std::FILE* f) : f_(f) { buffer_.reserve(kSize + 64); }
  void line(std::int64_t micros, std::int64_t hundred_thousandths) {
    char* p = scratch_;
    put_fixed(p, micros, 6);
    *p++ = ' ';
    put_fixed(p, hundred_thousandths, 5);
    *p++ = '\r';
    *p++ = '\n';
    buffer_.append(scratch_, static_cast<std::size_t>(p - scratch_));
    if (buffer_.size() >= kSize) flush();
  }
  bool flush() {
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), f_) != buffer_.size())
      ok_ = false;
    buffer_.clear();
    return ok_;
  }

 private:
  static constexpr std::size_t kSize = 1 << 20;

  // Writes value / 10^decimals with exactly `decimals` decimals; no sign for zero.
  static void put_fixed(char*& p, std::int64_t value, int decimals) {
    if (value < 0) *p++ = '-';
    std::uint64_t v =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    char digits[24];
    int n = 0;
    do {
      digits[n++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v != 0 || n <= decimals);
    while (n > decimals) *p++ = digits[--n];
    *p++ = '.';
    while (n > 0) *p++ = digits[--n];
  }

  std::FILE* f_;
  std::string buffer_;
  char scratch_[64];
  bool ok_ = true;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 9) {
    std::fprintf(stderr,
                 "usage: %s OUT W DURATION BURN_START BURN_DURATION THRUST NOISE SEED\n"
                 "  W in Hz (integer), times in s, THRUST (mean over the burn) and NOISE\n"
                 "  (standard deviation) in N\n",
                 argv[0]);
    return 2;
  }
  std::uint64_t w = 0, seed = 0;
  double duration = 0, burn_start = 0, burn = 0, level = 0, noise = 0;
  if (!parse_u64(argv[2], w) || w == 0 || w > 100000000) {
    std::fprintf(stderr, "W must be a positive integer\n");
    return 2;
  }
  if (!parse_double(argv[3], duration) || !parse_double(argv[4], burn_start) ||
      !parse_double(argv[5], burn) || !parse_double(argv[6], level) ||
      !parse_double(argv[7], noise) || !parse_u64(argv[8], seed)) {
    std::fprintf(stderr, "malformed number in the arguments\n");
    return 2;
  }
  if (!(duration > 0) || !(burn > 0) || burn_start < 0 || noise < 0 ||
      duration * static_cast<double>(w) > 2.0e9) {
    std::fprintf(stderr, "need DURATION > 0, BURN_DURATION > 0, BURN_START >= 0, NOISE >= 0\n");
    return 2;
  }

  const double dt = 1.0 / static_cast<double>(w);
  const std::int64_t n = std::llround(duration * static_cast<double>(w));

  // Scale the shape so that its mean over the samples of the burn is `level`.
  double sum = 0;
  std::int64_t in_burn = 0;
  for (std::int64_t k = 0; k < n; ++k) {
    double u = (static_cast<double>(k) * dt - burn_start) / burn;
    if (u > 0 && u < 1) {
      sum += shape(u);
      ++in_burn;
    }
  }
  const double scale = sum > 0 ? level * static_cast<double>(in_burn) / sum : 0;

  std::FILE* f = std::fopen(argv[1], "wb");
  if (f == nullptr) {
    std::fprintf(stderr, "cannot create %s: %s\n", argv[1], std::strerror(errno));
    return 1;
  }
  SplitMix64 rng(seed);
  Writer out(f);
  for (std::int64_t k = 0; k < n; ++k) {
    double u = (static_cast<double>(k) * dt - burn_start) / burn;
    double thrust = scale * shape(u);
    thrust += 0.01 * thrust * rng.normal();  // combustion roughness
    thrust += noise * rng.normal();          // load cell
    // Time in microseconds, exactly k / w rounded to the nearest.
    std::int64_t micros =
        (k * 1000000 + static_cast<std::int64_t>(w / 2)) / static_cast<std::int64_t>(w);
    out.line(micros, std::llround(thrust * 1.0e5));
  }
  bool ok = out.flush();
  if (std::fclose(f) != 0) ok = false;
  if (!ok) {
    std::fprintf(stderr, "error writing %s\n", argv[1]);
    return 1;
  }
  return 0;
}
