#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "run/imported_record.hpp"
#include "run/measured_pressure.hpp"
#include "run/options.hpp"
#include "run/ric_motor.hpp"

/// Values of the general data file.
struct GeneralData {
  std::string case_file;         // name of the case file inside ./entrada/ (90 characters)
  std::int32_t auto_switch = 0;  // 1: the processed curve is found automatically
  double tolIt = 0;              // relative change of impulse that ends the automatic definition
  double tqmin = 0;              // s, shortest stretch accepted as the burn
  double Fcormin = 0;            // N, smallest cut-off of the automatic definition
};

/// Values of the case file, as read (texts cut to their width, not trimmed).
struct CaseData {
  std::string original;           // record file name (50 characters)
  double ti = 0, tf = 0;          // s, window of the processed curve
  double Fcor = 0;                // N, thrust cut-off
  double M = 0;                   // kg, propellant mass
  std::int32_t w = 0;             // Hz, acquisition frequency
  std::int32_t nmax = 0;          // largest number of records taken
  std::int32_t time_origin = 0;   // 1: report B times count from the record's first sample
  std::int32_t chart_switch = 0;  // 1: charts F-t2 to F-t8 are made
  std::int32_t unused = 0;
  double Dg = 0;                // m, throat diameter
  double pa = 0;                // Pa, ambient pressure
  std::int32_t mode = 0;        // 0 throat, 1 optimal, 2 fixed exit diameter
  double De = 0;                // m, exit diameter as built
  std::int32_t propellant = 0;  // 0..3
  std::string Caso;             // case name (90 characters)
  std::string Titulo;           // case title (90 characters)
};

/// The state of one run. Point arrays are indexed from 1 to nc (element 0 is
/// unused) and are created once, filled with zeros, after the records are counted.
struct RunState {
  GeneralData general;
  CaseData in;
  Options options;
  MeasuredPressure pressure;  // empty unless pressao_arquivo is given
  ImportedRecord imported;    // empty unless a registro_* key is given
  std::optional<RicMotor> ric_motor;  // the motor file of ric_arquivo, read before any output

  // The record.
  std::int32_t nc = 0;
  double dt = 0;
  std::vector<double> T, F;

  // The processed curve: points first..last.
  std::int32_t first = 0, last = 0;
  double Fmax = 0, Fmin = 0;

  // The impulse.
  std::vector<double> IINST;
  double It = 0;

  // The flow reconstruction.
  double Ag = 0;
  std::vector<double> P0, FLUXO_MASSA, VELOCIDADE_EJECAO, FP, FQML;

  // Mean figures.
  double c = 0, Is = 0, tq = 0, Fmed = 0;
  double fm_num = 0, c_num = 0, It_num = 0;

  // Motor class text (empty when no band matches).
  std::string classe;
};
