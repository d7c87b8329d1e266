/*
 * Presents one finished PressureComparison in three forms: a CSV of the compared points, a report
 * of its figures and a chart. The chart script holds no data and names the CSV instead, so
 * write_pressure_csv must have run before make_pressure_chart. pressure_report_blocks and
 * pressure_chart_script only return their contents, and the functions after them do the writing.
 */
#include "reports/pressure_files.hpp"

#include <algorithm>

#include "platform/platform.hpp"
#include "reports/figure_lines.hpp"
#include "reports/header_block.hpp"
#include "run/paths.hpp"
#include "textio/cp1252.hpp"
#include "textio/output_file.hpp"
#include "textio/shortest_number.hpp"

void write_pressure_csv(const RunState& s, const PressureComparison& c) {
  OutputFile file(result_path(s.in.Caso, "_pressao.csv"));
  std::string& out = file.buffer();
  // The chart script picks its columns by position (1:2 and 1:3) and skips this one heading line,
  // so a change of layout here must be made there too.
  out += "t_s,p0_reconstruida_bar,p_medida_bar,diferenca_bar\r\n";
  // The loop runs over c.t, so both pressure vectors must be at least as long as it.
  for (std::size_t i = 0; i < c.t.size(); ++i) {
    append_shortest(out, c.t[i]);
    out += ',';
    append_shortest(out, c.reconstructed_bar[i]);
    out += ',';
    append_shortest(out, c.measured_bar[i]);
    out += ',';
    // The sign is reconstructed minus measured, as in the report's dmed line: 50.5 against 50 bar
    // gives 0.5.
    append_shortest(out, c.reconstructed_bar[i] - c.measured_bar[i]);
    out += "\r\n";
    file.maybe_flush();
  }
  file.close();
}

std::vector<FigureBlock> pressure_report_blocks(const RunState& s, const PressureComparison& c) {
  // A gauge record is one to which the ambient pressure was added, and only then does the report
  // show pa; any other pressao_referencia is reported as absolute.
  const bool gauge = s.options.pressao_referencia == "manometrica";
  FigureBlock record{" ---------- PRESSÃO MEDIDA E PRESSÃO RECONSTRUÍDA ----------", {}};
  std::vector<FigureLine>& r = record.lines;
  r.push_back(figure_text("arquivo", "registro da pressão medida", s.pressure.path));
  r.push_back(figure_text("unidade", "unidade do registro", to_cp1252(s.options.pressao_unidade)));
  r.push_back(figure_text(
      "referencia", "referência do registro",
      to_cp1252(gauge ? "manométrica (somou-se a pressão ambiente pa do caso)" : "absoluta")));
  if (gauge) r.push_back(figure("pa", "pressão ambiente somada (Pa)", s.in.pa));
  r.push_back(figure("atraso",
                     "tempo somado aos tempos do registro de pressão para pô-los no eixo do "
                     "registro de empuxo (s)",
                     c.offset));
  r.push_back(figure_text("origem do atraso", "como o atraso foi obtido",
                          to_cp1252(c.automatic ? "achado pelo programa (máxima correlação "
                                                  "normalizada entre a pressão medida e a "
                                                  "reconstruída)"
                                                : "dado na chave pressao_atraso_s")));
  r.push_back(
      figure_text("n", "pontos da curva processada comparados", std::to_string(c.t.size())));
  // front and back need at least one element, so the comparison must hold a point before the
  // report is built.
  r.push_back(figure("t1", "tempo do primeiro ponto comparado (s)", c.t.front()));
  r.push_back(figure("t2", "tempo do último ponto comparado (s)", c.t.back()));
  return {
      record,
      {" ---------- NOS PONTOS COMPARADOS ----------",
       {
           figure("p0med", "média da pressão reconstruída (bar)", c.p0_mean),
           figure("p0max", "máximo da pressão reconstruída (bar)", c.p0_max),
           figure("pmmed", "média da pressão medida (bar)", c.pm_mean),
           figure("pmmax", "máximo da pressão medida (bar)", c.pm_max),
           figure("dmed", "diferença média, reconstruída - medida (bar)", c.diff_mean),
           figure("dmedp", "diferença média (% da média medida)", c.diff_mean_pct),
           figure("drms", "diferença quadrática média (RMS) (bar)", c.diff_rms),
           figure("dmax", "maior diferença absoluta (bar)", c.diff_absmax),
           figure("tdmax", "tempo da maior diferença absoluta (s)", c.t_diff_absmax),
           figure("r", "coeficiente de correlação entre as duas pressões", c.correlation),
       }},
      {" ---------- VELOCIDADE CARACTERÍSTICA, SÓ NOS PONTOS COMPARADOS ----------",
       {
           figure("cr", "c* = Ag x integral de p dt / M, da pressão reconstruída (m/s)",
                  c.cstar_reconstructed),
           figure("cm", "c* = Ag x integral de p dt / M, da pressão medida (m/s)",
                  c.cstar_measured),
           figure("cr/cm", "razão entre as duas velocidades características", c.cstar_ratio),
       }},
  };
}

