#pragma once
#include "run/run_state.hpp"
#include "textio/line_source.hpp"

/// Reads the five values of the general data file, one free-form read each.
GeneralData read_general_data(LineSource& source);

/// Reads the seventeen values of a case file, one free-form read each, and
/// refuses a case the nozzle model and the record reader cannot work with
/// (see check_case). `auto_switch` is item 2 of the general data file.
CaseData read_case_file(LineSource& source, std::int32_t auto_switch);

/// Throws RunError naming the case file and the item when the case is outside
/// what the run can evaluate: expansion mode not 0..2, propellant not 0..3,
/// w <= 0, Dg or pa <= 0, in mode 2 De <= 0 or De < Dg, ti or tf negative, or
/// tf < ti with the manual window.
void check_case(const CaseData& c, std::int32_t auto_switch, const std::string& path);
