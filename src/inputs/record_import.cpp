/*
 * Turns the columns read from a load-cell record into a thrust curve on an even grid of w samples
 * a second, and notes in the details what each step found. import_record passes one vector of
 * thrust from step to step: spike repair, gridding, tare, filter. The time column is kept beside
 * it to the end, because the gap report compares the record's own stamps with the burn found on
 * the finished curve. Failures leave as RunError, against the record or against the options line
 * that asked for the tare.
 */
#include "inputs/record_import.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "figures/idle_part.hpp"
#include "figures/lowpass_filter.hpp"
#include "figures/record_grid.hpp"
#include "figures/spikes.hpp"
#include "figures/tare.hpp"
#include "inputs/record_columns.hpp"
#include "run/run_error.hpp"
#include "textio/shortest_number.hpp"

namespace {

// The message in too_few_idle spells out the same 5, so the two must change together.
constexpr std::size_t kMinIdle = 5;

// Only words the conversion for the report. Units are tested in turn, so what gets past lbf is
// taken for volts, where a given fator_n_por_v selects the linear form over the data sheet.
std::string calibration_text(const ImportSettings& r) {
  const std::string& u = r.unidade_empuxo;
  if (u == "N") return "N";
  if (u == "kN") return "kN (x 1000)";
  if (u == "kgf" || u == "kg") return u + " (x g0 = 9.80665 m/s²)";
  if (u == "gf" || u == "g") return u + " (x g0 / 1000, g0 = 9.80665 m/s²)";
  if (u == "lbf") return "lbf (x 4.4482216152605 N/lbf)";
  if (r.fator_n_por_v)
    return u + ", calibração linear: empuxo = " + shortest(*r.fator_n_por_v) + " N/V x (V - " +
           shortest(r.zero_v.value_or(0)) + " V)";
  return u + ", folha de dados da célula: empuxo = V / " + shortest(r.ganho.value_or(1)) + " / (" +
         shortest(r.excitacao_v.value_or(0)) + " V x " +
         shortest(r.sensibilidade_mv_v.value_or(0)) + " mV/V / 1000) x " +
         shortest(r.capacidade_kgf.value_or(0)) + " kgf x g0";
}

// Too few idle samples before ignition (`before`) or after burnout.
[[noreturn]] void too_few_idle(const ImportSettings& r, std::size_t found, bool before) {
  throw RunError(r.options_path,
                 "linha " + std::to_string(r.tara_line) + ": registro_tara = " + r.tara + ": só " +
                     std::to_string(found) + " amostra(s) em repouso " +
                     (before ? "antes da ignição" : "depois da queima") +
                     " no registro (são precisas ao menos 5)" +
                     (before ? "; dê tara_ate_s, o tempo (no relógio do registro) em que termina a "
                               "parte em repouso antes da ignição"
                             : ""));
}

// F must not be empty: minmax_element would return end iterators, which cannot be read.
void range_of(const std::vector<double>& F, double& low, double& high) {
  const auto [a, b] = std::minmax_element(F.begin(), F.end());
  low = *a;
  high = *b;
}

}  // namespace

