#pragma once
#include <cstdint>

#include "run/import_settings.hpp"
#include "run/imported_record.hpp"
#include "textio/line_source.hpp"

/// Imports the load-cell record at `source` as the registro_* keys say (see
/// inputs/record_columns.hpp for how its lines are read), in this order: read
/// and convert the units, merge equal stamps, replace isolated spikes
/// (registro_picos = mediana), put the samples on the grid of step 1/w from
/// the first time by linear interpolation (without a time column they are on
/// it already), subtract the tare (registro_tara) and filter
/// (registro_filtro_hz). The idle part before ignition ends at tara_ate_s (on
/// the record's own clock) or where idle_samples_before_ignition finds it; the
/// idle part after burnout (inicio_e_fim) is found the same way from the end.
/// Throws RunError naming the record (see read_record_columns; also a record
/// shorter than one grid step) or the options file's registro_tara line (fewer
/// than 5 idle samples).
ImportedRecord import_record(LineSource& source, const ImportSettings& settings, std::int32_t w);
