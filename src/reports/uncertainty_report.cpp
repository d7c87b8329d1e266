/*
 * Turns the computed uncertainty figures into labelled lines, for the text report and for the
 * blocks of the web page. Both outputs draw on the same builders (source_lines, draw_lines,
 * figure_lines, class_lines), so a label or value changed in one of them changes in both places.
 * The builders only return lists; the write_ functions add the headings and the prose and append
 * to the report's buffer. Figures and sources are looked up by index in the tables below, so the
 * tables' order is part of the contract with UncertaintyFigures.
 */
#include "reports/uncertainty_report.hpp"

#include <string>
#include <vector>

#include "reports/figure_lines.hpp"
#include "reports/header_block.hpp"
#include "run/paths.hpp"
#include "textio/cp1252.hpp"
#include "textio/output_file.hpp"
#include "textio/shortest_number.hpp"

namespace {

struct FigureText {
  const char* name;
  const char* description;
  const char* unit;
};
// Entry f describes u.figure[f], so the order here must follow that array. A count raised without
// a new entry would leave null pointers, which figure_lines would turn into std::string, and that
// is undefined.
constexpr FigureText kFigures[kFigureCount] = {
    {"It", "impulso total, o da saída A", "N.s"},
    {"Fmed", "empuxo médio, o da saída A", "N"},
    {"tq", "tempo de queima, o da saída A", "s"},
    {"Is", "impulso específico médio, o da saída A", "s"},
    {"Fmax", "empuxo máximo", "N"},
    {"pmax", "pressão máxima reconstruída", "bar"},
    {"pmed", "pressão média reconstruída", "bar"},
    {"t5i", "primeiro cruzamento de 5 % de Fmax, na subida", "s"},
    {"t5f", "último cruzamento de 5 % de Fmax, na descida", "s"},
    {"tq5", "tempo de queima entre os cruzamentos", "s"},
    {"I5", "impulso entre t5i e t5f", "N.s"},
    {"Fmed5", "empuxo médio entre t5i e t5f", "N"},
};

// Runs parallel to kSourceUnits, kSourceNames, source_on, source_u and each figure's budget: one
// index i means the same source in all of them, and kZero and kRuido are positions in this order.
constexpr const char* kSourceTexts[kSourceCount] = {"calibração da célula de carga",
                                                    "zero da célula de carga",
                                                    "ruído das amostras",
                                                    "relógio da aquisição",
                                                    "massa de propelente",
                                                    "diâmetro da garganta",
                                                    "diâmetro de saída"};
// Units of the input uncertainties themselves. The contributions in figure_lines carry the
// figure's unit instead: a throat diameter's u is in mm, but its share of It is in N.s.
constexpr const char* kSourceUnits[kSourceCount] = {"% da leitura", "N",  "N", "ppm",
                                                    "kg",           "mm", "mm"};

std::string with_unit(const std::string& text, const char* unit) {
  return text + " (" + unit + ")";
}

// The sources' lines: the idle samples, then each source given.
std::vector<FigureLine> source_lines(const UncertaintyFigures& u) {
  std::vector<FigureLine> lines;
  for (std::size_t i = 0; i < kSourceCount; ++i) {
    // Comes before the source_on test, so the idle sample count is listed even when the noise is
    // left out, which is when the reader needs it.
    if (i == kRuido)
      lines.push_back(figure_text("n_parado", "amostras do trecho parado antes da ignição",
                                  std::to_string(u.noise.samples)));
    if (!u.source_on[i]) continue;
    std::string text = kSourceTexts[i];
    if (i == kRuido) text += ", desvio-padrão do trecho parado";
    if (i == kZero && u.tare_zero > 0) text += ", com a incerteza da tara (u_ruido/raiz(n_parado))";
    lines.push_back(figure(std::string("u_") + kSourceNames[i], with_unit(text, kSourceUnits[i]),
                           u.source_u[i]));
  }
  return lines;
}

// The Monte Carlo's draws, when asked for.
std::vector<FigureLine> draw_lines(const UncertaintyFigures& u) {
  // Without draws the list is empty, so both callers can use it unconditionally and no Monte Carlo
  // line appears.
  if (u.mc_draws <= 0) return {};
  return {figure_text("n_mc", "sorteios de Monte Carlo", std::to_string(u.mc_draws)),
          figure_text(
              "n_mc_falhos",
              "sorteios deixados de fora (busca da pressão sem convergência ou figura não finita)",
              std::to_string(u.mc_failed))};
}

void write_sources(std::string& out, const UncertaintyFigures& u) {
  write_report_line(out, " ---------- FONTES DE INCERTEZA (INCERTEZAS-PADRÃO) ----------");
  write_report_line(out, "");
  write_figure_lines(out, source_lines(u));
  // The sample count is tested first, so a record with too few samples gets only the first
  // sentence, whatever noise.used says. The 10 in that sentence is plain text and must change
  // together with kLeastIdleSamples.
  if (u.noise.samples < kLeastIdleSamples)
    write_report_line(out,
                      " O ruído ficou de fora: menos de 10 amostras paradas antes da ignição.");
  else if (!u.noise.used)
    write_report_line(out, " O ruído ficou de fora: o trecho antes da ignição não é parado.");
  write_figure_lines(out, draw_lines(u));
  write_report_line(out, "");
  write_report_line(out,
                    " Método: cada contribuição é a metade da diferença entre duas avaliações");
  write_report_line(out, " completas do ensaio (definição da queima e reconstrução da pressão");
  write_report_line(out,
                    " incluídas) com a entrada somada e subtraída da sua incerteza-padrão; a do");
  write_report_line(out, " ruído é o seu efeito de primeira ordem nas somas de cada figura. u é a");
  write_report_line(out, " raiz da soma dos quadrados das contribuições e U = 2 u (k = 2).");
  if (u.mc_draws > 0) {
    write_report_line(out, " Monte Carlo: avaliações completas com todas as fontes sorteadas ao");
    write_report_line(out, " mesmo tempo (distribuições normais, semente fixa); u_mc é o");
    write_report_line(out, " desvio-padrão dos resultados.");
  }
}

// One figure's lines: its value, u, U, the Monte Carlo's, and its budget.
std::vector<FigureLine> figure_lines(const UncertaintyFigures& u, std::size_t f) {
  const FigureText& t = kFigures[f];
  const FigureUncertainty& v = u.figure[f];
  const std::string name = t.name;
  // U is worked out here from u with k = 2: a u of 1.5 N.s prints a U of 3 N.s. The method text in
  // write_sources states the same factor, so the two must agree.
  std::vector<FigureLine> lines = {
      figure(name, with_unit(t.description, t.unit), v.value),
      figure("u_" + name, with_unit("incerteza-padrão combinada de " + name, t.unit), v.u),
      figure("U_" + name, with_unit("incerteza expandida de " + name + ", k = 2", t.unit),
             2 * v.u)};
  if (u.mc_draws > 0) {
    lines.push_back(figure("u_" + name + "_mc",
                           with_unit("incerteza-padrão de " + name + " por Monte Carlo", t.unit),
                           v.u_mc));
    lines.push_back(figure(name + "_mc",
                           with_unit("média de " + name + " nos sorteios de Monte Carlo", t.unit),
                           v.mean_mc));
  }
  // The budget keeps the order of source_lines and skips the same sources, so each contribution
  // here has its input uncertainty listed among the sources.
  for (std::size_t i = 0; i < kSourceCount; ++i)
    if (u.source_on[i])
      lines.push_back(figure("u_" + name + "_" + kSourceNames[i],
                             with_unit(std::string("contribuição: ") + kSourceTexts[i], t.unit),
                             v.budget[i]));
  return lines;
}

// The class of It, the letter's probability and each class's.
std::vector<FigureLine> class_lines(const RunState& s, const UncertaintyFigures& u) {
  std::vector<FigureLine> lines;
  // Points into u.classes, which stays unchanged while the lines are built. It remains null when
  // no class holds It, and then the classe and p_letra lines are left out.
  const ClassChance* stated = nullptr;
  // The lower bound is excluded and the upper one included, so a value on a boundary belongs to
  // one class only: with classes from 160 to 320 and from 320 to 640, an It of 320 falls in the
  // first and 320.1 in the second.
  for (const ClassChance& c : u.classes)
    if (c.lower < s.It && s.It <= c.upper) stated = &c;
  if (stated) {
    lines.push_back(figure_text("classe", "classe de It", stated->letter));
    lines.push_back(figure(
        "p_letra", "probabilidade de a letra " + stated->letter + " da designação estar certa",
        stated->p));
  }
  for (const ClassChance& c : u.classes)
    lines.push_back(figure("p_classe_" + c.letter,
                           "probabilidade de It na classe " + c.letter + ", acima de " +
                               shortest(c.lower) + " até " + shortest(c.upper) + " N.s (de 0 a 1)",
                           c.p));
  return lines;
}

void write_classes(std::string& out, const RunState& s, const UncertaintyFigures& u) {
  write_report_line(out, " ---------- CLASSE DO MOTOR ----------");
  write_report_line(out, "");
  // Returns before the sentence on the normal distribution, which would have no probabilities to
  // explain. The web page's block has no such sentence; it simply gets an empty list.
  if (u.classes.empty()) {
    write_report_line(out, " It não tem classe.");
    return;
  }
  write_report_line(out, " Probabilidades com It em distribuição normal de média It e");
  write_report_line(out, " desvio-padrão u_It.");
  write_report_line(out, "");
  write_figure_lines(out, class_lines(s, u));
}

}  // namespace

