#pragma once

/// Runs one evaluation in the current working directory, from the general data
/// file to the last progress message. Throws RunError or SearchFailure when the
/// run cannot go on.
void run_evaluation();
