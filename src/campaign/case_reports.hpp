#pragma once
#include <chrono>
#include <string>

#include "campaign/comparison.hpp"

/// Reads the figures of a successful case from the files it wrote in
/// `folder`: its general data and case files (for Caso and Dg), report A,
/// the certification report when the case wrote it (at `started` or later),
/// whether it wrote its web page (the same way),
/// and report B for the thrust and pressure curves, reduced to at most about
/// `chart_points` points each, with time counted from its first row. Returns
/// false when the case did not write report A (missing, or older than
/// `started`): a case ended from outside may give status 0 on some systems.
/// Throws RunError naming a file that cannot be read so.
bool read_case_reports(const std::string& folder, std::chrono::system_clock::time_point started,
                       std::size_t chart_points, CaseFigures& figures);
