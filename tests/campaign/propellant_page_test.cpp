// The propellant's section of campanha.html shows what campanha_propelente.txt
// prints: every figure line the same name, description and value, the other
// lines as notes, the firings' table as the report's, and a log-scale chart
// of r against p with a series per firing.
#include "campaign/propellant_page.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "campaign/propellant_files.hpp"
#include "campaign/propellant_groups.hpp"
#include "textio/cp1252.hpp"

namespace {

// A firing whose points lie exactly on r = 5 p^0.35, the law also stored in a and n; change the
// constants together. The folder doubles as the case name, hence labels such as "e1 (e1)". The
// Nakka point is set slightly off the central one, so the two can be told apart.
Firing firing(const std::string& folder, double p_c) {
  Firing f;
  f.folder = folder;
  f.caso = folder;
  f.group = "KNSB";
  f.law = true;
  f.a = 5;
  f.n = 0.35;
  f.r2 = 0.999;
  f.p_c = p_c;
  f.r_c = 5 * std::pow(p_c, 0.35);
  f.p_nakka = p_c * 0.98;
  f.r_nakka = f.r_c * 0.99;
  for (int i = 0; i < 50; ++i) {
    // The 50 pressures run from 0.85 to 1.144 times p_c: for p_c = 2, from 1.7 to about 2.29.
    const double p = p_c * (0.85 + 0.006 * i);
    f.points.p.push_back(p);
    f.points.r.push_back(5 * std::pow(p, 0.35));
    f.t.push_back(0.01 * i);
    f.p.push_back(p);
  }
  f.It = 500;
  f.tq5 = 1.5;
  return f;
}

TEST(CampaignPropellantPage, TheSectionShowsTheReportsLines) {
  // The three firings share a group name and so form one group, and their pressures are far enough
  // apart for a law to be fitted.
  const std::vector<PropellantGroup> groups =
      propellant_groups({firing("e1", 2), firing("e2", 4), firing("e3", 6)}, 1);
  ASSERT_EQ(groups.size(), 1u);
  const PageSection s = propellant_section(groups, {{"e4", "ERRO: arquivo x: linha 3: ..."}});
  ASSERT_EQ(s.tables.size(), 1u);

  std::size_t figures = 0;
  for (const std::string& line : group_figure_lines(groups[0], 1)) {
    // A figure line has two separators, name = description = value. With one or none, the first
    // and last positions coincide or are npos, and the line must be found among the notes, without
    // its three blanks of indentation.
    const std::size_t first = line.find(" = "), last = line.rfind(" = ");
    if (first == std::string::npos || first == last) {
      EXPECT_NE(
          std::find_if(s.notes.begin(), s.notes.end(),
                       [&](const std::string& n) { return n.find(line.substr(3)) != n.npos; }),
          s.notes.end())
          << line;
      continue;
    }
    ASSERT_LT(figures, s.tables[0].figures.size());
    // The index advances on figure lines alone, so the table must keep the report's order; the
    // count after the loop then shows that it has no extra figure.
    const PageFigure& f = s.tables[0].figures[figures++];
    EXPECT_EQ("   " + f.name + " = " + f.description + " = " + f.value, line);
  }
  EXPECT_EQ(figures, s.tables[0].figures.size());
  // The report is these lines in Windows-1252.
  const std::string report = cp1252_to_utf8(propellant_report(groups, {}));
  for (const PageFigure& f : s.tables[0].figures)
    EXPECT_NE(report.find("   " + f.name + " = " + f.description + " = " + f.value + "\r\n"),
              std::string::npos)
        << f.name;

  ASSERT_EQ(s.grids.size(), 1u);
  EXPECT_EQ(s.grids[0].headings, firing_table_headings());
  ASSERT_EQ(s.grids[0].rows.size(), 3u);
  EXPECT_EQ(s.grids[0].rows[1][0].text, "e2");
  ASSERT_FALSE(s.charts.empty());
  EXPECT_TRUE(s.charts[0].log_scales);
  EXPECT_EQ(s.charts[0].series[0].label, "e1 (e1)");
  // The firing left out appears in no table row; its folder has to be named in a note.
  EXPECT_NE(s.notes[1].find("e4"), std::string::npos);
}

TEST(CampaignPropellantPage, LawsThroughOnePointOfEachFiringNamedAndExplainedWhenNotHad) {
  // The pressures 4 and 4.04 are 1 % apart, inside the 5 % that counts as one pressure. The Nakka
  // points are both scaled by 0.98, which keeps the same ratio, so neither law has an exponent.
  const std::vector<PropellantGroup> one_pressure =
      propellant_groups({firing("e1", 4), firing("e2", 4.04)}, 1);
  ASSERT_EQ(one_pressure.size(), 1u);
  const std::vector<std::string> lines = group_figure_lines(one_pressure[0], 1);
  // Whole lines are compared: each figure keeps its name and description with "-" for the value,
  // and a line in parentheses gives the reason.
  for (const std::string expected : {
           "   a_nakka = coeficiente da lei pelos pontos de Nakka dos ensaios (mm/s/MPa^n) = -",
           "   n_nakka = expoente da lei pelos pontos de Nakka dos ensaios = -",
           "   (a_nakka, n_nakka: os pontos de Nakka dos ensaios estão numa só pressão (a menos de "
           "5 % um do outro): n não é determinado)",
           "   a_central = coeficiente da lei pelos pontos centrais (p_c, r_c) dos ensaios "
           "(mm/s/MPa^n) = -",
           "   n_central = expoente da lei pelos pontos centrais (p_c, r_c) dos ensaios = -",
           "   (a_central, n_central: os pontos centrais dos ensaios estão numa só pressão (a "
           "menos de 5 % um do outro): n não é determinado)",
       })
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;

  // The counterpart, with pressures from 2 to 6: both laws are determined, so the same lines must
  // end in a number and no explanation may remain.
  const std::vector<PropellantGroup> spread =
      propellant_groups({firing("e1", 2), firing("e2", 4), firing("e3", 6)}, 1);
  const std::vector<std::string> fitted = group_figure_lines(spread[0], 1);
  for (const std::string start : {"   a_nakka = coeficiente da lei pelos pontos de Nakka",
                                  "   n_central = expoente da lei pelos pontos centrais (p_c"}) {
    const auto at = std::find_if(fitted.begin(), fitted.end(),
                                 [&](const std::string& l) { return l.starts_with(start); });
    ASSERT_NE(at, fitted.end()) << start;
    // A figure without a value ends in "-", so the last character is enough to tell that one was
    // printed.
    EXPECT_NE(at->back(), '-') << *at;
  }
  for (const std::string& l : fitted) EXPECT_EQ(l.find("não é determinado"), l.npos) << l;
}

}  // namespace
