#pragma once

/// Ideal-nozzle relations of one-dimensional isentropic flow; no argument is
/// checked and a NaN flows through.

/// Mass flow (kg/s) through `area` at Mach number `mach`, from stagnation
/// pressure p0, with Hall's throat discharge correction from Mach 1 on.
/// Area 1e-4 m², p0 5e6 Pa, k 1.05, R 200, T0 1600 K: Mach 1 -> 0.5103997.
double FM_M(double mach, double area, double p0, double k, double R, double T0);

/// Hall's discharge coefficient for a throat of wall curvature ratio 0; k 1.05 -> 0.9348888.
double discharge_coefficient(double k);

/// Gas velocity (m/s) at Mach number `mach`. k 1.05, R 200, T0 1600 K: Mach 1 -> 572.5425.
double VE_M(double mach, double k, double R, double T0);

/// Mach number at which flow from p0 has expanded to p (NaN when p0 < p).
/// p0 5e6 Pa, p 1e5 Pa, k 1.05 -> 2.861942.
double M_CRI(double p0, double p, double k);

/// Exit-to-throat area ratio of the nozzle that expands a flow of ratio of
/// specific heats k to Mach number Ma: ((1 + (k-1)/2 Ma²)/((k+1)/2))^((k+1)/(2(k-1))) / Ma.
/// k 1.2, Ma 2 -> 1.883712.
double optimal_area_ratio(double k, double Ma);