void write_pressure_report(const RunState& s, const PressureComparison& c) {
  OutputFile file(result_path(s.in.Caso, "_pressao.txt"));
  std::string& out = file.buffer();
  write_header_block(out, s.in.Caso, s.in.Titulo);
  write_figure_blocks(out, pressure_report_blocks(s, c));
  file.close();
}

std::string pressure_chart_script(const RunState& s, const PressureComparison& c) {
  // This text and the two below land between single quotes in the script, where a bare quote would
  // end the string early, so each goes through gnuplot_quoted.
  const std::string stem = gnuplot_quoted(image_stem(s.in.original));
  const std::string csv = "./resultados/" + gnuplot_quoted(trim_blanks(s.in.Caso)) + "_pressao.csv";
  const std::string titulo = gnuplot_quoted(trim_blanks(s.in.Titulo));
  // Markers on the measured curve, about 30 of them, tell the two apart in
  // black and white as well as the dashes do.
  const std::size_t every = std::max<std::size_t>(1, c.t.size() / 30);
  // The division rounds down: 900 points give a marker at every 30th, while 20 points give 0,
  // which max raises to 1 so that each point is marked.
  std::string out;
  // Converts UTF-8 program text and ends the line. Lines that hold the case name or title, already
  // in Windows-1252, are appended to out directly so that they are not converted twice.
  auto line = [&out](std::string_view utf8) {
    out += to_cp1252(utf8);
    out += "\r\n";
  };
  line("set term png nocrop enhanced size 1280, 720");
  out += "set out './resultados/" + stem + "_pressao.png'\r\n";
  line("set style data lines");
  line("set key right box top");
  line("set xlabel 'tempo no eixo do registro de empuxo (s)'");
  line("set ylabel 'pressão de estagnação absoluta (bar)'");
  line("set timestamp");
  line("set grid");
  out += "set title '" + titulo + "' \r\n";
  // gnuplot splits columns at blanks by default, so the comma must be set before plot reads the
  // CSV.
  line("set datafile separator ','");
  // The backslash at the end carries the plot command on to the next line, which opens with the
  // comma before the second curve.
  out += "plot '" + csv + "' skip 1 using 1:2 title '" +
         to_cp1252("Reconstruída (a partir do empuxo)") +
         "' with lines lw 3 dt 1 lc rgb 'black' \\\r\n";
  out += ",'" + csv + "' skip 1 using 1:3 title '" + to_cp1252("Medida (registro de pressão)") +
         "' with linespoints lw 2 dt 2 pt 6 ps 1.5 pi " + std::to_string(every) +
         " lc rgb '#c00000'\r\n";
  return out;
}

void make_pressure_chart(const RunState& s, const PressureComparison& c, ChartPlotter& plotter) {
  write_and_render_chart("./gnu/propulsigraf_3p0_pressao.gnu", pressure_chart_script(s, c),
                         plotter);
}
