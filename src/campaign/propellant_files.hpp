#pragma once
#include <string>
#include <vector>

#include "campaign/propellant_groups.hpp"

// The propellant's files of a campaign, written after the comparison's files
// and before campanha.html.

/// A case left out of the propellant's fit: its folder and why (UTF-8, the
/// message naming the file).
struct LeftOutFiring {
  std::string folder, why;
};

/// The lines of a group's block (UTF-8, no line ends), as campanha_propelente.txt
/// prints them and the page shows them: "   grupo = nome do grupo = KNSB",
/// then one figure a line "   nome = descrição (unidade) = valor" (7
/// significant digits; "-" with a line saying why where a figure cannot be
/// had), ensaios, a, n, u_a, u_n, r2, p_min, p_max, a_nakka, n_nakka,
/// a_central, n_central, pecas and, per piece i from the lowest pressure,
/// peca_i_p_min, peca_i_p_max, peca_i_a, peca_i_n. A group of one firing has
/// its grupo and ensaios lines and a line saying that a law across firings
/// needs two.
/// The k-th group's (from 1) motor file is named on a line of its own.
std::vector<std::string> group_figure_lines(const PropellantGroup& g, std::size_t k);

/// "campanha_propelente_<k>.ric".
std::string group_motor_name(std::size_t k);

/// The headings and the rows of a group's table of firings (UTF-8): pasta,
/// Caso, Dg, p_c, r_c, the firing's own a, n and r², its Nakka point, It and
/// its prediction, tq5 and its prediction, the pressure RMS; "-" where none.
/// The figures read from the reports as the shortest decimals that read back,
/// tq5 and what the campaign computes with 7 significant digits.
std::vector<std::string> firing_table_headings();
std::vector<std::vector<std::string>> firing_table_rows(const PropellantGroup& g);

/// campanha_propelente.txt (Windows-1252, CR LF): a heading, each group's
/// block, its firings' table and its warnings, then the cases left out.
/// Example of a block's start:
///      grupo = nome do grupo = KNSB
///      ensaios = ensaios do grupo com lei de queima = 4
///      a = coeficiente da lei conjunta, r = a·p^n (mm/s/MPa^n) = 5.000312
std::string propellant_report(const std::vector<PropellantGroup>& groups,
                              const std::vector<LeftOutFiring>& left_out);

/// campanha_propelente.csv (Windows-1252, CR LF): the heading
/// "grupo,pasta,caso,dg_mm,p_c_mpa,r_c_mm_s,a,n,r2,p_nakka_mpa,r_nakka_mm_s,it,it_previsto,tq5,tq5_previsto"
/// and one row per firing of a group of two firings or more; a, n, r2 the
/// firing's own law; empty fields where there is no figure; shortest
/// round-trip numbers; a text with a comma or a quote quoted as CSV quotes it.
///   KNSB,ensaio1,p01,9.2,2.013,6.37,5.01,0.349,0.9999,1.98,6.35,230.1,229.8,1.712,1.709
std::string propellant_csv(const std::vector<PropellantGroup>& groups);
