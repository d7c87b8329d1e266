#pragma once
#include <cstdint>
#include <string>
#include <vector>

/// An openMotor motor file (.ric) as the program reads and writes it: the
/// grains (BATES segments only), the nozzle, the propellant with its tabs and
/// the simulation settings, all in openMotor's SI units (m, Pa, kg/m³, K,
/// g/mol, degrees; a in m/(s·Pa^n)). The first grain is the forward one.
struct RicSegment {
  double diameter = 0, core_diameter = 0, length = 0;  // m
  std::int32_t inhibited_ends = 0;                     // 0 Neither, 1 Top or Bottom, 2 Both
  std::string inhibited = "Neither";  // the file's own word: Neither, Top, Bottom, Both
};

/// The word a motor file writes for a count of inhibited ends: 0 (or less)
/// "Neither", 1 "Top", 2 (or more) "Both".
inline const char* inhibited_ends_word(std::int32_t ends) {
  return ends <= 0 ? "Neither" : ends == 1 ? "Top" : "Both";
}

struct RicTab {
  double min_pressure = 0, max_pressure = 0;  // Pa
  double a = 0, n = 0;                        // r = a·p^n, m/s and Pa
  double k = 0, t = 0, m = 0;                 // -, K, g/mol
};

struct RicNozzle {
  double throat = 0, exit = 0;  // m
  double efficiency = 1;
  double div_angle = 15, conv_angle = 55;  // degrees
  double throat_length = 0;                // m
  double slag_coeff = 0, erosion_coeff = 0;
};

/// data.config, with openMotor 0.6.0's defaults.
struct RicConfig {
  double amb_pressure = 101325;  // Pa
  double burnout_thrust_thres = 0.1;
  double burnout_web_thres = 2.54e-5;
  double flow_separation_warn_percent = 0.05;
  std::int32_t map_dim = 750;
  double max_mass_flux = 1406.47;
  double max_pressure = 10342500;
  double min_port_throat = 2;
  double sep_pressure_ratio = 0.4;
  double timestep = 0.03;
};

struct RicMotor {
  std::string version = "0.6.0";  // the file's own version (read); written as 0.6.0
  std::vector<RicSegment> grains;
  RicNozzle nozzle;
  std::string propellant_name;  // UTF-8 as read; ASCII as written
  double density = 0;           // kg/m³
  std::vector<RicTab> tabs;
  RicConfig config;
};
