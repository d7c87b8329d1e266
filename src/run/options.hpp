#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

  // The report as one web page.
  bool relatorio_html = false;
  /// The keys given in the file, in its order, each with its value as written
  /// (Windows-1252, apostrophes undone): the options in force, as the page lists them.
  std::vector<std::pair<std::string, std::string>> given;
};
