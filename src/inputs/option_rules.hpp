#pragma once
#include <cstdint>
#include <initializer_list>
#include <map>
#include <span>
#include <string>

#include "run/options.hpp"
#include "run/run_state.hpp"

// What each feature contributes to the options file: its keys (name, kind,
// what a value sets) and the checks across its keys once the whole file is
// read. The options reader composes the groups into the one table of keys.

enum class Kind { Switch, Integer, Real, Text };

/// A value converted to its key's kind.
struct Value {
  std::string text;
  double real = 0;
  std::int64_t integer = 0;
};

/// A value out of range: the message says what the key accepts.
struct OutOfRange {
  std::string why;
};

using Apply = void (*)(Options&, const Value&);

struct KeyRule {
  const char* key;
  Kind kind;
  Apply apply;  // throws OutOfRange
};

/// The keys given in the file, each with the line it was set on.
using KeyLines = std::map<std::string, long>;

/// Checks across a group's keys after the whole file is read: throws RunError
/// naming `path` and a line; a key that no switched-on output reads gets a
/// warning on standard error (see warn_option).
using GroupCheck = void (*)(const Options&, const CaseData&, const KeyLines&,
                            const std::string& path);

struct OptionGroup {
  std::span<const KeyRule> rules;
  GroupCheck check;  // may be null
};

/// `v` when it is one of `allowed`; otherwise throws OutOfRange listing them.
std::string enumerated(const std::string& v, std::initializer_list<const char*> allowed);
/// `v` when it is above 0; otherwise throws OutOfRange.
double positive(double v);
/// "linha N: " for the line `key` was set on.
std::string line_of(const KeyLines& lines, const std::string& key);
/// One warning line on standard error: "AVISO: arquivo <path>: <what>".
void warn_option(const std::string& path, const std::string& what);

// The groups, one per feature.
extern const OptionGroup kMotorOptions;
extern const OptionGroup kPressureOptions;
extern const OptionGroup kSummaryOptions;
extern const OptionGroup kRecordImportOptions;  // registro_*, celula_*, tara_ate_s
extern const OptionGroup kBurnRateOptions;      // the propellant's burn rate
extern const OptionGroup kPropellantOptions;    // propelente_*: a propellant of one's own
extern const OptionGroup kRicOptions;           // openMotor's motor files
extern const OptionGroup kUncertaintyOptions;   // incerteza_*
extern const OptionGroup kPageOptions;          // the report as one web page
