#pragma once
#include <string>
#include <vector>

/// The measured chamber pressure of the options key pressao_arquivo, as read
/// before anything is written: its samples in file order, on the pressure
/// logger's own clock, converted to absolute bar.
struct MeasuredPressure {
  bool present = false;       // pressao_arquivo was given
  std::string path;           // "./entrada/<name>", as errors name it
  std::vector<double> t;      // s, strictly increasing, as written in the file
  std::vector<double> p_bar;  // bar, absolute (gauge readings plus the case's pa)
};
