#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

// The comparison of a campaign, as one figure that every comparison file is
// written from (the table, the CSV, the overlay charts, the web page).

/// The numeric columns of the comparison, in the table's order.
enum Column { kIt, kFmed, kTq, kIs, kFmax, kPmax, kPmed, kDg, kM, kFmed5, kTq5, kColumns };

/// A point of a curve reduced for a chart: time from the start of the burn, value.
struct CurvePoint {
  double t = 0, value = 0;
};

/// One case: how it ended and, for a success, its figures as its own files
/// print them (report A; the case file for Dg; the certification report).
struct CaseFigures {
  std::string folder;  // UTF-8, as given on the command line
  std::string caso;    // Windows-1252, the case's Caso; empty when unknown
  int status = 0;      // exit status of the case (3: it died)
  bool died = false;
  std::string error;  // UTF-8: the first error line, or how it died; empty for a success
  std::array<std::optional<double>, kColumns> value;  // It, Fmed, tq, Is (s), Fmax (N),
                                                      // pmax, pmed (bar), Dg (m), M (g), Fmed5, tq5
  std::string classe;                                 // Windows-1252 text of report A
  std::string classe5;                                // empty without the certification report
  std::vector<CurvePoint> thrust, pressure;           // reduced, N and bar
  bool has_page = false;  // the case wrote its web page, resultados/<Caso>_relatorio.html

  bool succeeded() const { return status == 0 && !died; }
};

/// A column's figures over the successful cases that have it.
struct ColumnStatistics {
  std::size_t n = 0;
  std::optional<double> mean, deviation, spread;  // deviation: sample (n - 1); spread:
                                                  // (largest - smallest) in % of the mean
};

struct Comparison {
  std::vector<CaseFigures> cases;  // in the order given
  std::array<ColumnStatistics, kColumns> statistics;
};

/// Mean, sample standard deviation (from 2 cases) and spread of each column
/// over the successful cases; a spread needs a mean other than 0. Equal
/// values have that value for mean and a deviation and spread of exactly 0.
std::array<ColumnStatistics, kColumns> column_statistics(const std::vector<CaseFigures>& cases);

/// The column's name, as the CSV heading and the table have it ("It", "Fmed5").
const char* column_name(Column c);
/// The column's unit for the table, UTF-8 ("N.s", "bar"; "" for none).
const char* column_unit(Column c);
