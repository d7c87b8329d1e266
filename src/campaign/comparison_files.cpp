/*
 * Turns a finished Comparison into text: table, CSV, joined consoles and the line printed for a
 * case. One column list, kTable, drives the headings, the case rows, the statistics rows and the
 * CSV cells, which keeps them in the same order. Table rows are built in UTF-8 and the CSV in
 * Windows-1252, so the folder and the Caso are converted in opposite places. The functions only
 * build strings and leave the writing to their callers.
 */
#include "campaign/comparison_files.hpp"

#include "campaign/text_columns.hpp"
#include "textio/cp1252.hpp"
#include "textio/shortest_number.hpp"

namespace {

// The table's columns after pasta and Caso: the figures, with the two classes
// in their places.
struct TableColumn {
  const char* heading;
  int column;          // a Column, or -1 for a class
  bool certification;  // classe5 rather than classe
};
// The heading line in comparison_csv is a literal, not built from this list, so a column added or
// moved here must be changed there too.
const TableColumn kTable[] = {
    {"It (N.s)", kIt, false},     {"Fmed (N)", kFmed, false},   {"tq (s)", kTq, false},
    {"Is (s)", kIs, false},       {"classe", -1, false},        {"Fmax (N)", kFmax, false},
    {"pmax (bar)", kPmax, false}, {"pmed (bar)", kPmed, false}, {"Dg (m)", kDg, false},
    {"M (g)", kM, false},         {"Fmed5 (N)", kFmed5, false}, {"tq5 (s)", kTq5, false},
    {"classe5", -1, true},
};

std::string seven_digits(double v) {
  return significant_text(v, 7);
}

// A case's figure was read from its files and is written in its shortest form, while the
// statistics are calculated and go through seven_digits. In both, "-" stands for a value that is
// absent.
std::string figure(const std::optional<double>& v) {
  return v ? shortest(*v) : "-";
}

std::string statistic(const std::optional<double>& v) {
  return v ? seven_digits(*v) : "-";
}

std::string cases_word(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " caso" : " casos");
}

}  // namespace

std::vector<std::string> table_headings() {
  std::vector<std::string> heading = {"pasta", "Caso"};
  for (const TableColumn& col : kTable) heading.push_back(col.heading);
  return heading;
}

std::vector<std::string> table_row(const CaseFigures& f) {
  // A failed case still shows its folder and, when known, its Caso. The other cells become "-", so
  // its row has the same fifteen cells as the headings.
  std::vector<std::string> row = {f.folder, f.caso.empty() ? "-" : cp1252_to_utf8(f.caso)};
  for (const TableColumn& col : kTable) {
    if (!f.succeeded()) {
      row.push_back("-");
    } else if (col.column < 0) {
      const std::string& k = col.certification ? f.classe5 : f.classe;
      row.push_back(k.empty() ? "-" : cp1252_to_utf8(k));
    } else {
      row.push_back(figure(f.value[col.column]));
    }
  }
  return row;
}

std::vector<std::vector<std::string>> statistics_rows(const Comparison& c) {
  std::size_t ok = 0;
  for (const CaseFigures& f : c.cases) ok += f.succeeded();
  std::vector<std::vector<std::string>> rows;
  const char* labels[3] = {"média", "desvio-padrão", "dispersão (%)"};
  for (int k = 0; k < 3; ++k) {
    // The label goes under pasta and the number of successes under Caso, in the first row only. A
    // column may rest on fewer cases than that: with three successes and one certification report,
    // the row says "3 casos" but the mean of Fmed5 comes from one.
    std::vector<std::string> row = {labels[k], k == 0 ? cases_word(ok) : ""};
    for (const TableColumn& col : kTable) {
      if (col.column < 0) {
        row.push_back("");
        continue;
      }
      const ColumnStatistics& s = c.statistics[col.column];
      // A single successful case has a mean but no deviation, which shows as "-"; its spread is 0
      // unless the mean is 0.
      row.push_back(statistic(k == 0 ? s.mean : k == 1 ? s.deviation : s.spread));
    }
    rows.push_back(row);
  }
  return rows;
}

