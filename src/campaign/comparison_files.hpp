#pragma once
#include <string>
#include <vector>

#include "campaign/comparison.hpp"

/// The table's headings (UTF-8): "pasta", "Caso", "It (N.s)", ... "classe5".
std::vector<std::string> table_headings();
/// A case's row of the table (UTF-8), as campanha.txt prints it: "-" for a
/// figure it does not have, every figure "-" for a failed case.
std::vector<std::string> table_row(const CaseFigures& f);
/// The statistics rows of the table (UTF-8): "média", "desvio-padrão",
/// "dispersão (%)", each with a text under Caso (the cases counted, or "")
/// and a cell per column ("" under a class, "-" for none).
std::vector<std::vector<std::string>> statistics_rows(const Comparison& c);
/// The note under the statistics, as campanha.txt prints it (UTF-8, one line).
std::string statistics_note();

/// campanha.txt (Windows-1252, CR LF): a heading, one row per case in the
/// order given (pasta, Caso, It, Fmed, tq, Is, classe, Fmax, pmax, pmed, Dg, M,
/// Fmed5, tq5, classe5; "-" for a figure a case does not have), then the mean,
/// sample standard deviation and spread (% of the mean) of each column over
/// the successful cases, then the failed cases with their status and first
/// error line. Columns are padded with blanks to line up; figures are the
/// shortest decimals that read back as the reports' values, statistics have 7
/// significant digits. Example (two cases, the second failed):
///    pasta     Caso     It (N.s)   ...  classe5
///    ensaio1   exemplo  354.3149   ...  I138
///    ensaio2   -        -          ...  -
///
///    média     1 caso   354.3149   ...
///    ...
///    ensaio2: código 1: ERRO: arquivo ./entrada/exemplo_registro.txt: ...
std::string comparison_table(const Comparison& c);

/// campanha.csv (ASCII or Windows-1252 texts, CR LF): the heading line
/// "pasta,caso,status,It,Fmed,tq,Is,classe,Fmax,pmax,pmed,Dg,M,Fmed5,tq5,classe5"
/// and one row per case in the order given, failed ones included, no
/// statistics; empty fields where a case has no such figure; shortest
/// round-trip numbers; a text with a comma, a quote or a line end between
/// double quotes, its quotes doubled. Example:
///   ensaio1,exemplo,0,354.3149,133.9058,2.646,120.4335,I134,180.9141,26.37016,20.10625,0.0078,300,,,
///   ensaio2,,1,,,,,,,,,,,,,
std::string comparison_csv(const Comparison& c);

/// campanha_console.txt: each case's console (standard output and error, as
/// the case wrote them) under a heading line "===== <pasta>: código <n> =====",
/// in the order given, UTF-8 as the console gets it.
std::string campaign_console(const Comparison& c, const std::vector<std::string>& consoles);

/// The line the console shows for a case (UTF-8, with its line end): folder,
/// exit status, and It, classe and tq for a success, the first error line for
/// a failure. Example: "ensaio1: 0  It = 354.3149 N.s  classe = I134  tq = 2.646 s".
std::string case_console_line(const CaseFigures& f);
