#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "run/import_settings.hpp"

/// The settings of the optional options file "./entrada/propulsigraf_3p0_opcoes.txt",
/// read once before anything is written. Without the file every member keeps
/// its default, and the run writes exactly the files it writes without options.
/// Each feature reads its own keys here; the table of keys, kinds, ranges and
/// defaults is in the inputs/*_options.cpp groups (and in the README).
struct Options {
  bool present = false;  // the file exists (even with only comments in it)

  // Certification figures and the motor files for flight simulators.
  bool certificacao = false, eng = false, rse = false, csv = false;
  std::optional<std::string> motor_nome;        // default: the certification designation
  std::optional<std::string> motor_fabricante;  // default: from Caso
  std::optional<double> motor_diametro_mm, motor_comprimento_mm, motor_massa_total_kg;
  std::string motor_atrasos = "P";
  std::string motor_tipo = "single-use";
  std::int32_t eng_pontos_max = 100;  // 0: every point

  // Measured chamber pressure.
  std::optional<std::string> pressao_arquivo;  // a file in ./entrada/
  std::string pressao_unidade = "bar";
  std::string pressao_referencia = "absoluta";
  std::optional<double> pressao_atraso_s;  // absent: found by the program

  // The one-page summary chart.
  bool grafico_resumo = false;

  // The record import: how the load-cell record is read when any registro_*
  // key is given (see inputs/record_import_options.cpp).
  ImportSettings registro;

  // The propellant's burn rate from the grain's geometry (grao_*, queima_*).
  // The five geometry keys come together (checked when the file is read).
  std::optional<std::int32_t> grao_segmentos, grao_faces_inibidas;
  std::optional<double> grao_diametro_externo_mm, grao_diametro_interno_mm, grao_comprimento_mm;
  std::optional<double> grao_densidade_kg_m3;  // default: M / the grain's volume
  double queima_faixa_pressao = 0.3;           // of the largest pressure of the processed curve
  std::optional<double> queima_pressao_min_mpa;
  double queima_corte_alma = 0.05;  // s/web kept inside [corte, 1 - corte]
  std::string queima_pressao = "absoluta";
  /// The burn-rate outputs are on: a grain from the grao_* keys or from ric_arquivo.
  bool burn_rate() const { return grao_segmentos.has_value() || ric_arquivo.has_value(); }

  // A propellant of one's own (propelente_*): with k, T0 and the molar mass
  // the nozzle model takes these constants in place of the index's fits.
  // propelente_nome alone changes no computation.
  std::optional<double> propelente_k, propelente_t0_k, propelente_massa_molar;
  std::optional<double> propelente_fracao_condensada;  // default 0 with the others
  std::optional<std::string> propelente_nome;          // at most 60 characters, no '='

  // openMotor motor files: ric_arquivo reads the motor (grain, nozzle,
  // propellant) from a .ric in ./entrada/; propelente_ric takes its propellant
  // as the propellant of one's own; ric writes resultados/<Caso>.ric.
  std::optional<std::string> ric_arquivo;
  bool propelente_ric = false;
  bool ric = false;

  // Measurement uncertainty (incerteza_* keys): standard uncertainties of the
  // inputs; an absent source contributes nothing. Any incerteza_* key given
  // switches the uncertainty report on.
  bool incerteza = false;
  std::optional<double> incerteza_celula_pct;   // % of reading, load-cell calibration
  std::optional<double> incerteza_zero_n;       // N, load-cell zero
  std::optional<double> incerteza_massa_kg;     // kg, propellant mass
  std::optional<double> incerteza_dg_mm;        // mm, throat diameter
  std::optional<double> incerteza_de_mm;        // mm, exit diameter (mode 2)
  std::optional<double> incerteza_relogio_ppm;  // ppm, sampling clock
  std::int32_t incerteza_monte_carlo = 0;       // Monte Carlo draws (0: none)

  // The report as one web page.
  bool relatorio_html = false;
  /// The keys given in the file, in its order, each with its value as written
  /// (Windows-1252, apostrophes undone): the options in force, as the page lists them.
  std::vector<std::pair<std::string, std::string>> given;
};
