/*
 * Sorts firings into groups by name, fits burn laws to the groups that can carry them and predicts
 * their firings with the piecewise law. The order of steps matters: fitting fills g.pieces, the
 * parallel predictions read it, and the warnings read both. Jobs hold indices into groups, so
 * neither the groups nor their firings may be reordered once the job list is built.
 */
#include "campaign/propellant_groups.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "evaluation/parallel_jobs.hpp"
#include "textio/shortest_number.hpp"

namespace {

std::string shown(double v) {
  return significant_text(v, 4);
}

// The firing's own motor, flowing as its burn-rate analysis scaled the flow.
FiringMotor motor_of(const Firing& f) {
  FiringMotor m;
  // The caller must have checked that the grain exists and that model_mass_g is above 0, as the
  // job list in propellant_groups does: the first is dereferenced here, the second is a divisor.
  m.grain = *f.grain;
  m.pa = f.in.pa;
  m.gauge = f.gauge;
  m.volume_per_kg = grain_volume(m.grain, 0) / (f.model_mass_g / 1000);
  const NozzleModel nozzle = firing_nozzle(f);
  // nozzle is captured by value because the function outlives this call inside m. A failed trial
  // gives a default NozzlePoint.
  m.nozzle = [nozzle](double p0) {
    TrialState t;
    if (!evaluate_trial(nozzle, p0, t)) return NozzlePoint{};
    return NozzlePoint{true, t.mdot, t.Fk};
  };
  return m;
}

// RMS of predicted minus reconstructed pressure over the burn: the points of
// the processed curve whose pressure above ambient is at least 5 % of the
// highest (so that a point at rest before ignition, at pa, is not one of
// them) within the predicted burn, each curve on the time from its own start.
std::optional<double> pressure_rms(const PredictedFiring& pred, const Firing& f) {
  if (!pred.done || pred.t.empty() || f.p.empty()) return std::nullopt;
  const double ambient = f.gauge ? 0 : f.in.pa / 1e6;
  // With pa at 0.1 MPa and a highest absolute pressure of 5.1 MPa, the level is 0.1 + 0.05 * 5 =
  // 0.35 MPa.
  const double level = ambient + 0.05 * (*std::max_element(f.p.begin(), f.p.end()) - ambient);
  double squares = 0;
  std::size_t n = 0, k = 0;
  for (std::size_t i = 0; i < f.t.size() && f.t[i] <= pred.t.back(); ++i) {
    if (!(f.p[i] >= level)) continue;
    while (k + 1 < pred.t.size() && pred.t[k + 1] < f.t[i]) ++k;
    double p = pred.p[k];
    // Between 2 MPa at 0.1 s and 3 MPa at 0.2 s, a point at 0.15 s is compared with 2.5 MPa. At
    // the last predicted point, or where two share one time, p stays at pred.p[k], which avoids a
    // division by 0.
    if (k + 1 < pred.t.size() && pred.t[k + 1] > pred.t[k])
      p += (pred.p[k + 1] - pred.p[k]) * (f.t[i] - pred.t[k]) / (pred.t[k + 1] - pred.t[k]);
    squares += (p - f.p[i]) * (p - f.p[i]);
    ++n;
  }
  if (n == 0) return std::nullopt;
  return std::sqrt(squares / static_cast<double>(n));
}

void fit_group(PropellantGroup& g) {
  std::vector<FiringPoints> points;
  std::vector<double> pn, rn, pc, rc;
  for (const FiringResult& r : g.firings) {
    points.push_back(r.firing.points);
    pn.push_back(r.firing.p_nakka);
    rn.push_back(r.firing.r_nakka);
    pc.push_back(r.firing.p_c);
    rc.push_back(r.firing.r_c);
  }
  g.nakka = law_through_points(pn, rn);
  g.central = law_through_points(pc, rc);
  // Firings at one central pressure: their points differ only within each
  // burn, whose own slope is no law across firings.
  const auto [lo, hi] = std::minmax_element(pc.begin(), pc.end());
  // The group must not be empty, since both iterators are dereferenced. The negated test makes a
  // comparison with NaN count as one pressure.
  g.one_pressure = !(*hi >= kOnePressureRatio * *lo);
  g.pooled = pooled_law(points);
  if (g.one_pressure) {
    // Only the flag is cleared: the Nakka and central laws are kept, while errors and pieces stay
    // as constructed.
    g.pooled.defined = false;
    return;
  }
  g.errors = jackknife_errors(points);
  g.pieces = fit_piecewise_law(points);
}

void add_warnings(PropellantGroup& g) {
  for (std::size_t i = 0; i < g.pieces.pieces.size(); ++i) {
    const LawPiece& piece = g.pieces.pieces[i];
    const std::string which = "peça " + std::to_string(i + 1);
    if (!(piece.n > 0 && piece.n < 1))
      g.warnings.push_back(which + ": o expoente n = " + shown(piece.n) +
                           " está fora de (0, 1): com ele a pressão não tem equilíbrio estável "
                           "e os ensaios não foram previstos");
    if (piece.points < 20)
      g.warnings.push_back(which + " apoiada em só " + std::to_string(piece.points) +
                           " pontos (menos de 20)");
  }
  for (const FiringResult& r : g.firings) {
    if (!r.firing.grain)
      g.warnings.push_back(r.firing.folder +
                           ": sem a geometria do grão nas opções (grao_*), o ensaio não foi "
                           "previsto");
    if (!r.predicted.done || !r.firing.tq5 || !(*r.firing.tq5 > 0)) continue;
    // The deviation is relative to the measured time: 2.2 s predicted against 2 s gives 0.1, a
    // warning of 10 %. A shorter prediction gives a negative figure.
    const double off = (r.predicted.tq5 - *r.firing.tq5) / *r.firing.tq5;
    if (std::fabs(off) > 0.05)
      g.warnings.push_back(
          r.firing.folder + ": o tempo de queima previsto (tq5 = " + shown(r.predicted.tq5) +
          " s) difere " + shown(off * 100) + " % do medido (" + shown(*r.firing.tq5) +
          " s), mais de 5 %: a lei não descreve este ensaio");
  }
}

}  // namespace

