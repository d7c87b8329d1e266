#pragma once
#include <cstddef>
#include <span>

/// The random noise of the thrust signal, estimated from the idle samples
/// before ignition: their standard deviation about their mean (divided by
/// n - 1). It is used only from kLeastIdleSamples samples on.
struct NoiseLevel {
  std::size_t samples = 0;
  double sigma = 0;  // N
  bool used = false;
};
inline constexpr std::size_t kLeastIdleSamples = 10;

/// The noise of `idle`: 1, 2, 3, 4 ... 10 (ten samples) -> sigma 3.02765.
NoiseLevel noise_level(std::span<const double> idle);
