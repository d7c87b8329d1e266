#pragma once
#include <vector>

#include "reports/figure_lines.hpp"
#include "run/run_state.hpp"

// The files of the record import (registro_* keys), written after the files
// the other options add, in this order: the imported record, then the report.

/// "./resultados/<Caso>_registro_importado.txt": the samples the evaluation
/// used (at most nmax), in the plain record's form: the time as the
/// evaluation rebuilt it and the thrust in N before negative ones were set to
/// 0, the shortest decimals that read back as the same doubles, CR LF:
///   0 -0.0123
///   0.001 0.5
/// Put under the record's name into ./entrada/ (without the registro_* keys),
/// it gives the same evaluation byte for byte.
void write_imported_record(const RunState& s);

/// The import report's figure lines, in two blocks (how the record was read;
/// the unit, spikes, tare and filter), as write_import_report prints them.
std::vector<FigureBlock> import_report_blocks(const RunState& s);

/// "./resultados/<Caso>_importacao.txt": report A's header block, then how the
/// record was read (lines skipped, separator, decimal mark, columns, samples,
/// its own step and largest gap, stamps merged, samples on the grid), the unit
/// and calibration, the spikes replaced, the tare, the filter and the thrust
/// range before and after.
void write_import_report(const RunState& s);