std::string statistics_note() {
  return "desvio-padrão: o da amostra (n - 1); dispersão: (maior - menor) em % da média; "
         "estatísticas sobre os casos com sucesso que têm a figura.";
}

std::string comparison_table(const Comparison& c) {
  std::size_t ok = 0;
  for (const CaseFigures& f : c.cases) ok += f.succeeded();
  std::string text = " PROPULSIGRAF 3.0 - COMPARAÇÃO DOS ENSAIOS DA CAMPANHA\n\n";
  text += ' ';
  text += cases_word(c.cases.size());
  text += ": " + std::to_string(ok) + " com sucesso, ";
  text += std::to_string(c.cases.size() - ok) + " com falha\n\n";
  text += " ---------- CASOS, NA ORDEM DADA ----------\n\n";

  std::vector<std::vector<std::string>> rows = {table_headings()};
  for (const CaseFigures& f : c.cases) rows.push_back(table_row(f));
  rows.push_back({});
  // The temporary vector lives until the loop ends, so its rows can be moved out. Headings, cases
  // and statistics then go to append_columns in one call, with an empty row between the last two.
  for (std::vector<std::string>& row : statistics_rows(c)) rows.push_back(std::move(row));
  append_columns(text, rows, 1);
  text +=
      "\n desvio-padrão: o da amostra (n - 1); dispersão: (maior - menor) em % da média;\n"
      " estatísticas sobre os casos com sucesso que têm a figura.\n";

  if (ok < c.cases.size()) {
    text += "\n ---------- CASOS COM FALHA ----------\n\n";
    for (const CaseFigures& f : c.cases)
      if (!f.succeeded())
        text += " " + f.folder + ": código " + std::to_string(f.status) + ": " + f.error + "\n";
  }
  return windows_text(text);
}

std::string comparison_csv(const Comparison& c) {
  std::string out =
      "pasta,caso,status,It,Fmed,tq,Is,classe,Fmax,pmax,pmed,Dg,M,Fmed5,tq5,classe5\r\n";
  for (const CaseFigures& f : c.cases) {
    // The folder is UTF-8 and needs converting; the Caso is already Windows-1252 and must not be
    // converted again.
    out += csv_text(to_cp1252(f.folder)) + "," + csv_text(f.caso) + "," + std::to_string(f.status);
    for (const TableColumn& col : kTable) {
      // The comma comes before the tests, so a failed case or an absent figure leaves an empty
      // cell and does not shift the ones after it. Each line has three fields and then thirteen
      // commas, matching the sixteen names in the heading.
      out += ',';
      if (!f.succeeded()) continue;
      if (col.column < 0)
        out += csv_text(col.certification ? f.classe5 : f.classe);
      else if (f.value[col.column])
        append_shortest(out, *f.value[col.column]);
    }
    out += "\r\n";
  }
  return out;
}

// `consoles` must hold an entry for each case, in the order of c.cases, since it is indexed
// without a check.
std::string campaign_console(const Comparison& c, const std::vector<std::string>& consoles) {
  std::string out;
  for (std::size_t i = 0; i < c.cases.size(); ++i) {
    const CaseFigures& f = c.cases[i];
    out += "===== " + f.folder + ": código " + std::to_string(f.status);
    if (f.died) out += " (" + f.error + ")";
    out += " =====\n";
    out += consoles[i];
    // Output that does not end in a line break gets one, so that the next case's heading starts on
    // its own line.
    if (!consoles[i].empty() && consoles[i].back() != '\n') out += '\n';
  }
  return out;
}

// The text is UTF-8, so only the class needs converting. A failure gives the status and then the
// error, as in "b: 3  " followed by how the case died.
std::string case_console_line(const CaseFigures& f) {
  std::string line = f.folder + ": " + std::to_string(f.status);
  if (f.succeeded()) {
    line += "  It = " + figure(f.value[kIt]) + " N.s  classe = " + cp1252_to_utf8(f.classe) +
            "  tq = " + figure(f.value[kTq]) + " s";
  } else {
    line += "  " + f.error;
  }
  return line + "\n";
}
