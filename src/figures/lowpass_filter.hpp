#pragma once
#include <span>
#include <vector>

/// The samples `x` (evenly spaced at `w` Hz) through a Butterworth low-pass
/// filter of order 4 with cut-off `fc` Hz (0 < fc < w/2; bilinear transform
/// with the cut-off prewarped), run forward and then backward, so that no
/// sample is shifted in time and the gain is |H(f)|^2 = 1 / (1 + (f/fc)^8)
/// (in the analog prototype; 1/257 at twice the cut-off). Each end is extended
/// by its point reflection (2 x[0] - x[j]) over eight periods of the cut-off
/// and the filter starts at rest on the extension's first value, so that a
/// record that starts or ends on a level or a slope does not ring. A constant
/// record comes out constant.
std::vector<double> zero_phase_lowpass(std::span<const double> x, double fc, double w);
