/*
 * Builds the run's report as a single HTML page with its styles, scripts and chart data inside it.
 * One pass over the sections writes tables and empty chart areas, while the JSON of the charts
 * gathers in a separate string that is placed near the end of the body. The page's script follows
 * that data, so the areas and the data already exist when it runs. Warnings and written files
 * close the visible part.
 */
#include "reports/web_page.hpp"

#include <cstdlib>

#include "output/warnings.hpp"
#include "reports/html_text.hpp"
#include "reports/page_assets.hpp"
#include "reports/page_charts.hpp"
#include "run/paths.hpp"
#include "run/written_files.hpp"
#include "textio/cp1252.hpp"
#include "textio/output_file.hpp"

namespace {

// Both appenders return the object so that calls chain. Content from the page, the warnings and
// the file names goes through text(), also inside attributes; raw() changes nothing and is for
// markup, the embedded assets and the JSON.
class Html {
 public:
  Html& raw(std::string_view s) {
    out_ += s;
    return *this;
  }
  Html& text(std::string_view utf8) {
    out_ += html_escaped(utf8);
    return *this;
  }
  std::string& out() { return out_; }

 private:
  std::string out_;
};

// A value that is a number, as the reports print them.
bool is_number(const std::string& v) {
  // strtod stops at the start of an empty string, which would equal its end and pass for a number.
  // Otherwise the whole text must be consumed: "12.5" counts, "12.5 N" does not.
  if (v.empty()) return false;
  char* end = nullptr;
  std::strtod(v.c_str(), &end);
  return end == v.c_str() + v.size();
}

void table(Html& h, const PageTable& t) {
  h.raw("<table class=\"figuras\" data-tabela=\"").text(t.title).raw("\">\n");
  if (!t.title.empty()) h.raw("<caption>").text(t.title).raw("</caption>\n");
  for (const PageFigure& f : t.figures) {
    h.raw("<tr><th>").text(f.name).raw("</th><td class=\"descricao\">").text(f.description);
    // Numbers and short texts (a designation, a name) keep to one line at the
    // right; a longer text wraps, from the left.
    const bool one_line = is_number(f.value) || f.value.size() <= 24;
    // The 24 are bytes, not letters: an accented letter takes two in UTF-8.
    h.raw(one_line ? "</td><td class=\"valor\">" : "</td><td class=\"valor texto\">");
    h.text(f.value);
    h.raw("</td><td class=\"unidade\">").text(f.unit).raw("</td></tr>\n");
  }
  h.raw("</table>\n");
}

void chart(Html& h, const PageChart& c, const ChartJson& data) {
  h.raw("<figure class=\"grafico\" id=\"grafico_").text(c.id).raw("\">\n<figcaption>");
  h.text(c.title).raw("</figcaption>\n");
  if (c.one_at_a_time) {
    h.raw("<label class=\"escolha\">Grandeza: <select data-grafico=\"").text(c.id).raw("\">");
    // The option's value is the series' position in c.series, not its label, so the order of the
    // series matters.
    for (std::size_t i = 0; i < c.series.size(); ++i) {
      h.raw("<option value=\"").raw(std::to_string(i)).raw("\">").text(c.series[i].label);
      if (!c.series[i].unit.empty()) h.raw(" (").text(c.series[i].unit).raw(")");
      h.raw("</option>");
    }
    h.raw("</select></label>\n");
  }
  h.raw("<div class=\"area\" data-grafico=\"").text(c.id).raw("\"></div>\n");
  if (!c.note.empty()) h.raw("<p class=\"legenda\">").text(c.note).raw("</p>\n");
  h.raw(
      "<p class=\"ajuda\">Arraste sobre o gráfico para ampliar; clique duas vezes para voltar. "
      "Os valores sob o cursor aparecem na legenda; clique numa série da legenda para "
      "mostrá-la ou escondê-la.</p>\n");
  if (!data.note.empty()) h.raw("<p class=\"reducao\">").text(data.note).raw("</p>\n");
  h.raw("</figure>\n");
}

// The link from the page (in resultados/) to a file the run names so.
std::string link_of(const std::string& utf8_path) {
  // The leading "./" has to go first, or the folder test would miss. "./resultados/a.csv" becomes
  // "a.csv" (11 is the length of "resultados/"), and "./gnu/a.gnu" becomes "../gnu/a.gnu".
  std::string p = utf8_path;
  if (p.rfind("./", 0) == 0) p.erase(0, 2);
  if (p.rfind("resultados/", 0) == 0) return p.substr(11);
  return "../" + p;
}

}  // namespace

