#pragma once
#include <cstdint>
#include <optional>
#include <string>

/// The record import's keys of the options file (registro_*, celula_*,
/// amplificador_ganho, tara_ate_s). `on` is set by any registro_* key; without
/// one the load-cell record is read as a plain record.
struct ImportSettings {
  bool on = false;
  std::optional<std::int64_t> cabecalho;                    // lines to skip; absent: found
  std::string separador = "auto", decimal = "auto";         // see the record import's reader
  std::optional<std::int64_t> coluna_empuxo, coluna_tempo;  // from 1; time 0: no time column
  std::string unidade_tempo = "s", unidade_empuxo = "N";
  bool inverter = false;
  // Volts: linear (fator, zero) or the load cell's data sheet (capacidade,
  // sensibilidade, excitação, ganho).
  std::optional<double> fator_n_por_v, zero_v;
  std::optional<double> capacidade_kgf, sensibilidade_mv_v, excitacao_v, ganho;
  std::string tara = "nenhuma";  // nenhuma, inicio, inicio_e_fim
  std::optional<double> tara_ate_s;
  std::string picos;  // empty or "mediana"
  std::optional<double> filtro_hz;
  // The options file and the line of registro_tara, for the refusal that
  // needs the record (too few idle samples).
  std::string options_path;
  long tara_line = 0;
};
