#pragma once
#include <string>

#include "figures/certification.hpp"
#include "reports/chart_plotter.hpp"
#include "run/run_state.hpp"

/// The one-page summary chart, asked for by the options switch grafico_resumo:
/// the script "./gnu/propulsigraf_3p0_resumo.gnu" (Windows-1252, CR LF) and the
/// image "./resultados/<image stem>_resumo.png", 1600 x 900.
///
/// The page holds the thrust of report B (left axis) and the reconstructed
/// stagnation pressure of report B (right axis, bar) against report B's time
/// (column 1), with the measured pressure of "./resultados/<Caso>_pressao.csv"
/// when a pressure file is given; the processed curve shaded; the peak thrust
/// marked with its value; t5i and t5f of the certification figures marked; and,
/// in a box right of the plot, Título, It, Fmed, tq, Is, pmax, pmed (report A)
/// and Fmed5, tq5, classe5 (certification figures). Every value is the number
/// the reports print (their 1PE15.6 or 1PE15.7 field), written as a plain
/// decimal.

/// The text of the script for the run and its certification figures.
std::string summary_chart_script(const RunState& s, const CertificationFigures& c);

/// A time on the record's axis (the T values) on report B's time axis.
double report_b_time(const RunState& s, double record_time);

/// Writes the script and renders it with the run's plotter; the plotter's
/// outcome does not affect the run.
void make_summary_chart(const RunState& s, const CertificationFigures& cert, ChartPlotter& plotter);
