#pragma once
#include "figures/uncertainty.hpp"
#include "run/run_state.hpp"

/// How much each figure moves, to first order, for independent noise of
/// standard deviation 1 N on every thrust sample: the root sum of squares of
/// the figure's derivatives by the samples, taken from the sums the figure is
/// made of (the impulse's trapezoids, the peak's sample, the mean pressure's
/// points through the nozzle model's dP0/dF at each point, the 5 % crossings'
/// interpolation). The burn's window and the crossings' samples are held
/// fixed: their jumps by whole samples are second order (the Monte Carlo
/// sees them). tq is a whole number of samples: 0.
FigureValues noise_effect(const RunState& s, bool certification);
