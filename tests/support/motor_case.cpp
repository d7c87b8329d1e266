/*
 * Builds the input files of a case from lines of text and writes them under entrada/. The
 * constructor fills in a complete default case, set() swaps single lines, and install() joins them
 * with the chosen line ends. No value is parsed or checked on the way, so a malformed one reaches
 * the files as it stands.
 */
#include "support/motor_case.hpp"

#include <charconv>
#include <cstdio>

namespace pgtest {

namespace {

// The names go by position, in the order of GeneralItem.
const char* const kGeneralNames[kGeneralItems] = {"arquivo do caso", "definicao automatica",
                                                  "tolIt", "tqmin", "Fcormin"};
const char* const kCaseNames[kCaseItems] = {
    "original",  "ti", "tf", "Fcor", "M",  "w",          "nmax", "origem do tempo", "graficos",
    "nao usado", "Dg", "pa", "modo", "De", "propelente", "Caso", "Titulo"};

// `names` may be null, for no labels; otherwise it needs an entry for each value.
std::string lines_text(const std::vector<std::string>& values, const char* const* names,
                       bool comments, const std::string& eol) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += values[i];
    if (comments && names) text += std::string("   ! ") + names[i];
    text += eol;
  }
  return text;
}

}  // namespace

MotorCase::MotorCase()
    : general{"'caso.txt'", "1", "0.001", "0.05", "0.5"},
      items{"'motor.txt'",
            "0.1",
            "0.5",
            "10.0",
            "0.02",
            "1000",
            "100000",
            "0",
            "0",
            "0",
            "0.006",
            "93000.0",
            "2",
            "0.015",
            "0",
            "'c01'",
            "'Ensaio sintetico'"},
      record(synthetic_record()) {}

// at() throws std::out_of_range when a test has shortened the list below this item.
MotorCase& MotorCase::set(CaseItem item, std::string line) {
  items.at(item) = std::move(line);
  return *this;
}

MotorCase& MotorCase::set(GeneralItem item, std::string line) {
  general.at(item) = std::move(line);
  return *this;
}

// A list with lines added or removed gets no labels: they go by position and would run past the
// table's end.
std::string MotorCase::general_text() const {
  return lines_text(general, general.size() == kGeneralItems ? kGeneralNames : nullptr, comments,
                    eol);
}

std::string MotorCase::case_text() const {
  return lines_text(items, items.size() == kCaseItems ? kCaseNames : nullptr, comments, eol);
}

std::string MotorCase::record_text() const {
  std::string text = lines_text(record, nullptr, false, record_eol);
  // Cuts just the last line end, two bytes for CR LF; an empty record has none to cut.
  if (!record_final_eol && !record.empty()) text.resize(text.size() - record_eol.size());
  return text;
}

void MotorCase::install(const WorkDir& dir) const {
  dir.write("entrada/propulsigraf_3p0_dados_geral.txt", general_text());
  dir.write("entrada/" + case_file, case_text());
  dir.write("entrada/" + record_file, record_text());
}

std::vector<std::string> synthetic_record(int n, int rate) {
  // At 1000 Hz these are samples 100, 120, 500 and 520. The divisions are whole-number ones, so a
  // rate that is a multiple of 50 keeps the times exact.
  const int ignition = rate / 10, full = rate * 12 / 100, tail = rate / 2, out = rate * 52 / 100;
  const double slope = 3000.0 / rate;  // 60 N in 20 ms
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    // The plateau repeats every 7 samples between 55 and 65 N, with a mean of 60 N.
    double F = 0;
    if (k < ignition)
      F = k % 2 ? -0.1 : 0.1;
    else if (k < full)
      F = (k - ignition) * slope;
    else if (k < tail)
      F = 60 + 5 * ((k % 7) - 3) / 3.0;
    else if (k < out)
      F = (out - k) * slope;
    else
      F = k % 2 ? 0.05 : -0.05;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f %.5f", static_cast<double>(k) / rate, F);
    lines.emplace_back(buf);
  }
  return lines;
}

std::string number_text(double v) {
  char buf[64];
  // to_chars writes no terminating zero, so the string ends at the pointer it returns.
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

}  // namespace pgtest
