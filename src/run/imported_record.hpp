#pragma once
#include <cstddef>
#include <vector>

#include "run/import_details.hpp"

/// What the record import hands to the later stages beside the samples the
/// core reads (which it gets as if they were a plain record). Empty unless a
/// registro_* key is given in the options file.
struct ImportedRecord {
  bool present = false;
  /// N, the samples on the evaluation's grid (step 1/w from the first),
  /// after units, spikes, tare and filter, before nmax and before the core
  /// sets negative thrusts to 0.
  std::vector<double> thrust;
  /// Leading samples of `thrust` that are the idle part before ignition (as
  /// given by tara_ate_s or found by idle_samples_before_ignition).
  std::size_t idle_samples = 0;
  /// N, the idle levels subtracted before ignition and after burnout (0 without a tare).
  double tare_start = 0, tare_end = 0;
  /// How the record was read and processed, for the import report.
  ImportDetails details;
};
