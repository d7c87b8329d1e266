#include "nozzle/pressure_search.hpp"

#include <cmath>
#include <cstdio>

#include "figures/propellant_choice.hpp"
#include "output/search_progress.hpp"
#include "physics/nozzle_relations.hpp"
#include "physics/property_fits.hpp"
#include "run/run_error.hpp"
#include "textio/format.hpp"

namespace {

constexpr double kPi = 3.141592653589793;

// Where k, T0 and R of a trial come from, chosen once for a whole search (the
// search asks at every trial pressure): the fits of the propellant's index at
// p0, or the same constants at every p0.
struct FittedGas {
  std::int32_t index;
  void operator()(double p0, TrialState& t) const {
    FitPowers x(p0);
    t.k = FK(index, x);
    t.T0 = FT0(index, x);
    t.R = FR(index, x);
  }
};

struct ConstantGas {
  double k, T0, R;
  void operator()(double, TrialState& t) const {
    t.k = k;
    t.T0 = T0;
    t.R = R;
  }
};

// Runs `search` with the gas of the propellant.
template <class Search>
decltype(auto) with_gas(const Propellant& p, Search&& search) {
  if (p.constant) return search(ConstantGas{p.k, p.T0, p.R});
  return search(FittedGas{p.index});
}

// Gas state at p0: k, T0, R, and the Mach number of full expansion to pa.
template <class Gas>
void gas_state(const NozzleModel& m, const Gas& gas, double p0, TrialState& t) {
  gas(p0, t);
  t.Ma = M_CRI(p0, m.pa, t.k);
}

double critical_pressure(double p0, double k) {
  return p0 * std::pow((k - 1) * 0.5 + 1, k / (1 - k));
}

double newton_exit_mach(double k, double eps, double Me) {
  for (int n = 1; n <= 10000; ++n) {
    double u = (2 / (k + 1)) * (0.5 * (k - 1) * (Me * Me) + 1);
    double g = std::pow(u, 0.5 * (k + 1) / (k - 1));
    double f = (1 / Me) * g - eps;
    double fp = -(1 / (Me * Me)) * g + (0.5 * g * (k + 1)) / (0.5 * (k - 1) * (Me * Me) + 1);
    double d = f / fp;
    Me = Me - d;
    if (std::fabs(d) < kSearchTolerance) break;
  }
  return Me;
}

}  // namespace

double exit_mach(double k, double Ma, double Dg, double De, double Dopt) {
  double ratio = De / Dg;
  double eps = ratio * ratio;
  double opt = Dopt / Dg;
  double Me = newton_exit_mach(k, eps, (Ma * eps) / (opt * opt));
  // The exit of a choked diverging nozzle is supersonic: a subsonic root is the
  // wrong branch of the area-Mach relation, reached from a subsonic start value.
  if (!(Me >= 1)) Me = newton_exit_mach(k, eps, Ma);
  return Me;
}

namespace {

template <class Gas>
bool trial(const NozzleModel& m, const Gas& gas, double p0, TrialState& t) {
  gas_state(m, gas, p0, t);
  const double k = t.k, Ma = t.Ma;
  if (std::isnan(Ma)) return false;
  if (Ma <= 1) {
    t.mdot = FM_M(Ma, m.Ag, p0, k, t.R, t.T0);
    t.V = VE_M(Ma, k, t.R, t.T0);
    t.pe = m.pa;
    t.pk = p0;
    t.Fk = t.mdot * t.V;
    return true;
  }
  t.mdot = FM_M(1, m.Ag, p0, k, t.R, t.T0);
  if (m.mode == 0) {
    t.V = VE_M(1, k, t.R, t.T0);
    t.pe = critical_pressure(p0, k);
  } else if (m.mode == 1) {
    t.V = VE_M(Ma, k, t.R, t.T0);
    t.pe = m.pa;
  } else if (m.mode == 2) {
    double eps_opt = optimal_area_ratio(k, Ma);
    double Dopt = std::sqrt(eps_opt * (m.Dg * m.Dg));
    if (Dopt <= m.De) {
      t.V = VE_M(Ma, k, t.R, t.T0);
      t.pe = m.pa;
    } else if (Dopt > m.De) {
      double Me = exit_mach(k, Ma, m.Dg, m.De, Dopt);
      t.V = VE_M(Me, k, t.R, t.T0);
      t.pe = p0 * std::pow((k - 1) * 0.5 * (Me * Me) + 1, k / (1 - k));
    }
  }
  t.pk = p0;
  t.Fk = t.mdot * t.V + (t.pe - m.pa) * m.Ag;
  return true;
}

template <class Gas>
double start(const NozzleModel& m, const Gas& gas, double p0, TrialState& t) {
  gas_state(m, gas, p0, t);
  const double k = t.k, Ma = t.Ma;
  if (Ma <= 1) {
    t.mdot = FM_M(Ma, m.Ag, p0, k, t.R, t.T0);
    t.V = VE_M(Ma, k, t.R, t.T0);
    t.pe = m.pa;
    return t.mdot * t.V;
  }
  if (Ma > 1) {
    t.mdot = FM_M(1, m.Ag, p0, k, t.R, t.T0);
    t.V = VE_M(1, k, t.R, t.T0);
    t.pe = critical_pressure(p0, k);
  }
  return t.mdot * t.V + (t.pe - m.pa) * m.Ag;
}

template <class Gas>
bool solve(const NozzleModel& m, const Gas& gas, double Fj, double& p0, TrialState& t,
           std::int32_t& steps) {
  // Every point starts with a step of 1 Pa from its start pressure, and the
  // secant pair is rebuilt from the starting evaluation.
  double h = 1.0;
  double Fprev = start(m, gas, p0, t);
  double pprev = p0;
  t.pk = p0;
  for (std::int32_t step = 1; step <= 1000; ++step) {
    p0 = t.pk + h;
    trial(m, gas, p0, t);
    // A secant step towards the pressure of thrust Fj, damped to three tenths:
    // the undamped secant overshoots where the thrust bends at the choking
    // point. The order of the operations is part of the result.
    h = ((pprev - t.pk) / (Fprev - t.Fk)) * (Fj - t.Fk) * 0.3;
    if (std::fabs(h / p0) < kSearchTolerance) {
      steps = step;
      return true;
    }
    pprev = t.pk;
    Fprev = t.Fk;
  }

  // The secant did not converge (a thrust in the drop where the throat chokes,
  // or a step below the ambient pressure): bisect on the same model.
  // The bracket starts 100 Pa above the ambient pressure (where the search of
  // the first point starts too) and doubles its distance from pa until the
  // thrust there reaches Fj: 64 doublings reach about 2e21 Pa above pa, far
  // beyond any thrust a test stand records. The 200 halvings then bound the
  // work; the tolerance ends it far sooner.
  std::int32_t step = 1000;
  double lo = m.pa, hi = m.pa + 100;
  bool bracketed = false;
  for (int n = 0; n < 64 && !bracketed; ++n) {
    ++step;
    p0 = hi;
    if (trial(m, gas, p0, t) && t.Fk >= Fj) {
      bracketed = true;
    } else {
      lo = hi;
      hi = m.pa + 2 * (hi - m.pa);
    }
  }
  if (!bracketed) return false;
  for (int n = 0; n < 200; ++n) {
    p0 = 0.5 * (lo + hi);
    ++step;
    if (trial(m, gas, p0, t) && t.Fk >= Fj) {
      hi = p0;
    } else {
      lo = p0;
    }
    if (hi - lo < kSearchTolerance * hi) {
      steps = step;
      return true;
    }
  }
  return false;
}

}  // namespace

