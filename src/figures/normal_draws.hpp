#pragma once
#include <cstdint>
#include <random>

/// Standard normal numbers from a seed, the same on every platform: the
/// uniform numbers come from std::mt19937_64 (whose sequence the C++ standard
/// fixes) and are made normal by Marsaglia's polar method, written here
/// (std::normal_distribution differs between standard libraries).
class NormalDraws {
 public:
  explicit NormalDraws(std::uint64_t seed) : bits_(seed) {}
  /// The next standard normal number.
  double next();

 private:
  std::mt19937_64 bits_;
  double spare_ = 0;
  bool has_spare_ = false;
};

/// The seed of draw `n` of a Monte Carlo series started from `seed`
/// (splitmix64 of their combination): every draw has its own stream, so the
/// draws give the same numbers however they are shared among threads.
std::uint64_t draw_seed(std::uint64_t seed, std::uint64_t n);
