/*
 * Evaluates four propellant property fits, each a degree-nine polynomial in log10 p, from constant
 * coefficient tables. A FitPowers built for one pressure holds the powers, and the public
 * functions pass it with their own table to one shared summation, so a caller needing several
 * properties at that pressure takes the logarithm once. The exact result depends on the order of
 * multiplications and additions, in the powers as well as in the sum.
 */
#include "physics/property_fits.hpp"

#include <cmath>

namespace {

// Coefficients a0..a9 per propellant, single-precision values used widened.
using Table = float[4][10];

// The row is the propellant index and column n multiplies x[n], so the column order must match
// FitPowers; the other tables share this layout. The values are rounded to float when stored, and
// a double table would shift the results slightly.
constexpr Table kK = {{3.0951085f, -3.4778829f, 2.6858902f, -1.1923354f, 0.333445f, -0.060884718f,
                       0.007254336f, -0.00054362026f, 2.3250284e-5f, -4.3268312e-7f},
                      {5.780922f, -9.311753f, 8.132986f, -4.100999f, 1.3157116f, -0.27840048f,
                       0.038829498f, -0.0034395475f, 0.0001754049f, -3.918675e-6f},
                      {-0.61104316f, 2.9805846f, -2.2556472f, 0.96775645f, -0.26021436f,
                       0.04544192f, -0.0051537766f, 0.00036645055f, -1.48496165e-5f, 2.6184492e-7f},
                      {2.1113114f, -1.488726f, 1.0257176f, -0.4045373f, 0.09825972f, -0.015103557f,
                       0.0014469057f, -8.090744e-5f, 2.2413503e-6f, -1.8414543e-8f}};

constexpr Table kT0 = {{-13788.899f, 26326.977f, -20374.232f, 9024.487f, -2508.435f, 453.32404f,
                        -53.192577f, 3.9042182f, -0.16267249f, 0.0029350703f},
                       {-181135.95f, 363202.97f, -318593.44f, 161107.08f, -51730.305f, 10932.968f,
                        -1520.1108f, 134.00153f, -6.791176f, 0.150634f},
                       {-39383.363f, 71517.64f, -55424.832f, 24694.14f, -6960.718f, 1287.0007f,
                        -155.98483f, 11.93852f, -0.52311486f, 0.0099929925f},
                       {-2476.45f, 4225.3467f, -1603.1558f, -48.09706f, 241.31955f, -88.37486f,
                        16.143118f, -1.6543493f, 0.09063036f, -0.002067981f}};

constexpr Table kR = {{393.26196f, -278.26144f, 221.73183f, -100.20726f, 27.432138f, -4.6764164f,
                       0.48689133f, -0.028765135f, 0.00080006185f, -5.329042e-6f},
                      {-46181.664f, 92608.94f, -81266.35f, 41105.688f, -13202.776f, 2791.2852f,
                       -388.24475f, 34.23963f, -1.7361522f, 0.03853312f},
                      {6717.326f, -11388.037f, 8769.495f, -3873.7483f, 1080.9486f, -197.57718f,
                       23.649298f, -1.7869078f, 0.07731503f, -0.0014594004f},
                      {247.64589f, 116.17354f, -208.98853f, 146.93976f, -57.33583f, 13.629065f,
                       -2.0238094f, 0.18326911f, -0.009247303f, 0.00019903923f}};

constexpr Table kQui = {{-20.479965f, 36.211334f, -27.729147f, 12.146681f, -3.3493686f, 0.6026535f,
                         -0.070722036f, 0.005218764f, -0.00021983037f, 4.030904e-6f},
                        {72.604355f, -144.05937f, 126.20742f, -63.717793f, 20.421572f, -4.3067713f,
                         0.59732187f, -0.052503005f, 0.0026518418f, -5.8585476e-5f},
                        {16.246027f, -27.693092f, 20.763996f, -8.85836f, 2.3709817f, -0.41269124f,
                         0.046733905f, -0.0033243007f, 0.00013501015f, -2.3895811e-6f},
                        {1.9983717f, -4.703224f, 4.6689196f, -2.5494685f, 0.8563768f, -0.18434806f,
                         0.025520582f, -0.0021947697f, 0.00010650963f, -2.2249496e-6f}};

// Indexes the table without a check, so the caller must keep `propellant` in 0..3.
double evaluate(const Table& table, std::int32_t propellant, const FitPowers& p) {
  const float* a = table[propellant];
  const double* x = p.x;
  double r = static_cast<double>(a[9]) * x[9];
  // Adds explicit powers from high to low; Horner's scheme would be equal on paper but round
  // differently.
  for (int n = 8; n >= 2; --n) r = r + static_cast<double>(a[n]) * x[n];
  r = r + static_cast<double>(a[1]) * x[1];
  return r + static_cast<double>(a[0]);
}

}  // namespace

// Needs p > 0: zero gives minus infinity and a negative p gives NaN, which spread into the powers.
// For p = 1e6, v is 6, x[3] is 216 and x[9] is 46656 * 216 = 10077696. For p = 1, the powers from
// x[1] up are 0 and a fit returns its a[0].
FitPowers::FitPowers(double p) {
  double v = std::log10(p);
  x[0] = 1;
  x[1] = v;
  x[2] = v * v;
  x[3] = x[2] * v;
  x[4] = x[2] * x[2];
  x[5] = x[3] * x[2];
  x[6] = x[3] * x[3];
  x[7] = x[4] * x[3];
  x[8] = x[4] * x[4];
  x[9] = x[6] * x[3];
}

double FK(std::int32_t propellant, const FitPowers& x) {
  return evaluate(kK, propellant, x);
}
double FT0(std::int32_t propellant, const FitPowers& x) {
  return evaluate(kT0, propellant, x);
}
double FR(std::int32_t propellant, const FitPowers& x) {
  return evaluate(kR, propellant, x);
}
double FQUI(std::int32_t propellant, const FitPowers& x) {
  return evaluate(kQui, propellant, x);
}
