#pragma once
#include <cstddef>
#include <span>
#include <vector>

/// The mean of `F`.
double mean_level(std::span<const double> F);

/// Subtracts `level` from every sample.
void subtract_level(std::vector<double>& F, double level);

/// Subtracts a level that goes from `start` (the idle level before ignition,
/// up to sample `idle_before`) to `end` (the idle level after burnout, from
/// `idle_after` samples before the last) in proportion to the impulse
/// delivered so far: at sample k, start + (end - start) x I(k) / I, where I(k)
/// is the trapezoid integral of the tared thrust (its positive part) up to k
/// and I its whole. The thrust it integrates is the one being found, so the
/// level is refined a few times from a first guess with `start` alone. A
/// record whose burn delivers no impulse gets a level that goes linearly in
/// time across the burn.
void subtract_level_by_impulse(std::vector<double>& F, std::size_t idle_before,
                               std::size_t idle_after, double start, double end);
