/*
 * Turns a run's state and its report blocks into the page model: tables, charts and sections, with
 * no HTML. core_page returns three sections in a fixed order (summary, inputs, report A), and
 * pressure_page_section builds one more for its caller to place. Figures that a report prints pass
 * through page_tables, so the page carries the report's own text, while most inputs are formatted
 * here straight from the run state. Case texts and report values are converted from Windows-1252
 * on the way; block titles, names and descriptions pass through unconverted.
 */
#include "page/page_sections.hpp"

#include <cmath>
#include <limits>

#include "figures/motor_class.hpp"
#include "figures/point_quantities.hpp"
#include "figures/propellant_choice.hpp"
#include "reports/certification_report.hpp"
#include "reports/import_files.hpp"
#include "reports/pressure_files.hpp"
#include "reports/report_a_figures.hpp"
#include "reports/summary_chart.hpp"
#include "run/paths.hpp"
#include "textio/cp1252.hpp"
#include "textio/shortest_number.hpp"

namespace {

// Stands for "no value here" in a series, which keeps the series as long as the chart's x.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Trimming loses the leading blank that marks a number field, so a caller that needs that sign
// must look at the raw text, as page_figure does.
std::string utf8(std::string_view cp1252_text) {
  return cp1252_to_utf8(trim_blanks(cp1252_text));
}

// " ---------- DADOS ----------" -> "DADOS".
std::string bare_title(std::string_view t) {
  // Only the two ends are stripped: " -- A - B --" gives "A - B", with the inner dash kept.
  std::size_t a = t.find_first_not_of(" -"), b = t.find_last_not_of(" -");
  // A title that is empty or holds nothing but blanks and dashes has no first character to keep;
  // substr would throw on npos, so it becomes "".
  return a == std::string_view::npos ? "" : std::string(t.substr(a, b - a + 1));
}

// Splits the unit off the description and trims the value. The kind of figure is decided from
// l.value and not from the trimmed copy, which no longer has the blank in front.
PageFigure page_figure(const FigureLine& l) {
  PageFigure f{l.name, l.description, "", utf8(l.value)};
  // A number the report wrote in a field (right-justified: blanks before it)
  // is shown for people; a text it wrote as it is (a file name, a designation,
  // a count) stays exactly as it is, whatever it looks like.
  if (l.value.empty() || l.value.front() != ' ') f.shown = FigureShown::text;
  // The last " (" is taken, so earlier parentheses stay in the description. Finding one also means
  // the description is not empty, which back() needs.
  const std::size_t open = f.description.rfind(" (");
  if (open != std::string::npos && f.description.back() == ')') {
    // The 3 counts " (" and ")": in "impulso total real (Ns)" open is 18 and the size 23, so 23 -
    // 18 - 3 = 2 characters, "Ns".
    const std::string unit = f.description.substr(open + 2, f.description.size() - open - 3);
    // Parentheses that hold a blank, such as "(k = 2)", are a remark and not a unit; they stay in
    // the description, as does an empty "()".
    if (!unit.empty() && unit.find(' ') == std::string::npos) {
      f.unit = unit;
      f.description.resize(open);
    }
  }
  return f;
}

// Leaves `shown` at its default, so this is for measured or physical values; counts, switches and
// names go through input_text, which keeps their text as it is.
PageFigure input(std::string name, std::string description, std::string unit, double value) {
  return {std::move(name), std::move(description), std::move(unit), shortest(value)};
}

PageFigure input_text(std::string name, std::string description, std::string value) {
  return {std::move(name), std::move(description), "", std::move(value), "", FigureShown::text};
}

// The figure named `name` of the blocks' tables.
PageFigure named(const std::vector<PageTable>& tables, const std::string& name) {
  // The first match in table order wins, so a name that occurs in two blocks gives the earlier
  // one.
  for (const PageTable& t : tables)
    for (const PageFigure& f : t.figures)
      if (f.name == name) return f;
  // An unknown name is no error: it gives a figure with an empty value, so renaming a line in
  // report A leaves a blank row in the summary.
  return {name, "", "", ""};
}

PageChart thrust_pressure_chart(const RunState& s, const CertificationFigures& cert) {
  PageChart c;
  c.id = "empuxo_pressao";
  c.title = "Empuxo e pressão de estagnação reconstruída";
  c.x_label = "tempo no eixo do relatório B (s)";
  c.full_data = "o relatório B (_saida_B.txt)";
  c.y_label = "empuxo (N)";
  c.y2_label = "pressão reconstruída (bar)";
  PageSeries F{"Empuxo", "N", {}, 0, SeriesStyle::line};
  PageSeries P{"Pressão de estagnação reconstruída", "bar", {}, 1, SeriesStyle::dashed};
  // Samples are numbered from 1 to nc, both included. Each pass adds one entry to x, F and P, so
  // the three stay aligned.
  for (std::int32_t i = 1; i <= s.nc; ++i) {
    c.x.push_back(report_b_time(s, s.T[i]));
    F.y.push_back(s.F[i]);
    // P0 is read only within first..last; outside it the pressure is a gap while the thrust goes
    // on. Pa becomes bar: 5000000 / 100000 = 50.
    P.y.push_back(i >= s.first && i <= s.last ? s.P0[i] / 100000 : kNone);
  }
  c.series = {std::move(F), std::move(P)};
  // The test keeps T from being indexed with a range that is empty or starts before sample 1; the
  // chart then has no band.
  if (s.first >= 1 && s.last >= s.first)
    c.bands.push_back(
        {report_b_time(s, s.T[s.first]), report_b_time(s, s.T[s.last]), "curva processada"});
  c.note = "Em fundo cinza, a curva processada.";
  // A crossing that was not found as a finite time gets no mark, and the note is extended only
  // together with the marks.
  if (s.Fmax > 0 && std::isfinite(cert.t5i) && std::isfinite(cert.t5f)) {
    // t5i and t5f count from cert.t_zero; adding it returns them to the time axis of s.T, which
    // report_b_time takes.
    c.marks.push_back({report_b_time(s, cert.t5i + cert.t_zero), "t5i"});
    c.marks.push_back({report_b_time(s, cert.t5f + cert.t_zero), "t5f"});
    c.note +=
        " Em linhas pontilhadas, t5i e t5f: o primeiro e o último cruzamento de 5 % do empuxo "
        "máximo (figuras de certificação).";
  }
  return c;
}

PageChart quantities_chart(const RunState& s) {
  // A local copy that is not const, so its vectors can be moved into the chart.
  PointQuantities q = point_quantities(s);
  PageChart c;
  c.id = "grandezas";
  c.title = "Grandezas dos gráficos do programa, na curva processada";
  c.x_label = "tempo no eixo do relatório B (s)";
  c.full_data = "os relatórios B e C";
  c.x = std::move(q.t);
  // The series have different units but all use axis 0, so they are shown one by one and not on a
  // common scale.
  c.one_at_a_time = true;
  // Empties the vector it is given, so each quantity of q can be added only once.
  auto add = [&c](const char* label, const char* unit, std::vector<double>& y) {
    c.series.push_back({label, unit, std::move(y), 0, SeriesStyle::line});
  };
  add("Empuxo", "N", q.F);
  add("Fluxo de massa", "g/s", q.fm);
  add("Velocidade de ejeção efetiva", "m/s", q.c);
  add("Pressão de estagnação", "bar", q.P0);
  add("Coeficiente de empuxo Cf", "", q.Cf);
  add("Razão de áreas Ee da expansão ótima", "", q.Ee);
  add("Diâmetro de saída Ds da expansão ótima", "mm", q.Ds);
  add("Impulso de cada intervalo Iinst", "N·s", q.Iinst);
  return c;
}

// The propellant the nozzle model used: the options' own properties, or the
// case's index and the program's fits.
PageTable propellant_table(const Options& o, const CaseData& in) {
  PageTable t{"Propelente do modelo da tubeira", {}};
  if (o.propelente_nome)
    t.figures.push_back(input_text("nome", "nome do propelente", utf8(*o.propelente_nome)));
  const Propellant p = propellant_of(in, o);
  if (!p.constant) {
    t.figures.push_back(
        input_text("índice", "índice do propelente do caso", std::to_string(in.propellant)));
    // With the fits these four depend on the stagnation pressure, so there is no single number to
    // show.
    t.figures.push_back(
        input_text("propriedades", "k, T0, R e fração condensada", "ajustes do programa"));
    return t;
  }
  t.figures.push_back(input("k", "razão dos calores específicos", "", p.k));
  t.figures.push_back(input("T0", "temperatura de estagnação", "K", p.T0));
  // The molar mass comes from the options and not from p, which holds R instead; this relies on
  // constant properties coming with that option set.
  t.figures.push_back(
      input("M_molar", "massa molar dos produtos", "g/mol", *o.propelente_massa_molar));
  t.figures.push_back(input("χ", "fração condensada", "", p.chi));
  return t;
}

PageSection inputs_section(const RunState& s) {
  const GeneralData& g = s.general;
  const CaseData& in = s.in;
  PageSection sec;
  sec.id = "entradas";
  sec.title = "Entradas da avaliação";
  if (g.auto_switch == 1)
    sec.notes.push_back(
        "Definição automática ligada: ti, tf e Fcor são os da curva processada que ela achou.");
  sec.tables.push_back({"Dados gerais (propulsigraf_3p0_dados_geral.txt)",
                        {input_text("caso", "arquivo do caso", utf8(g.case_file)),
                         input_text("auto", "definição automática da curva processada (1 = sim)",
                                    std::to_string(g.auto_switch)),
                         input("tolIt", "tolerância das iterações", "", g.tolIt),
                         input("tqmin", "tempo de queima mínimo", "s", g.tqmin),
                         input("Fcormin", "empuxo de corte mínimo", "N", g.Fcormin)}});
  sec.tables.push_back(
      {"Arquivo do caso",
       {input_text("original", "registro de empuxo", utf8(in.original)),
        input("ti", "início da janela", "s", in.ti), input("tf", "fim da janela", "s", in.tf),
        input("Fcor", "empuxo de corte", "N", in.Fcor),
        input("M", "massa de propelente", "kg", in.M),
        input_text("w", "frequência de aquisição (Hz)", std::to_string(in.w)),
        input_text("nmax", "número máximo de amostras lidas", std::to_string(in.nmax)),
        input_text("origem", "chave da origem do tempo", std::to_string(in.time_origin)),
        input_text("gráficos", "chave dos gráficos (1 = gerar)", std::to_string(in.chart_switch)),
        input("Dg", "diâmetro da garganta", "m", in.Dg),
        input("pa", "pressão ambiente", "Pa", in.pa),
        input_text("modo", "modo de expansão (0 garganta, 1 ótima, 2 De fixo)",
                   std::to_string(in.mode)),
        input("De", "diâmetro de saída", "m", in.De),
        input_text("propelente", "índice do propelente", std::to_string(in.propellant)),
        input_text("Caso", "nome do caso", utf8(in.Caso)),
        input_text("Título", "título do ensaio", utf8(in.Titulo))}});
  sec.tables.push_back(propellant_table(s.options, in));
  // nc samples span nc - 1 intervals: 1001 samples at 0.001 s last 1 s.
  sec.tables.push_back(
      {"Registro de empuxo",
       {input_text("arquivo", "registro lido", utf8(input_path(in.original))),
        input_text("nc", "amostras lidas", std::to_string(s.nc)),
        input_text("w", "frequência (Hz)", std::to_string(in.w)),
        input("dt", "intervalo entre amostras", "s", s.dt),
        input("duração", "duração do registro, (nc - 1) dt", "s", (s.nc - 1) * s.dt)}});
  // The record import's figures, as its report prints them.
  if (s.imported.present)
    for (PageTable& t : page_tables(import_report_blocks(s))) {
      // The tables belong to a temporary that lives as long as the loop, so each can be retitled
      // and then moved.
      t.title = "Registro importado: " + t.title + " (" + utf8(s.in.Caso) + "_importacao.txt)";
      sec.tables.push_back(std::move(t));
    }
  PageTable options{"Opções dadas (propulsigraf_3p0_opcoes.txt; as outras têm o seu padrão)", {}};
  // Converted without utf8(), so blanks at the ends of a given value are kept.
  for (const auto& [key, value] : s.options.given)
    options.figures.push_back(input_text(key, "", cp1252_to_utf8(value)));
  sec.tables.push_back(options);
  return sec;
}

}  // namespace

