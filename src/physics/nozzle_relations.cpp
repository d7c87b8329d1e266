/*
 * Closed formulas for isentropic nozzle flow, each computed from its arguments alone. Most divide
 * by k - 1, so k must not be 1.
 */
#include "physics/nozzle_relations.hpp"

#include <cmath>

double discharge_coefficient(double k) {
  const double r = 0;
  double t1 = (k + 1) / ((1 + r) * (1 + r));
  double t2 = (8 * k - 27) / (2304 * (1 + r));
  double t3 = 754 * (k * k) - 757 * k + 3633;
  double t4 = 276480 * ((1 + r) * (1 + r));
  return 1 - t1 * ((1.0 / 96 - t2) + t3 / t4);
}

double FM_M(double mach, double area, double p0, double k, double R, double T0) {
  double d = std::pow((k - 1) * 0.5 * (mach * mach) + 1, (k + 1) / (k - 1));
  double mdot = mach * area * p0 / std::sqrt((R * T0 / k) * d);
  // The flow steps down at Mach 1: with k 1.05 it is multiplied by 0.9348888, while just below
  // Mach 1 it is uncorrected.
  if (mach >= 1) mdot = mdot * discharge_coefficient(k);
  return mdot;
}

double VE_M(double mach, double k, double R, double T0) {
  return mach * std::sqrt((k * R * T0) / (0.5 * (k - 1) * (mach * mach) + 1));
}

// p equal to p0 gives d = 1 and Mach 0.
double M_CRI(double p0, double p, double k) {
  double d = std::pow(p0 / p, (k - 1) / k);
  return std::sqrt((d - 1) * 2 / (k - 1));
}

// Ma = 1 makes the power's base 1, so the ratio is 1.
double optimal_area_ratio(double k, double Ma) {
  return std::pow((0.5 * (k - 1) * (Ma * Ma) + 1) / (0.5 * (k + 1)), (k + 1) / (2 * (k - 1))) / Ma;
}
