#pragma once
#include <cstddef>
#include <span>

/// The random noise of the thrust signal, estimated from the idle samples
/// before ignition: their standard deviation about their mean (divided by
/// n - 1). It is used only from kLeastIdleSamples samples on, and only when
/// the samples are steady: none of them above their mean by more than 5 % of
/// (peak - mean), the rise that marks the ignition (a stretch that climbs
/// into the burn is no idle part).
struct NoiseLevel {
  std::size_t samples = 0;
  double sigma = 0;    // N
  bool steady = true;  // no sample climbs towards the peak
  bool used = false;   // enough samples, steady, finite
};
inline constexpr std::size_t kLeastIdleSamples = 10;

/// The noise of `idle` in a record whose largest thrust is `peak`:
/// 1, 2, 3, 4 ... 10 (ten samples), peak 100 -> sigma 3.02765, used;
/// the same with peak 95 -> not steady (10 - 5.5 > 0.05 (95 - 5.5)).
NoiseLevel noise_level(std::span<const double> idle, double peak);
