#pragma once
// The RunError that a piece of code throws, for tests that look into its message.
#include <gtest/gtest.h>

#include "run/run_error.hpp"

/// Runs `f`, which must throw RunError, and returns the error.
template <class F>
RunError error_of(F f) {
  try {
    f();
  } catch (const RunError& e) {
    return e;
  }
  ADD_FAILURE() << "no RunError";
  return RunError("", "");
}