// Gives one table per block in the same order, even for a block without lines.
std::vector<PageTable> page_tables(const std::vector<FigureBlock>& blocks) {
  std::vector<PageTable> tables;
  for (const FigureBlock& b : blocks) {
    PageTable t{bare_title(b.title), {}};
    for (const FigureLine& l : b.lines) t.figures.push_back(page_figure(l));
    tables.push_back(t);
  }
  return tables;
}

// `certification_written` decides only whether the certification tables appear; the marks on the
// thrust chart depend on `cert` alone.
WebPage core_page(const RunState& s, const CertificationFigures& cert, bool certification_written) {
  WebPage page;
  page.titulo = utf8(s.in.Titulo);
  page.caso = utf8(s.in.Caso);
  // Built once for two uses: the summary picks four figures from it by name, and report A's
  // section shows it whole.
  const std::vector<PageTable> a = page_tables(report_a_blocks(s));

  PageSection summary;
  summary.id = "resumo";
  summary.title = "Resultado";
  summary.banner = utf8(motor_designation(s.classe, s.Fmed));
  summary.notes.push_back(
      "Os números com 4 algarismos significativos, vírgula decimal; passe o cursor sobre um "
      "número para ver todos os algarismos do relatório.");
  summary.tables.push_back(
      {"Do relatório A", {named(a, "It"), named(a, "Fmed"), named(a, "tq"), named(a, "Is")}});
  if (certification_written)
    for (const PageTable& t : page_tables(certification_blocks(s, cert)))
      summary.tables.push_back(t);
  summary.charts.push_back(thrust_pressure_chart(s, cert));
  page.sections.push_back(std::move(summary));

  page.sections.push_back(inputs_section(s));

  PageSection report_a;
  report_a.id = "saida_a";
  report_a.title = "Relatório A (" + utf8(s.in.Caso) + "_saida_A.txt)";
  report_a.tables = a;
  report_a.charts.push_back(quantities_chart(s));
  page.sections.push_back(std::move(report_a));
  return page;
}

PageSection pressure_page_section(const RunState& s, const PressureComparison& c) {
  PageSection sec;
  sec.id = "pressao";
  sec.title = "Pressão medida (" + utf8(s.in.Caso) + "_pressao.txt)";
  sec.tables = page_tables(pressure_report_blocks(s, c));
  PageChart chart;
  chart.id = "pressao_medida";
  chart.title = "Pressão medida e pressão reconstruída";
  // This is the thrust record's own time, not report B's axis that the core charts use, so the
  // same instant may read differently on the two.
  chart.x_label = "tempo no eixo do registro de empuxo (s)";
  chart.full_data = "o arquivo " + utf8(s.in.Caso) + "_pressao.csv";
  chart.y_label = "pressão de estagnação absoluta (bar)";
  // Both pressures are plotted against this one time vector, so c's three vectors must match point
  // by point.
  chart.x = c.t;
  chart.series = {
      {"Reconstruída (a partir do empuxo)", "bar", c.reconstructed_bar, 0, SeriesStyle::line},
      {"Medida (registro de pressão)", "bar", c.measured_bar, 0, SeriesStyle::dotted}};
  sec.charts.push_back(chart);
  return sec;
}
