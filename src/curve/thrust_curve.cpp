/*
 * Finds the part of a thrust record that is the burn, and summarises it. The automatic search
 * lowers a cut-off by halves, scans the record at each level and stops when the impulse settles;
 * the console and log output hangs on a callback, so the search can also run silently. Points
 * count from 1 to nc.
 */
#include "curve/thrust_curve.hpp"

#include <cmath>

#include "figures/trapezoid.hpp"

void scan_for_burn(const RunState& s, double Fcor, double tqmin, std::int32_t& first,
                   std::int32_t& last) {
  // For thrusts 0, 1, 6, 8, 3 and a cut-off of 5, first becomes 2, the last point below before the
  // rise, and last becomes 4. If the record starts at or above the cut-off, first keeps the value
  // passed in.
  bool inside = false;
  for (std::int32_t k = 1; k <= s.nc; ++k) {
    // A thrust that is not a number counts as at or above the cut-off.
    bool below = s.F[k] < Fcor;
    if (!inside) {
      if (below) {
        first = k;
      } else {
        last = k;
        inside = true;
      }
    } else if (!below) {
      last = k;
    } else {
      // The length runs from the point below the cut-off to the last one above it. A stretch that
      // is too short is dropped and the scan goes on; one still open at the end of the record
      // stands without this test.
      if (s.T[last] - s.T[first] > tqmin) return;
      inside = false;
    }
  }
}

double window_impulse(const RunState& s, std::int32_t first, std::int32_t last) {
  double It = 0;
  for (std::int32_t k = first + 1; k <= last; ++k)
    It = It + interval_impulse(s.dt, s.F[k], s.F[k - 1]);
  return It;
}

void find_curve_automatically(RunState& s, const std::function<void(const DefinitionRow&)>& row) {
  double Fmax_record = 0;
  largest_of(s.F, 1, s.nc, Fmax_record);
  s.in.Fcor = 0.5 * Fmax_record;
  double It = 0;

  // Once the cut-off stops changing (it has halved down to 0) and a scan
  // leaves first and last as it found them, every later scan repeats it: the
  // window and its impulse are then taken as they stand.
  double scanned_Fcor = 0;
  std::int32_t scanned_first = 0, scanned_last = 0;
  for (std::int32_t j = 1; j <= 10000; ++j) {
    double previous = It;
    const bool repeats =
        j > 1 && s.in.Fcor == scanned_Fcor && s.first == scanned_first && s.last == scanned_last;
    if (!repeats) {
      scanned_Fcor = s.in.Fcor;
      scanned_first = s.first;
      scanned_last = s.last;
      scan_for_burn(s, s.in.Fcor, s.general.tqmin, s.first, s.last);
      It = window_impulse(s, s.first, s.last);
    }
    s.in.ti = s.T[s.first];
    s.in.tf = s.T[s.last];
    // On the first pass previous is 0, so a positive It gives a change of 1. An impulse of 0 gives
    // NaN, which fails the tolerance test, and the search goes on.
    double change = std::fabs(It - previous) / It;
    double tq = s.in.tf - s.in.ti;
    // The row is handed over before the exits, so the last one printed describes the window that
    // is kept.
    if (row) row({j, It, change, s.in.Fcor, tq, It / tq});
    if (change <= s.general.tolIt) break;
    if (s.in.Fcor <= s.general.Fcormin) break;
    // Halving comes after both exits, so Fcor ends as the cut-off that gave the final window. From
    // a peak of 200 N the levels are 100, 50, 25 N.
    s.in.Fcor = s.in.Fcor * 0.5;
  }
  s.It = It;
}

void define_curve_automatically(RunState& s, RunLog& log) {
  static const Format kHeading = Format::parse("(T2,A,T5,A,T15,A,T25,A,T35,A,T45,A)");
  static const Format kRow = Format::parse("(I2,20(1P,E10.2))");

  log.message("Começará a definicao automatica da curva de empuxo");
  console_message("Comecara a definicao automatica da curva de empuxo");
  console_record(kHeading, {"j", "It", "Dif(%)", "Fcor", "tq", "Fmed"});
  log.record(kHeading, {"j", "It", "Dif(%)", "Fcor", "tq", "Fmed"});
  find_curve_automatically(s, [&log](const DefinitionRow& r) {
    console_record(kRow, {r.j, r.It, r.change, r.Fcor, r.tq, r.Fmed});
    log.record(kRow, {r.j, r.It, r.change, r.Fcor, r.tq, r.Fmed});
  });
}

void summarize_curve(RunState& s, RunLog& log) {
  static const Format kSummary = Format::parse(
      "('fm  = fluxo de massa médio = M/tq (g/s) = ',1PE15.6,/,"
      "'Fmin = empuxo mínimo (N) = ',1PE15.6,/,"
      "'tmin-ti = tempo corrigido do empuxo mínimo (s) = ',1PE15.7,/,"
      "'tmin    = tempo original do empuxo mínimo (s)  = ',1PE15.7,/,"
      "'Fmax = empuxo máximo (N) = ',1PE15.6,/,"
      "'tmax-ti = tempo corrigido do empuxo máximo (s) = ',1PE15.7,/,"
      "'tmax    = tempo original do empuxo máximo (s)  = ',1PE15.7,/,"
      "'nmax = número máximo de pontos para a curva de empuxo = ',I8,/,"
      "'nc = número de pontos da curva processada = ',I6)");
  // The window and ti must be set already. The calls store the extreme thrust and return its
  // position, which gives the time.
  std::int32_t kmax = largest_of(s.F, s.first, s.last, s.Fmax);
  std::int32_t kmin = smallest_of(s.F, s.first, s.last, s.Fmin);
  double fm = s.in.M / (s.in.tf - s.in.ti) * 1000;
  // The values must follow the order of the nine descriptors in kSummary.
  log.record(kSummary, {fm, s.Fmin, s.T[kmin] - s.in.ti, s.T[kmin], s.Fmax, s.T[kmax] - s.in.ti,
                        s.T[kmax], s.in.nmax, s.nc});
}
