/*
 * Builds the campaign's comparison as a page model and hands it to page_html() for the text. The
 * tables reuse the strings of campanha.txt, so both files show the same results, and number_cell()
 * only changes how a figure is displayed. Sections go in reading order: the cases with their
 * statistics, the failures if there are some, the overlaid curves, then the caller's own sections.
 * Failed cases stay in the table but give no curve.
 */
#include "campaign/comparison_page.hpp"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

#include "campaign/comparison_files.hpp"
#include "page/html_text.hpp"
#include "page/page_html.hpp"
#include "page/page_numbers.hpp"
#include "textio/cp1252.hpp"

namespace {

namespace fs = std::filesystem;

// Marks a time at which a curve has no value: at() returns it outside the curve's own range.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// The bytes go through char8_t because a path built from a plain std::string is read in the
// system's narrow encoding, which on Windows need not be UTF-8; accented folder names would come
// out wrong.
fs::path utf8_path(const std::string& s) {
  return fs::path(std::u8string(s.begin(), s.end()));
}

std::vector<PageCell> cells(const std::vector<std::string>& texts) {
  std::vector<PageCell> out;
  for (const std::string& t : texts) out.push_back({t, ""});
  return out;
}

// A row of the cases' table: pasta and Caso (or a statistic's name and its
// cases) as they are, then the figures for people, their campanha.txt text
// in the title.
std::vector<PageCell> figure_cells(const std::vector<std::string>& texts) {
  std::vector<PageCell> out;
  // The first two texts are names: a folder called 12345 must not be rounded like a figure.
  for (std::size_t i = 0; i < texts.size(); ++i)
    out.push_back(i < 2 ? PageCell{texts[i], ""} : number_cell(texts[i]));
  return out;
}

// The curve's value at t, on the straight line between its points around t.
double at(const std::vector<CurvePoint>& curve, double t) {
  // The test for an empty curve comes first, since front() and back() need a point. Past the range
  // test the search cannot end at end(). It needs the points in ascending t.
  if (curve.empty() || t < curve.front().t || t > curve.back().t) return kNone;
  const auto after = std::lower_bound(curve.begin(), curve.end(), t,
                                      [](const CurvePoint& p, double x) { return p.t < x; });
  // A time met exactly gives the point's own value, the first one where a time repeats. Below this
  // line a.t < t < b.t, so the divisor is not zero: between (1, 10) and (3, 20), t = 2 gives 10 +
  // 10 * 1 / 2 = 15.
  if (after->t == t || after == curve.begin()) return after->value;
  const CurvePoint& a = *(after - 1);
  const CurvePoint& b = *after;
  return a.value + (b.value - a.value) * (t - a.t) / (b.t - a.t);
}

}  // namespace

std::string relative_link(const std::string& dir, const std::string& file) {
  std::error_code ec;
  const fs::path from = fs::weakly_canonical(fs::absolute(utf8_path(dir), ec), ec);
  if (ec) return "";
  const fs::path to = fs::weakly_canonical(fs::absolute(utf8_path(file), ec), ec);
  if (ec) return "";
  // An empty path comes back when the roots differ, hence the empty link; the generic form puts
  // "/" on Windows too.
  const std::u8string rel = to.lexically_relative(from).generic_u8string();
  return std::string(rel.begin(), rel.end());
}

PageChart overlay_page_chart(const Comparison& c, bool thrust) {
  PageChart chart;
  chart.id = thrust ? "campanha_empuxo" : "campanha_pressao";
  chart.title = thrust ? "Empuxo a partir do início da queima"
                       : "Pressão de estagnação reconstruída a partir do início da queima";
  chart.x_label = "tempo desde o início da queima (s)";
  chart.y_label = thrust ? "empuxo (N)" : "pressão de estagnação (bar)";
  chart.full_data = "o relatório B de cada caso";
  // Filled in step with chart.series, so curves[k] belongs to series[k]; a skipped case adds to
  // neither.
  std::vector<const std::vector<CurvePoint>*> curves;
  for (const CaseFigures& f : c.cases) {
    const std::vector<CurvePoint>& curve = thrust ? f.thrust : f.pressure;
    if (!f.succeeded() || curve.empty()) continue;
    curves.push_back(&curve);
    chart.series.push_back(
        {f.folder + " (" + cp1252_to_utf8(f.caso) + ")", "", {}, 0, SeriesStyle::cycle});
    for (const CurvePoint& p : curve) chart.x.push_back(p.t);
  }
  // The series share one x column, so the times are merged and exact repeats dropped: times 0, 1
  // and 0, 0.5 give x = 0, 0.5, 1, and the second curve has no value at 1.
  std::sort(chart.x.begin(), chart.x.end());
  chart.x.erase(std::unique(chart.x.begin(), chart.x.end()), chart.x.end());
  for (std::size_t k = 0; k < curves.size(); ++k)
    for (double t : chart.x) chart.series[k].y.push_back(at(*curves[k], t));
  chart.note =
      "Cada curva a partir do início da sua queima (a primeira linha do seu relatório B), "
      "reduzida aos extremos de cada trecho como nos gráficos campanha_" +
      std::string(thrust ? "empuxo" : "pressao") + ".png; entre os seus pontos, uma reta.";
  return chart;
}

