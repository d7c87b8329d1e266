#pragma once
#include <string>
#include <vector>

// What the web page "./resultados/<Caso>_relatorio.html" shows, handed to
// write_web_page() (page/web_page.hpp). Each output of the run gives the
// page its part as one PageSection: a title, its figure lines as its text
// report prints them, notes and warnings, and charts. Every text is UTF-8
// (an input's Windows-1252 text converted with cp1252_to_utf8); the page
// writer escapes all of them, so a section passes the texts as they are.
//
// A feature adds its section in the run, after the sections before it:
//
//   PageSection burn{"queima", "Velocidade de queima", "", {}, {}, {}, {}};
//   burn.tables.push_back({"Lei de queima", {{"a", "coeficiente de r = a p^n", "mm/s",
//                                             "3.120000E+00"}}});
//   PageChart law;
//   law.id = "lei_queima";
//   law.title = "r contra p";
//   law.x_label = "pressão (bar)";
//   law.x = {10, 20, 30};
//   law.series.push_back({"medida", "mm/s", {4.1, 5.9, 7.2}, 0, SeriesStyle::points});
//   law.series.push_back({"lei ajustada", "mm/s", {4.0, 5.8, 7.3}, 0, SeriesStyle::line});
//   burn.charts.push_back(law);
//   page.sections.push_back(burn);
//
// and the page shows it, with its chart, in that place. The figures should be
// the very strings the feature's text report prints (page_tables() in
// page/page_sections.hpp turns a report's FigureBlocks into tables), so
// that the page and the report cannot disagree.

/// How the page shows a figure's value.
enum class FigureShown {
  /// A number's text ("3.543149E+02", "0.0078", "1000") as a number for
  /// people ("354,3"; page/page_numbers.hpp), the text in its title; any
  /// other text as it is.
  number,
  /// The text exactly as it is, whatever it looks like (an input's text).
  text,
  /// A fraction of 1 as a percentage: "1.000000E+00" -> "100", unit "%".
  percent,
};

/// One figure line: "It", "impulso total real", "Ns", "3.543149E+02" (the
/// unit may be empty, e.g. when the description carries it). With an
/// `uncertainty`, the expanded uncertainty's text (k = 2), the page shows
/// "354,3 ± 8,1".
struct PageFigure {
  std::string name, description, unit, value;
  std::string uncertainty = {};
  FigureShown shown = FigureShown::number;
};

/// How a series is drawn; each style differs from the others in grey too.
/// `cycle`: the chart's n-th such series takes the n-th of 12 looks (colour,
/// dash and width, as the campaign's overlay charts), and is drawn across
/// the x where it has no value.
enum class SeriesStyle { line, dashed, dotted, points, hollow_points, cycle };

/// A series of a chart: one y for each x of its chart (NaN, or a y missing
/// at the end: no value there).
struct PageSeries {
  std::string label;  // the legend's text
  std::string unit;   // the axis label's unit: "N", "bar"
  std::vector<double> y;
  int axis = 0;  // 0: the left scale, 1: the right scale
  SeriesStyle style = SeriesStyle::line;
};

/// A stretch of x shaded in the chart ("curva processada").
struct PageBand {
  double from = 0, to = 0;
  std::string label;
};

/// A vertical dotted line at x with its label ("t5i").
struct PageMark {
  double x = 0;
  std::string label;
};

/// An interactive chart: zoom by dragging, back by a double click, the values
/// under the cursor in the legend, each series switched on and off by a click
/// on its legend entry. Series longer than about 5 000 points are reduced for
/// the page (min_max_indices), and the page says so under the chart.
struct PageChart {
  std::string id;  // unique in the page: letters, digits and _
  std::string title;
  std::string x_label;  // with its unit: "tempo (s)"
  std::vector<double> x;
  std::vector<PageSeries> series;
  std::vector<PageBand> bands;
  std::vector<PageMark> marks;
  /// A selector shows one series at a time, each on its own scale.
  bool one_at_a_time = false;
  /// Where the full data is, for the note of a reduced series: "o relatório B".
  std::string full_data;
  /// The labels of the left and right scales; empty: the series' label when
  /// the scale has one series, else their units.
  std::string y_label, y2_label;
  /// A line under the chart, e.g. what its shading and marks are (may be empty).
  std::string note;
  /// Logarithmic x and y scales (values at or below 0 are not drawn).
  bool log_scales = false;
};

/// A table of figure lines under its heading (which may be empty).
struct PageTable {
  std::string title;
  std::vector<PageFigure> figures;
};

/// A cell of a grid: its text and, when not empty, a relative link (UTF-8,
/// percent-encoded by the writer): {"p01", "../ensaio1/resultados/p01_relatorio.html"};
/// and a title shown on hover (a number's full text: number_cell() in
/// page/page_numbers.hpp).
struct PageCell {
  std::string text, link;
  std::string title = {};
};

/// A table of columns under its heading (which may be empty): the columns'
/// headings, one row of cells each, then the rows under a line (totals,
/// statistics); a cell that is a number (one with a title, or "-") is
/// right-aligned. The
/// campaign's cases side by side are one.
struct PageGrid {
  std::string title;
  std::vector<std::string> headings;
  std::vector<std::vector<PageCell>> rows;
  std::vector<std::vector<PageCell>> footer;
};

/// One part of the page, under its title: the banner, the notes, the tables,
/// the grids, then the charts.
struct PageSection {
  std::string id;                  // the anchor: letters, digits and _
  std::string title;               // "Pressão medida"
  std::string banner;              // a text shown large at the top (the designation), or empty
  std::vector<std::string> notes;  // paragraphs before the tables
  std::vector<PageTable> tables;
  std::vector<PageChart> charts;
  std::vector<PageGrid> grids;
};

/// A list closing the page, after the sections: the run's warnings, the files
/// written (links). Without items, its `empty` note, if any, is shown instead.
struct PageList {
  std::string id, nav, title;  // the anchor, its name in the links at the top, the heading
  std::string note, empty;     // a paragraph before the items; the one without items
  std::vector<PageCell> items;
};

/// The whole page: the title and case at the top, the sections in order, then
/// the run's warnings and every file it wrote, each a relative link.
struct WebPage {
  std::string titulo, caso;
  std::vector<PageSection> sections;
};