bool evaluate_trial(const NozzleModel& m, double p0, TrialState& t) {
  return with_gas(m.propellant, [&](const auto& gas) { return trial(m, gas, p0, t); });
}

double evaluate_start(const NozzleModel& m, double p0, TrialState& t) {
  return with_gas(m.propellant, [&](const auto& gas) { return start(m, gas, p0, t); });
}

bool solve_point(const NozzleModel& m, double Fj, double& p0, TrialState& t, std::int32_t& steps) {
  return with_gas(m.propellant, [&](const auto& gas) { return solve(m, gas, Fj, p0, t, steps); });
}

NozzleModel nozzle_model(const RunState& s) {
  const CaseData& in = s.in;
  return NozzleModel{propellant_of(in, s.options), in.mode, in.pa, s.Ag, in.Dg, in.De};
}

namespace {

// The search over the processed curve, point after point: each point starts
// from the pressure accepted for the point before. `point(j, steps, t)` is
// called once a point is solved (after its flow values are stored) and
// `failed(j)` when one cannot be, which ends the search.
template <class Solved, class Failed>
void solve_curve(RunState& s, Solved&& point, Failed&& failed) {
  const CaseData& in = s.in;
  s.Ag = kPi * 0.25 * in.Dg * in.Dg;
  const NozzleModel model = nozzle_model(s);
  // The first point starts just above the ambient pressure, so that its Mach
  // number of full expansion is real; every later point starts from the
  // pressure accepted for the point before.
  double p0 = in.pa + 100;
  if (s.last < s.first) return;
  with_gas(model.propellant, [&](const auto& gas) {
    TrialState t;
    for (std::int32_t j = s.first; j <= s.last; ++j) {
      std::int32_t steps = 0;
      if (!solve(model, gas, s.F[j], p0, t, steps)) {
        failed(j);
        return;
      }
      const double FPj = (t.pe - in.pa) * s.Ag;
      s.P0[j] = p0;
      s.FLUXO_MASSA[j] = t.mdot;
      s.VELOCIDADE_EJECAO[j] = t.V + FPj / t.mdot;
      s.FP[j] = FPj;
      s.FQML[j] = t.mdot * t.V;
      point(j, steps);
    }
  });
}

}  // namespace

bool reconstruct_pressures_quietly(RunState& s) {
  bool solved = true;
  solve_curve(
      s, [](std::int32_t, std::int32_t) {}, [&solved](std::int32_t) { solved = false; });
  return solved;
}

void reconstruct_pressures(RunState& s, RunLog& log, const SolvedPoints& solved,
                           const std::function<void()>& failing) {
  if (s.last < s.first) {
    reconstruct_pressures_quietly(s);  // sets Ag; there is no point to solve
    return;
  }
  constexpr std::int32_t kBatch = 4096;
  std::int32_t unreported = s.first;
  // On a terminal, a long search shows its progress on standard error; the
  // line is gone again before any message (and when an error leaves the loop).
  SearchProgress progress(std::int64_t{s.last} - s.first + 1);
  solve_curve(
      s,
      [&](std::int32_t j, std::int32_t steps) {
        log.free_line({j, steps});
        if (solved && (j - unreported + 1 == kBatch || j == s.last)) {
          solved(unreported, j);
          unreported = j + 1;
        }
        progress.done(std::int64_t{j} - s.first + 1);
      },
      [&](std::int32_t) {
        // The program's own message, unaccented, as users know it.
        static const Format kError = Format::parse("(/,A,/,A)");
        progress.finish();
        if (failing) failing();
        log.sync();
        console_record(kError,
                       {"ERRO 01- Metodo de calculo da pressao de estagnacao nao convergiu!!",
                        "Entre em contato com o suporte"});
        console_message("");
        std::fflush(stdout);
        for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
        }
        throw SearchFailure();
      });
  progress.finish();
}
