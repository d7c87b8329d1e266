#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// How the record import read and processed the load-cell record, for its
/// report (times on the record's own clock, in s; thrusts in N).
struct ImportDetails {
  std::string path;
  bool labview = false;        // a LabVIEW measurement text file
  long lines_skipped = 0;      // lines before the first sample
  bool heading_given = false;  // the count came from registro_cabecalho
  std::string separator;       // how the fields were separated (Portuguese)
  char decimal = '.';
  std::int64_t thrust_column = 0, time_column = 0;  // from 1; time 0: none
  std::size_t samples_read = 0;                     // sample lines
  std::size_t stamps_merged = 0;                    // samples merged into an earlier one
  double first_time = 0, last_time = 0;             // the record's first and last times
  // The record's own step between distinct stamps (0 without a time column).
  double step_median = 0, step_min = 0, step_max = 0;
  double largest_gap = 0, largest_gap_at = 0;  // the longest step and where it starts
  struct Gap {
    double from, to;
  };
  std::vector<Gap> gaps_in_burn;       // the first 20 steps longer than 5 grid steps (and 2 median
                                       // steps) inside the burn
  std::size_t gaps_in_burn_count = 0;  // how many there are in all
  std::size_t grid_samples = 0;        // samples on the evaluation's grid
  std::string calibration;             // the unit and the calibration (Portuguese)
  struct Spike {
    double t, was, now;  // s; N, as read and as replaced
  };
  std::vector<Spike> spikes;
  bool idle_given = false;     // the idle part ends at tara_ate_s (else found)
  double idle_end_s = 0;       // where the idle part before ignition ends
  std::size_t idle_after = 0;  // trailing samples of the idle part after burnout (inicio_e_fim)
  double idle_after_s = 0;     // where that idle part starts
  double range_before_min = 0, range_before_max = 0;  // thrust as read, in N
  double range_after_min = 0, range_after_max = 0;    // on the grid, after tare and filter
};