NozzleModel firing_nozzle(const Firing& f) {
  constexpr double kPi = 3.141592653589793;
  return {f.propellant, f.in.mode, f.in.pa, kPi * 0.25 * f.in.Dg * f.in.Dg, f.in.Dg, f.in.De};
}

std::vector<PropellantGroup> propellant_groups(std::vector<Firing> firings, std::size_t threads) {
  std::vector<PropellantGroup> groups;
  std::map<std::string, std::size_t> index;
  for (Firing& f : firings) {
    const std::string name = f.group.empty() ? kNoName : f.group;
    // groups.size() is the index a new name is about to get; for a name already seen, emplace
    // changes nothing and at leads to its group.
    auto [at, added] = index.emplace(name, groups.size());
    if (added) {
      groups.emplace_back();
      groups.back().name = name;
    }
    PropellantGroup& g = groups[at->second];
    if (!f.law) {
      g.without_law.push_back(f.folder);
      continue;
    }
    // Comparing with the previous firing is enough: in any mix some neighbouring pair differs, and
    // the flag is not cleared again.
    if (!g.firings.empty() && g.gauge != f.gauge) g.mixed_reference = true;
    g.gauge = f.gauge;
    g.firings.push_back({std::move(f), {}, std::nullopt});
  }

  std::vector<std::pair<std::size_t, std::size_t>> jobs;
  for (std::size_t k = 0; k < groups.size(); ++k) {
    if (!groups[k].fitted()) continue;
    fit_group(groups[k]);
    for (std::size_t i = 0; i < groups[k].firings.size(); ++i)
      if (groups[k].firings[i].firing.grain && groups[k].firings[i].firing.model_mass_g > 0)
        jobs.emplace_back(k, i);
  }
  // Each job writes just its own FiringResult and only reads the group's pieces, so no two jobs
  // write the same data.
  run_parallel(jobs.size(), threads, [&](std::size_t job, std::size_t) {
    PropellantGroup& g = groups[jobs[job].first];
    FiringResult& r = g.firings[jobs[job].second];
    r.predicted = predict_firing(motor_of(r.firing), g.pieces);
    r.p_rms = pressure_rms(r.predicted, r.firing);
  });
  for (PropellantGroup& g : groups)
    if (g.fitted()) add_warnings(g);
  return groups;
}