std::vector<FigureBlock> uncertainty_blocks(const RunState& s, const UncertaintyFigures& u) {
  std::vector<FigureLine> sources = source_lines(u);
  // The draws join the sources in one block here, while the text report puts the notes on the
  // noise between the two lists.
  for (FigureLine& l : draw_lines(u)) sources.push_back(std::move(l));
  std::vector<FigureBlock> blocks = {{" ---------- FONTES DE INCERTEZA ----------", sources}};
  // Stops at u.figures, not at kFigureCount, so a run with fewer figures shows only the leading
  // entries of kFigures. The text report uses the same bound; u.figures must not exceed the
  // table's size.
  for (std::size_t f = 0; f < u.figures; ++f)
    blocks.push_back(
        {std::string(" ---------- ") + kFigures[f].name + " ----------", figure_lines(u, f)});
  blocks.push_back({" ---------- CLASSE DO MOTOR ----------", class_lines(s, u)});
  return blocks;
}

// Header, sources, figures and class are appended in reading order to one buffer, and the file is
// closed only after the last of them.
void write_uncertainty_report(const RunState& s, const UncertaintyFigures& u) {
  OutputFile file(result_path(s.in.Caso, "_incerteza.txt"));
  std::string& out = file.buffer();
  write_header_block(out, s.in.Caso, s.in.Titulo);
  write_report_line(out, "");
  write_report_line(out, " ---------- INCERTEZA DE MEDIÇÃO ----------");
  write_report_line(out, "");
  write_sources(out, u);
  for (std::size_t f = 0; f < u.figures; ++f) {
    write_report_line(out, "");
    write_figure_lines(out, figure_lines(u, f));
  }
  write_report_line(out, "");
  write_classes(out, s, u);
  file.close();
}