ImportedRecord import_record(LineSource& source, const ImportSettings& r, std::int32_t w) {
  ImportedRecord out;
  out.present = true;
  ImportDetails& d = out.details;
  RecordColumns cols = read_record_columns(source, r, d);
  range_of(cols.F, d.range_before_min, d.range_before_max);
  const bool has_time = !cols.t.empty();
  const double dt = 1.0 / w;
  // Without a time column sample i is placed at i / w: with w = 1000, sample 250 is at 0.25 s.
  auto own_time = [&](std::size_t i) { return has_time ? cols.t[i] : static_cast<double>(i) * dt; };
  if (has_time) {
    d.first_time = cols.t.front();
    const StepFigures steps = step_figures(cols.t);
    d.step_median = steps.median;
    d.step_min = steps.smallest;
    d.step_max = steps.largest;
    d.largest_gap = steps.largest;
    d.largest_gap_at = steps.largest_at;
  }

  if (r.picos == "mediana")
    for (const ReplacedSpike& s : replace_spikes(cols.F))
      d.spikes.push_back({own_time(s.index), s.was, s.now});

  if (has_time) {
    // A grid far denser than the record is a wrong time unit or w, and would
    // take memory out of proportion to the samples.
    d.last_time = cols.t.back();
    // The 1e-9 keeps a product that rounds to just under a whole number from losing its last
    // point. A record from 0 to 2 s at w = 1000 gives 2001 points.
    const double points = std::floor((d.last_time - d.first_time) * w + 1e-9) + 1;
    // 500 samples allow 1000 x 500 + 1e6 = 1.5 million points; 2e9 caps the allowance for long
    // records.
    const double most = std::min(1000 * static_cast<double>(cols.t.size()) + 1e6, 2e9);
    if (points > most)
      throw RunError(source.path(),
                     "o registro vai de " + shortest(d.first_time) + " s a " +
                         shortest(d.last_time) +
                         " s: a grade de passo 1/w (w = " + std::to_string(w) + " Hz) teria " +
                         shortest(points) + " amostras para " + std::to_string(cols.t.size()) +
                         " lidas (mais que 1000 por amostra lida); veja registro_unidade_tempo "
                         "e o item 6 do caso (w)");
  }
  // Without a time column cols.F is moved from here and must not be read again; cols.t stays whole
  // for the gap search.
  std::vector<double> F = has_time ? grid_samples(cols.t, cols.F, w) : std::move(cols.F);
  if (F.size() < 2)
    throw RunError(source.path(),
                   "o registro dura menos que um passo 1/w (w = " + std::to_string(w) +
                       " Hz, item 6 do caso): são precisas ao menos 2 amostras");
  d.grid_samples = F.size();
  d.calibration = calibration_text(r);

  // The idle part before ignition, on the grid.
  std::size_t idle = 0;
  if (r.tara_ate_s) {
    d.idle_given = true;
    // The limit is on the record's clock and inclusive: from 400 s with w = 4, tara_ate_s = 401
    // takes the points 400, 400.25, 400.5, 400.75 and 401, so idle = 5.
    const double t0 = has_time ? d.first_time : 0;
    while (idle < F.size() && t0 + static_cast<double>(idle) * dt <= *r.tara_ate_s) ++idle;
  } else {
    idle = idle_samples_before_ignition(F);
  }
  out.idle_samples = idle;
  // Time of the last idle sample; with none it falls back to the first sample, as idle - 1 would
  // wrap around.
  d.idle_end_s = (has_time ? d.first_time : 0) + static_cast<double>(idle > 0 ? idle - 1 : 0) * dt;

  if (r.tara != "nenhuma") {
    if (idle < kMinIdle) too_few_idle(r, idle, true);
    out.tare_start = mean_level(std::span<const double>(F).first(idle));
    if (r.tara == "inicio") {
      subtract_level(F, out.tare_start);
    } else {
      // Read backwards, the end of the burn looks like an ignition, so the same search serves both
      // ends.
      std::vector<double> reversed(F.rbegin(), F.rend());
      const std::size_t after = idle_samples_before_ignition(reversed);
      // The two idle parts may not overlap: 600 before and 500 after in 1000 samples are refused.
      if (after < kMinIdle || after + idle > F.size()) too_few_idle(r, after, false);
      d.idle_after = after;
      d.idle_after_s = (has_time ? d.first_time : 0) + static_cast<double>(F.size() - after) * dt;
      out.tare_end = mean_level(std::span<const double>(F).last(after));
      subtract_level_by_impulse(F, idle, after, out.tare_start, out.tare_end);
    }
  }

  if (r.filtro_hz) F = zero_phase_lowpass(F, *r.filtro_hz, w);

  // Steps of the record longer than 5 grid steps inside the burn (the
  // stretch where the thrust is at least 5 % of its peak), interpolated
  // across; in a record sampled more coarsely than the grid, only those
  // longer than twice its median step as well (every step would be one).
  if (has_time) {
    // With w = 1000 and a median step of 1 ms the limit is 5 ms; with a median of 12.5 ms it is 25
    // ms.
    const double gap = std::max(5 * dt, 2 * d.step_median);
    const double peak = *std::max_element(F.begin(), F.end());
    // These starting values leave from > to unless some sample reaches 5 % of a positive peak, so
    // a record without a burn lists no gaps.
    std::size_t from = F.size(), to = 0;
    for (std::size_t k = 0; k < F.size(); ++k)
      if (peak > 0 && F[k] >= 0.05 * peak) {
        from = std::min(from, k);
        to = k;
      }
    if (from <= to) {
      const double burn_from = d.first_time + static_cast<double>(from) * dt;
      const double burn_to = d.first_time + static_cast<double>(to) * dt;
      // The counter comes last in the condition, so it rises for each long step that overlaps the
      // burn, while the list stops at 20 entries.
      for (std::size_t i = 1; i < cols.t.size(); ++i)
        if (cols.t[i] - cols.t[i - 1] > gap && cols.t[i] > burn_from && cols.t[i - 1] < burn_to &&
            d.gaps_in_burn_count++ < 20)
          d.gaps_in_burn.push_back({cols.t[i - 1], cols.t[i]});
    }
  }
  range_of(F, d.range_after_min, d.range_after_max);
  out.thrust = std::move(F);
  return out;
}
