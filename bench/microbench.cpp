// Micro-benchmarks of the hot parts of an evaluation: the nozzle trial and the
// per-point pressure search, the formatted and free-form writers, and the
// free-form reader of the load-cell record.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "inputs/record_import.hpp"
#include "nozzle/pressure_search.hpp"
#include "textio/field_value.hpp"
#include "textio/format.hpp"
#include "textio/free_form_reader.hpp"
#include "textio/line_source.hpp"

namespace {

// benchmark::DoNotOptimize on a non-const lvalue uses a read-write asm operand
// that GCC 12 miscompiles for a double with libbenchmark 1.7.1 (the value read
// afterwards is garbage); the read-only form is enough here, since every input
// comes from a table indexed at run time.
template <class T>
inline void keep(const T& value) {
  benchmark::DoNotOptimize(value);
}

constexpr double kPi = 3.141592653589793;
constexpr double kDg = 0.0078;
constexpr double kDe = 0.020;
constexpr double kPa = 94000.0;

// A propellant of one's own: constants near propellant 0's fits (k 1.1361,
// T0 1720 K, 39.86 g/mol), so that a point takes about as many trials.
const Propellant kConstant{0, true, 1.1361, 1720, 8314.462618 / 39.86, 0.42};

NozzleModel nozzle(std::int32_t mode, const Propellant& propellant = {}) {
  return NozzleModel{propellant, mode, kPa, kPi * 0.25 * kDg * kDg, kDg, kDe};
}

// 1024 values spread over [lo, hi], so that no two consecutive iterations see
// the same input.
std::vector<double> spread(double lo, double hi) {
  std::vector<double> v(1024);
  for (std::size_t i = 0; i < v.size(); ++i) {
    // A fixed permutation of the indices (odd multiplier mod 1024).
    std::size_t j = (i * 389) % v.size();
    v[i] = lo + (hi - lo) * static_cast<double>(j) / static_cast<double>(v.size() - 1);
  }
  return v;
}

// --------------------------------------------------------------- nozzle trial

// One trial evaluation in the given mode at p0 in [p0_lo, p0_hi] (Pa), with
// the fits of propellant 0 or with constant properties.
void evaluate_trials(benchmark::State& state, const Propellant& propellant) {
  const NozzleModel m = nozzle(static_cast<std::int32_t>(state.range(0)), propellant);
  const std::vector<double> p =
      spread(static_cast<double>(state.range(1)), static_cast<double>(state.range(2)));
  TrialState t;
  std::size_t i = 0;
  for (auto _ : state) {
    double p0 = p[i++ & 1023];
    keep(p0);
    bool ok = evaluate_trial(m, p0, t);
    keep(ok);
    keep(t);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_EvaluateTrial(benchmark::State& state) {
  evaluate_trials(state, Propellant{});
}
// Mode 0 (throat), 1 (optimal), 2 (fixed exit) over 2..5 MPa; mode 2 also on
// its own ranges: 1..2.5 MPa, where the optimal exit fits inside De; 3.5..4.3
// MPa, the plateau of the run.sh cases, under-expanded, so each trial runs the
// Newton iteration on the exit Mach number; 6..8 MPa, further under-expanded.
BENCHMARK(BM_EvaluateTrial)
    ->ArgNames({"mode", "p0_lo", "p0_hi"})
    ->Args({0, 2000000, 5000000})
    ->Args({1, 2000000, 5000000})
    ->Args({2, 2000000, 5000000})
    ->Args({2, 1000000, 2500000})
    ->Args({2, 3500000, 4300000})
    ->Args({2, 6000000, 8000000});

void BM_EvaluateTrialConstant(benchmark::State& state) {
  evaluate_trials(state, kConstant);
}
BENCHMARK(BM_EvaluateTrialConstant)
    ->ArgNames({"mode", "p0_lo", "p0_hi"})
    ->Args({0, 2000000, 5000000})
    ->Args({2, 3500000, 4300000});

// ------------------------------------------------------------- point solving

// Solves points of the thrusts F in turn; `cold` starts every point from
// pa + 100, as the first point of a curve is, otherwise each point starts from
// the previous point's pressure, as the later points are.
void solve_points(benchmark::State& state, const std::vector<double>& F, bool cold,
                  const Propellant& propellant = {}) {
  const NozzleModel m = nozzle(2, propellant);
  TrialState t;
  double p0 = kPa + 100;
  std::int32_t steps = 0;
  if (!cold) solve_point(m, 250.0, p0, t, steps);
  std::size_t i = 0;
  std::int64_t steps_total = 0;
  for (auto _ : state) {
    if (cold) p0 = kPa + 100;
    double Fj = F[i++ & 1023];
    keep(Fj);
    bool ok = solve_point(m, Fj, p0, t, steps);
    keep(ok);
    keep(p0);
    steps_total += steps;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["trials/point"] = benchmark::Counter(static_cast<double>(steps_total) /
                                                      static_cast<double>(state.iterations()));
}

// One point of 250 N (+- 0.5 N) from the start pressure.
void BM_SolvePointCold(benchmark::State& state) {
  solve_points(state, spread(249.5, 250.5), true);
}
BENCHMARK(BM_SolvePointCold);

// Consecutive points of a noisy 250 N plateau.
void BM_SolvePointWarm(benchmark::State& state) {
  solve_points(state, spread(247.0, 253.0), false);
}
BENCHMARK(BM_SolvePointWarm);

// The same two with constant properties: the search must not be slower.
void BM_SolvePointColdConstant(benchmark::State& state) {
  solve_points(state, spread(249.5, 250.5), true, kConstant);
}
BENCHMARK(BM_SolvePointColdConstant);

void BM_SolvePointWarmConstant(benchmark::State& state) {
  solve_points(state, spread(247.0, 253.0), false, kConstant);
}
BENCHMARK(BM_SolvePointWarmConstant);

// ------------------------------------------------------------------ writers

// Values of the magnitudes the reports hold (1e-3 .. 5e4), all different.
std::vector<double> report_values() {
  std::vector<double> v(1024);
  double x = 1.2345678901234e-3;
  for (std::size_t i = 0; i < v.size(); ++i) {
    v[i] = (i % 7 == 3 ? -x : x);
    x *= 1.0173;
  }
  return v;
}

// One 1PE15.6 field per iteration.
void BM_FormatE15_6(benchmark::State& state) {
  const Format f = Format::parse("(1PE15.6)");
  const std::vector<double> v = report_values();
  std::string out;
  out.reserve(256);
  std::size_t i = 0;
  for (auto _ : state) {
    out.clear();
    f.write(out, {v[i++ & 1023]});
    keep(out.data());
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * 17);
}
BENCHMARK(BM_FormatE15_6);

// One whole 192-column row of report B: F12.7 time and twelve 1PE15.6 fields.
void BM_FormatReportBRow(benchmark::State& state) {
  const Format f = Format::parse("(F12.7,50(1P,E15.6))");
  const std::vector<double> v = report_values();
  std::string out;
  out.reserve(512);
  std::size_t i = 0;
  for (auto _ : state) {
    out.clear();
    std::array<FieldValue, 13> row = {FieldValue(static_cast<double>(i & 1023) * 2.5e-5),
                                      v[(i + 1) & 1023],
                                      v[(i + 2) & 1023],
                                      v[(i + 3) & 1023],
                                      v[(i + 4) & 1023],
                                      v[(i + 5) & 1023],
                                      v[(i + 6) & 1023],
                                      v[(i + 7) & 1023],
                                      v[(i + 8) & 1023],
                                      v[(i + 9) & 1023],
                                      v[(i + 10) & 1023],
                                      v[(i + 11) & 1023],
                                      v[(i + 12) & 1023]};
    ++i;
    f.write(out, row);
    keep(out.data());
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * 194);
}
BENCHMARK(BM_FormatReportBRow);

// One free-form real (24 columns), as in the lines of the run log.
void BM_WriteFreeReal(benchmark::State& state) {
  const std::vector<double> v = report_values();
  std::string out;
  out.reserve(256);
  std::size_t i = 0;
  for (auto _ : state) {
    out.clear();
    write_free(out, {v[i++ & 1023]});
    keep(out.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteFreeReal);

// One free-form line of two integers ("j, steps" of the pressure search).
void BM_WriteFreeIntPair(benchmark::State& state) {
  std::string out;
  out.reserve(256);
  std::int64_t j = 1;
  for (auto _ : state) {
    out.clear();
    write_free(out, {j, std::int64_t{7}});
    ++j;
    keep(out.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteFreeIntPair);

// One line of the record listing in the run log.
void BM_FormatListingLine(benchmark::State& state) {
  const Format f = Format::parse("(I5,3X,F12.7,1PE15.7)");
  const std::vector<double> v = report_values();
  std::string out;
  out.reserve(256);
  std::int64_t k = 1;
  for (auto _ : state) {
    out.clear();
    f.write(out, {k, static_cast<double>(k - 1) * 2.5e-5, v[k & 1023]});
    ++k;
    keep(out.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatListingLine);

// ------------------------------------------------------------------- reader

// An in-memory record of `lines` lines "time thrust" with CR LF ends.
std::string make_record(std::size_t lines) {
  std::string text;
  text.reserve(lines * 22);
  char buf[64];
  for (std::size_t k = 0; k < lines; ++k) {
    // Thrust varies over the lines, in hundred-thousandths of a newton.
    long long q = static_cast<long long>((k * 7919) % 30000000) - 50000;
    long long aq = q < 0 ? -q : q;
    int n = std::snprintf(buf, sizeof buf, "%llu.%06llu %s%lld.%05lld\r\n",
                          static_cast<unsigned long long>(k / 40000),
                          static_cast<unsigned long long>((k % 40000) * 25), q < 0 ? "-" : "",
                          aq / 100000, aq % 100000);
    text.append(buf, static_cast<std::size_t>(n));
  }
  return text;
}

constexpr std::size_t kRecordLines = 100000;

// Two reals per line over a whole record, as the record is read.
void BM_ReadRecordLines(benchmark::State& state) {
  const std::string record = make_record(kRecordLines);
  double t = 0, F = 0;
  const ReadTarget targets[] = {ReadTarget::real(t, "tempo"), ReadTarget::real(F, "empuxo")};
  for (auto _ : state) {
    state.PauseTiming();
    std::string copy = record;
    state.ResumeTiming();
    LineSource source("registro.txt", std::move(copy));
    FreeFormReader reader(source);
    double sum = 0;
    for (std::size_t k = 0; k < kRecordLines; ++k) {
      reader.read(targets);
      sum += F;
    }
    keep(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kRecordLines));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(record.size()));
}
BENCHMARK(BM_ReadRecordLines)->Unit(benchmark::kMillisecond);

// Skipping the lines of a whole record, as they are counted before the read.
void BM_SkipRecordLines(benchmark::State& state) {
  const std::string record = make_record(kRecordLines);
  for (auto _ : state) {
    state.PauseTiming();
    std::string copy = record;
    state.ResumeTiming();
    LineSource source("registro.txt", std::move(copy));
    FreeFormReader reader(source);
    std::size_t n = 0;
    while (reader.skip_line()) ++n;
    keep(n);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kRecordLines));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(record.size()));
}
BENCHMARK(BM_SkipRecordLines)->Unit(benchmark::kMillisecond);

// The real parser alone on the tokens of a record line.
void BM_ParseReal(benchmark::State& state) {
  static const char* const kTokens[] = {"0.000025",     "123.45678", "-0.36722", "249.99001",
                                        "6.000000D-02", "1.5e3",     "0.5",      "93000.0"};
  std::size_t i = 0;
  for (auto _ : state) {
    double v = 0;
    bool ok = parse_real(kTokens[i++ & 7], v);
    keep(ok);
    keep(v);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseReal);

// ------------------------------------------------------------ record import
// An hour at 1 kHz (3.6 million lines): the plain record read as the core
// reads it (a pass counting the lines, then the read), against the same
// samples as a logger writes them (ms stamps since power-on, grams, commas)
// imported and put on the grid.

constexpr std::size_t kHourAt1kHz = 3600000;

std::string make_logger_record(std::size_t lines) {
  std::string text = "millis,grams\r\n";
  text.reserve(lines * 20);
  char buf[64];
  for (std::size_t k = 0; k < lines; ++k) {
    long long q = static_cast<long long>((k * 7919) % 3000000) - 5000;  // centigrams
    long long aq = q < 0 ? -q : q;
    int n = std::snprintf(buf, sizeof buf, "%llu,%s%lld.%02lld\r\n",
                          static_cast<unsigned long long>(401002 + k), q < 0 ? "-" : "", aq / 100,
                          aq % 100);
    text.append(buf, static_cast<std::size_t>(n));
  }
  return text;
}

void BM_PlainRecordReader(benchmark::State& state) {
  const auto lines = static_cast<std::size_t>(state.range(0));
  const std::string record = make_record(lines);
  double t = 0, F = 0;
  const ReadTarget targets[] = {ReadTarget::real(t, "tempo"), ReadTarget::real(F, "empuxo")};
  for (auto _ : state) {
    state.PauseTiming();
    std::string first = record, second = record;
    state.ResumeTiming();
    LineSource count_source("registro.txt", std::move(first));
    FreeFormReader counter(count_source);
    std::size_t n = 0;
    while (counter.skip_line()) ++n;
    std::vector<double> thrust(n + 1);
    LineSource source("registro.txt", std::move(second));
    FreeFormReader reader(source);
    for (std::size_t k = 1; k <= n; ++k) {
      reader.read(targets);
      thrust[k] = F;
    }
    keep(thrust.back());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines));
}
BENCHMARK(BM_PlainRecordReader)->Arg(kHourAt1kHz)->Unit(benchmark::kMillisecond);

void BM_ImportRecordReader(benchmark::State& state) {
  const auto lines = static_cast<std::size_t>(state.range(0));
  const std::string record = make_logger_record(lines);
  ImportSettings r;
  r.on = true;
  const std::string ms = "ms";
  r.unidade_tempo = ms;
  r.unidade_empuxo = ms.substr(1, 0) + "g";
  for (auto _ : state) {
    state.PauseTiming();
    std::string copy = record;
    state.ResumeTiming();
    LineSource source("registro.txt", std::move(copy));
    keep(import_record(source, r, 1000).thrust.back());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines));
}
BENCHMARK(BM_ImportRecordReader)->Arg(kHourAt1kHz)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
