#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "campaign/comparison.hpp"
#include "figures/pooled_burn_law.hpp"
#include "physics/grain_geometry.hpp"
#include "physics/propellant.hpp"
#include "run/ric_motor.hpp"
#include "run/run_state.hpp"

// What the campaign reads of a case's burn rate, from the files the case
// wrote (resultados/<Caso>_queima.csv and _queima.txt), its case file and its
// options file read again quietly (parse only), to fit the propellant across
// the campaign's firings. Nothing is recomputed from the record.

/// One firing: a case whose burn rate ran in this campaign. Its grain, its
/// propellant and its name as the case's run took them: the grao_* keys or
/// the motor file of ric_arquivo (read again), propelente_nome or the motor
/// file's propellant name, propelente_* or (propelente_ric) the motor file's
/// k, t and m.
struct Firing {
  std::string folder;     // UTF-8, as given
  std::string caso;       // Windows-1252
  std::string group;      // UTF-8: the propellant's name, "" when the case gives none
  CaseData in;            // the case file
  Propellant propellant;  // what the case's nozzle model expanded
  Options options;        // as parsed
  bool gauge = false;     // queima_pressao = manometrica
  bool law = false;       // the case's burn rate found a law (its report has a)
  double a = 0, n = 0, r2 = 0, p_c = 0, r_c = 0;  // the firing's own law (MPa, mm/s)
  double p_nakka = 0, r_nakka = 0;
  double model_mass_g = 0;  // massa_modelo: the unscaled flow's mass
  std::optional<Grain> grain;
  std::vector<RicSegment> grains;  // the same grain as a motor file lists it, forward first
  FiringPoints points;             // the fit rows (no_ajuste = 1)
  std::vector<double> t, p;        // every row: time from the first row (s), pressure (MPa)
  std::optional<double> It, tq5;   // measured: report A's It; tq5 as the certification takes it
};

/// The case's firing when its burn rate ran in this campaign (fresh
/// _queima.csv and _queima.txt, written at `started` or later); nullopt
/// otherwise. `figures` are the case's figures as the comparison read them
/// (It, tq5 when the case wrote its certification report). Throws RunError
/// naming the file when a burn-rate file holds text or a number that is not
/// finite where a number goes, or ends early (a last line without its line
/// end, fewer fit rows than the report's pontos).
std::optional<Firing> read_firing(const std::string& folder,
                                  std::chrono::system_clock::time_point started,
                                  const CaseFigures& figures);

/// Time between the 5 %-of-peak crossings of report B's thrust (its first
/// two columns), as the certification figures take tq5 on the processed curve.
double report_b_burn_time(const std::string& path);
