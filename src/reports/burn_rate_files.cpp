/*
 * Writes one BurnRate out as text: a CSV with a row per point, a report in titled sections, and
 * warnings for the console. burn_rate_sections() alone decides which figures exist, and
 * write_burn_rate_report() only lays them out, so a figure added there reaches the report without
 * further change. The two files are built in an OutputFile's buffer and finished with close().
 */
#include "reports/burn_rate_files.hpp"

#include <cstdio>

#include "output/warnings.hpp"
#include "platform/platform.hpp"
#include "reports/figure_lines.hpp"
#include "reports/header_block.hpp"
#include "run/paths.hpp"
#include "textio/cp1252.hpp"
#include "textio/output_file.hpp"
#include "textio/shortest_number.hpp"

void write_burn_rate_csv(const RunState& s, const BurnRate& b) {
  OutputFile file(result_path(s.in.Caso, "_queima.csv"));
  std::string& out = file.buffer();
  // burn_rate_chart_script() skips this one heading line and picks columns by number (1, 4, 5, 6
  // and 7), so a column moved or inserted here has to be changed there too.
  out += "t_s,s_mm,ab_mm2,kn,p0_mpa,r_mm_s,no_ajuste\r\n";
  // The length of t drives the loop, so the other vectors must be at least as long; with no points
  // the file holds the heading alone.
  for (std::size_t i = 0; i < b.t.size(); ++i) {
    for (double v : {b.t[i], b.s_mm[i], b.ab_mm2[i], b.kn[i], b.p_mpa[i], b.r_mm_s[i]}) {
      append_shortest(out, v);
      out += ',';
    }
    // The loop above leaves a comma after the sixth value, so the flag completes the seventh
    // column.
    out += b.in_fit[i] ? "1\r\n" : "0\r\n";
    file.maybe_flush();
  }
  file.close();
}

namespace {

void add_law(std::vector<BurnFigure>& f, const PowerLaw& law) {
  f.push_back({"a", "coeficiente da lei (mm/s/MPa^n)", law.a});
  f.push_back({"u_a", "incerteza padrão de a (mm/s/MPa^n)", law.u_a});
  f.push_back({"n", "expoente da pressão", law.n});
  f.push_back({"u_n", "incerteza padrão de n", law.u_n});
  f.push_back({"r2", "coeficiente de determinação r² do ajuste de ln r em ln p", law.r2});
  f.push_back({"p_c", "pressão central, exp(média de ln p) (MPa)", law.p_c});
  f.push_back({"r_c", "taxa de queima em p_c, a·p_c^n (mm/s)", law.r_c});
  // By the units in the two descriptions, a_si is a / 1000 / (10^6)^n: a = 5 with n = 0.5 gives
  // 0.005 / 1000 = 5e-6.
  f.push_back({"a_si", "coeficiente da lei com r em m/s e p em Pa (m/s/Pa^n)", law.a_si});
}

}  // namespace

std::vector<BurnSection> burn_rate_sections(const BurnRate& b) {
  std::vector<BurnSection> out;
  out.push_back({"GRÃO E FLUXO DE MASSA",
                 {{"alma", "espessura queimada até o fim do grão (web) (mm)", b.web_mm},
                  {"kn_inicial", "Kn = Ab/Ag no início da curva processada", b.kn_initial},
                  {"kn_max", "maior Kn da curva processada", b.kn_max},
                  {"kn_final", "Kn no fim da curva processada", b.kn_final},
                  {"densidade", "massa específica do grão (kg/m³)", b.density},
                  {"massa_modelo",
                   "massa do fluxo do modelo (relatório B) na curva processada, sem escala (g)",
                   b.model_mass_g},
                  {"massa_modelo_M", "massa_modelo dividida pela massa de propelente M",
                   b.model_mass_ratio}}});

  // The final true marks the figure as a count, which the report writes through shortest() instead
  // of write_figure_line().
  BurnSection law{
      b.gauge ? "LEI r = a·p^n, PRESSÃO MANOMÉTRICA (p0 - pa)" : "LEI r = a·p^n, PRESSÃO ABSOLUTA",
      {{"pontos", "pontos da curva processada no ajuste", double(b.law.points), true}}};
  // The band's limits need only points, the coefficients need a fit, so a law that has points but
  // could not be fitted still shows its pressure range.
  if (b.law.points > 0) {
    law.figures.push_back({"p_min", "menor pressão do ajuste (MPa)", b.law.p_min});
    law.figures.push_back({"p_max", "maior pressão do ajuste (MPa)", b.law.p_max});
  }
  if (b.law.fitted) add_law(law.figures, b.law);
  // push_back copies the section, so every figure has to be in law before this line.
  out.push_back(law);

  out.push_back({"MÉTODO DE NAKKA (ENTRE OS PONTOS A 5 % DA MAIOR PRESSÃO)",
                 {{"r_nakka", "alma dividida pelo tempo entre os pontos a 5 % (mm/s)", b.r_nakka},
                  {"p_nakka", "pressão média entre esses pontos (MPa)", b.p_nakka}}});

  if (b.measured) {
    // The section appears whenever there is a measured pressure, even without a fit, and then
    // holds only the number of points. The _medida endings keep its names apart from those of the
    // first law.
    BurnSection m{"A MESMA TAXA CONTRA A PRESSÃO MEDIDA (pressao_arquivo)",
                  {{"pontos_medida", "pontos do ajuste cobertos pelo registro de pressão",
                    double(b.measured_law.points), true}}};
    if (b.measured_law.fitted) {
      m.figures.push_back({"a_medida", "coeficiente da lei (mm/s/MPa^n)", b.measured_law.a});
      m.figures.push_back({"n_medida", "expoente da pressão", b.measured_law.n});
      m.figures.push_back({"p_c_medida", "pressão central (MPa)", b.measured_law.p_c});
      m.figures.push_back(
          {"r_c_medida", "taxa de queima em p_c_medida (mm/s)", b.measured_law.r_c});
    }
    out.push_back(m);
  }
  return out;
}

void write_burn_rate_report(const RunState& s, const BurnRate& b) {
  OutputFile file(result_path(s.in.Caso, "_queima.txt"));
  std::string& out = file.buffer();
  write_header_block(out, s.in.Caso, s.in.Titulo);
  for (const BurnSection& section : burn_rate_sections(b)) {
    write_report_line(out, "");
    write_report_line(out, " ---------- " + section.title + " ----------");
    write_report_line(out, "");
    for (const BurnFigure& f : section.figures) {
      if (f.count)
        write_figure_text(out, f.name, f.description, shortest(f.value));
      else
        write_figure_line(out, f.name, f.description, f.value);
    }
  }
  write_report_line(out, "");
  // This heading is written in every report, with "nenhum" under it when the list is empty, so a
  // reader can tell that there were no warnings.
  write_report_line(out, " ---------- AVISOS ----------");
  write_report_line(out, "");
  if (b.warnings.empty()) write_report_line(out, "   nenhum");
  for (const std::string& w : b.warnings) write_report_line(out, "   AVISO: " + w);
  file.close();
}

void warn_burn_rate(const RunState& s, const BurnRate& b) {
  // The path carries the case's name in Windows-1252, so it is converted to UTF-8 before it joins
  // the UTF-8 text of the message.
  const std::string where = cp1252_to_utf8(result_path(s.in.Caso, "_queima.txt"));
  for (const std::string& w : b.warnings) warn("taxa de queima (" + where + "): " + w);
}