std::string comparison_page_html(const Comparison& c, const std::string& dir,
                                 const std::vector<std::string>& files,
                                 const std::vector<PageSection>& more) {
  std::size_t ok = 0;
  for (const CaseFigures& f : c.cases) ok += f.succeeded();
  const std::string count = std::to_string(c.cases.size()) +
                            (c.cases.size() == 1 ? " caso: " : " casos: ") + std::to_string(ok) +
                            " com sucesso, " + std::to_string(c.cases.size() - ok) + " com falha";
  PageFrame frame{"Campanha – " + count, "Comparação dos ensaios da campanha",
                  "<span id=\"casos\">" + html_escaped(count) +
                      "</span> · comparação do propulsigraf_3p0 " PROPULSIGRAF_VERSION};

  PageSection cases;
  cases.id = "casos";
  cases.title = "Casos, na ordem dada (campanha.txt)";
  cases.notes.push_back(
      "Os números do relatório A e do de certificação de cada caso, com 4 algarismos "
      "significativos (todos os de campanha.txt ao passar o cursor sobre eles); o Caso leva à "
      "página do caso quando ele a escreveu (relatorio_html = 1 nas suas opções).");
  cases.notes.push_back("Estatísticas: " + statistics_note());
  PageGrid table{
      "Casos; sob a linha, as estatísticas dos casos com sucesso", table_headings(), {}, {}};
  for (std::string& heading : table.headings)
    if (heading.ends_with("(N.s)")) heading.replace(heading.size() - 5, 5, "(N·s)");
  for (const CaseFigures& f : c.cases) {
    std::vector<PageCell> row = figure_cells(table_row(f));
    // Cell 1 is the Caso. Only a case that wrote its page gets the link, which would otherwise
    // lead nowhere.
    if (f.has_page)
      row[1].link = relative_link(
          dir, f.folder + "/resultados/" + cp1252_to_utf8(f.caso) + "_relatorio.html");
    table.rows.push_back(std::move(row));
  }
  for (const std::vector<std::string>& row : statistics_rows(c))
    table.footer.push_back(figure_cells(row));
  cases.grids.push_back(std::move(table));
  if (ok < c.cases.size()) {
    PageGrid failed{"Casos com falha", {"pasta", "código", "primeira linha de erro"}, {}, {}};
    for (const CaseFigures& f : c.cases)
      if (!f.succeeded())
        failed.rows.push_back(cells({f.folder, std::to_string(f.status), f.error}));
    cases.grids.push_back(std::move(failed));
  }

  std::vector<PageSection> sections = {std::move(cases)};
  // Without a successful case both charts would have no series, so the section is left out.
  if (ok > 0) {
    PageSection curves;
    curves.id = "curvas";
    curves.title = "Curvas sobrepostas";
    curves.charts.push_back(overlay_page_chart(c, true));
    curves.charts.push_back(overlay_page_chart(c, false));
    sections.push_back(std::move(curves));
  }
  sections.insert(sections.end(), more.begin(), more.end());
  PageList written{
      "arquivos", "Arquivos", "Arquivos da comparação", "Os arquivos da comparação, nesta pasta.",
      "",         {}};
  // Name and link are the same text because the files lie beside the page.
  for (const std::string& f : files) written.items.push_back({f, f});
  return page_html(frame, sections, {written});
}