std::string web_page_html(const WebPage& page, const std::vector<std::string>& warnings,
                          const std::vector<std::string>& files) {
  Html h;
  std::string charts = "[";
  h.raw("<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n");
  h.raw("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n");
  // The version is joined to the neighbouring literals at compile time, so it must be a macro that
  // expands to a string literal.
  h.raw("<meta name=\"generator\" content=\"propulsigraf_3p0 " PROPULSIGRAF_VERSION "\">\n");
  h.raw("<title>").text(page.caso).raw(" – ").text(page.titulo).raw("</title>\n");
  h.raw("<style>\n").raw(kUplotStyle).raw("\n</style>\n<style>\n").raw(kPageStyle);
  h.raw("\n</style>\n</head>\n<body>\n");
  h.raw("<header>\n<h1 id=\"titulo\">").text(page.titulo).raw("</h1>\n");
  h.raw("<p class=\"caso\">Caso <span id=\"caso\">").text(page.caso);
  h.raw("</span> · relatório do propulsigraf_3p0 " PROPULSIGRAF_VERSION "</p>\n</header>\n");

  h.raw("<nav>\n<ul>\n");
  for (const PageSection& s : page.sections)
    h.raw("<li><a href=\"#").text(s.id).raw("\">").text(s.title).raw("</a></li>\n");
  // These two ids are fixed, so no page section may use avisos or arquivos as its own id.
  h.raw("<li><a href=\"#avisos\">Avisos</a></li>\n");
  h.raw("<li><a href=\"#arquivos\">Arquivos</a></li>\n</ul>\n</nav>\n<main>\n");

  for (const PageSection& s : page.sections) {
    h.raw("<section id=\"").text(s.id).raw("\">\n<h2>").text(s.title).raw("</h2>\n");
    if (!s.banner.empty())
      h.raw("<p class=\"designacao\" id=\"designacao\">").text(s.banner).raw("</p>\n");
    for (const std::string& n : s.notes) h.raw("<p class=\"nota\">").text(n).raw("</p>\n");
    if (!s.tables.empty()) {
      h.raw("<div class=\"tabelas\">\n");
      for (const PageTable& t : s.tables) table(h, t);
      h.raw("</div>\n");
    }
    for (const PageChart& c : s.charts) {
      const ChartJson data = chart_json(c);
      // The string starts as "[", so a size above 1 means that a chart is already in it and a
      // comma is due. With no charts the result is "[]", still valid JSON.
      if (charts.size() > 1) charts += ",\n";
      charts += data.json;
      chart(h, c, data);
    }
    h.raw("</section>\n");
  }
  charts += "]";

  h.raw("<section id=\"avisos\">\n<h2>Avisos</h2>\n");
  if (warnings.empty()) {
    h.raw("<p class=\"nota\">A execução não deu nenhum aviso.</p>\n");
  } else {
    h.raw("<ul class=\"avisos\">\n");
    for (const std::string& w : warnings) h.raw("<li>").text(w).raw("</li>\n");
    h.raw("</ul>\n");
  }
  h.raw("</section>\n<section id=\"arquivos\">\n<h2>Arquivos escritos</h2>\n");
  h.raw(
      "<p class=\"nota\">Os arquivos que a execução escreveu, na ordem em que foram "
      "escritos; os dados completos estão neles.</p>\n<ul class=\"arquivos\">\n");
  for (const std::string& f : files) {
    const std::string path = cp1252_to_utf8(f);
    const std::string link = link_of(path);
    h.raw("<li><a href=\"").text(url_path(link)).raw("\">").text(link).raw("</a></li>\n");
  }
  h.raw("</ul>\n</section>\n</main>\n");
  // Browsers do not decode entities inside a script element, so the JSON goes in unescaped;
  // escaped quotes would no longer parse.
  h.raw("<script type=\"application/json\" id=\"dados-graficos\">").raw(charts);
  h.raw("</script>\n<script>\n").raw(kUplotScript).raw("\n</script>\n<script>\n");
  h.raw(kPageScript).raw("\n</script>\n</body>\n</html>\n");
  // out() returns a reference, so without the move the whole page would be copied.
  return std::move(h.out());
}

void write_web_page(const RunState& s, const WebPage& page) {
  OutputFile file(result_path(s.in.Caso, "_relatorio.html"));
  // Both lists are taken at this moment: a warning given or a file written after this call is not
  // on the page.
  file.buffer() = web_page_html(page, warnings(), written_files());
  file.close();
}
