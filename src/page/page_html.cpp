/*
 * Builds a whole web page in one string, from top to bottom: the head with its styles, the
 * heading, the links, the sections, the lists, then the charts' data and the scripts. The helper
 * functions each append one element to the shared Html buffer, so the order of the calls is the
 * order on the page. Charts take two paths: their figure goes into the section at once, while
 * their JSON gathers in a separate string written after the lists.
 */
#include "page/page_html.hpp"

#include <optional>
#include <string_view>

#include "page/html_text.hpp"
#include "page/page_assets.hpp"
#include "page/page_charts.hpp"
#include "page/page_numbers.hpp"
#include "run/paths.hpp"

namespace {

// A buffer that keeps markup and content apart: raw() appends as is, text() escapes first.
// Anything from the page model must go through text(), or be encoded beforehand, or its characters
// could be read as markup. Both return the object, so calls chain in output order.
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

// A number for people, its full text in the title.
void number(Html& h, const std::string& shown, std::string_view full) {
  h.raw("<span class=\"numero\" title=\"").text(full).raw("\">").text(shown).raw("</span>");
}

// A figure's value cell; its unit, "%" for a percentage.
std::string value_cell(Html& h, const PageFigure& f) {
  // A figure marked as text is not even tried as a number, so an input's "0010" keeps its zeros.
  const std::optional<double> read =
      f.shown == FigureShown::text ? std::nullopt : number_in_text(f.value);
  const bool is_number = read.has_value();
  const double v = read.value_or(0);
  // Numbers and short texts (a designation, a name) keep to one line at the
  // right; a longer text wraps, from the left.
  const bool one_line = is_number || f.value.size() <= 24;
  // The limit of 24 is in bytes, so an accented letter counts as two.
  h.raw(one_line ? "<td class=\"valor\">" : "<td class=\"valor texto\">");
  const std::string_view full = trim_blanks(f.value);
  // An empty or unreadable uncertainty gives no value here, and the figure is then shown alone.
  const std::optional<double> u = number_in_text(f.uncertainty);
  if (!is_number) {
    h.text(f.value);
  } else if (f.shown == FigureShown::percent) {
    // Percentages are tested before the uncertainty, so a percent figure shows no ±.
    // "2.500000E-01" is shown as 25, with the full text, still a fraction, in the title.
    number(h, page_number(v * 100), full);
  } else if (u) {
    // Rounded together, so that the value and its uncertainty end at the same decimal.
    const NumberWithUncertainty both = page_number_with_uncertainty(v, u.value_or(0));
    number(h, both.value, full);
    h.raw(" \xC2\xB1 ");
    number(h, both.uncertainty, trim_blanks(f.uncertainty));
  } else {
    number(h, page_number(v), full);
  }
  h.raw("</td>");
  // A percent figure whose text is not a number was written as it is, so it keeps its own unit.
  return is_number && f.shown == FigureShown::percent ? "%" : page_unit(f.unit);
}

void table(Html& h, const PageTable& t) {
  h.raw("<table class=\"figuras\" data-tabela=\"").text(t.title).raw("\">\n");
  if (!t.title.empty()) h.raw("<caption>").text(t.title).raw("</caption>\n");
  for (const PageFigure& f : t.figures) {
    h.raw("<tr><th>").text(f.name).raw("</th><td class=\"descricao\">").text(f.description);
    h.raw("</td>");
    // value_cell() writes its cell and returns the unit, so it must run before the unit's cell is
    // opened; called inside the chain below, it would put the value within that cell.
    const std::string unit = value_cell(h, f);
    h.raw("<td class=\"unidade\">").text(unit).raw("</td></tr>\n");
  }
  h.raw("</table>\n");
}

void cell(Html& h, const PageCell& c) {
  if (c.link.empty()) {
    h.text(c.text);
    return;
  }
  // The link is percent-encoded for the URL first, then escaped for the attribute.
  h.raw("<a href=\"").text(url_path(c.link)).raw("\">").text(c.text).raw("</a>");
}

void grid(Html& h, const PageGrid& g) {
  h.raw("<div class=\"grade\">\n<table class=\"grade\" data-tabela=\"").text(g.title).raw("\">\n");
  if (!g.title.empty()) h.raw("<caption>").text(g.title).raw("</caption>\n");
  h.raw("<thead><tr>");
  for (const std::string& heading : g.headings) h.raw("<th>").text(heading).raw("</th>");
  h.raw("</tr></thead>\n");
  // Writes a tbody or a tfoot with the same cell rules. A cell counts as a number if it has a
  // title, reads as a number or is "-".
  auto rows = [&h](const char* tag, const std::vector<std::vector<PageCell>>& rows) {
    h.raw("<").raw(tag).raw(">\n");
    for (const std::vector<PageCell>& row : rows) {
      h.raw("<tr>");
      for (const PageCell& c : row) {
        if (!c.title.empty())
          h.raw("<td class=\"numero\" title=\"").text(c.title).raw("\">");
        else
          h.raw(number_in_text(c.text) || c.text == "-" ? "<td class=\"numero\">" : "<td>");
        cell(h, c);
        h.raw("</td>");
      }
      h.raw("</tr>\n");
    }
    h.raw("</").raw(tag).raw(">\n");
  };
  rows("tbody", g.rows);
  if (!g.footer.empty()) rows("tfoot", g.footer);
  h.raw("</table>\n</div>\n");
}

void chart(Html& h, const PageChart& c, const ChartJson& data) {
  // The prefix keeps the figure's id apart from a section's: the burn rate's section and its chart
  // are both called "queima".
  h.raw("<figure class=\"grafico\" id=\"grafico_").text(c.id).raw("\">\n<figcaption>");
  h.text(c.title).raw("</figcaption>\n");
  if (c.one_at_a_time) {
    h.raw("<label class=\"escolha\">Grandeza: <select data-grafico=\"").text(c.id).raw("\">");
    for (std::size_t i = 0; i < c.series.size(); ++i) {
      // The option's value is the series' index, which is also the index of its view in the
      // chart's JSON when one_at_a_time is set.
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

void list(Html& h, const PageList& l) {
  h.raw("<section id=\"").text(l.id).raw("\">\n<h2>").text(l.title).raw("</h2>\n");
  // With no items and no `empty` text, the other branch runs and writes a ul without entries.
  if (l.items.empty() && !l.empty.empty()) {
    h.raw("<p class=\"nota\">").text(l.empty).raw("</p>\n");
  } else {
    if (!l.note.empty()) h.raw("<p class=\"nota\">").text(l.note).raw("</p>\n");
    h.raw("<ul class=\"").text(l.id).raw("\">\n");
    for (const PageCell& item : l.items) {
      h.raw("<li>");
      cell(h, item);
      h.raw("</li>\n");
    }
    h.raw("</ul>\n");
  }
  h.raw("</section>\n");
}

}  // namespace

std::string page_html(const PageFrame& frame, const std::vector<PageSection>& sections,
                      const std::vector<PageList>& lists) {
  Html h;
  // A JSON array under construction: a size above 1 means that a chart already follows the
  // bracket, so the next one needs a comma.
  std::string charts = "[";
  h.raw("<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n");
  h.raw("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n");
  h.raw("<meta name=\"generator\" content=\"propulsigraf_3p0 " PROPULSIGRAF_VERSION "\">\n");
  h.raw("<title>").text(frame.window_title).raw("</title>\n");
  h.raw("<style>\n").raw(kUplotStyle).raw("\n</style>\n<style>\n").raw(kPageStyle);
  h.raw("\n</style>\n</head>\n<body>\n");
  h.raw("<header>\n<h1 id=\"titulo\">").text(frame.heading).raw("</h1>\n");
  // The one text of the frame written raw, because it may hold markup; the caller must have
  // escaped its parts.
  h.raw("<p class=\"caso\">").raw(frame.subtitle_html).raw("</p>\n</header>\n");

  h.raw("<nav>\n<ul>\n");
  for (const PageSection& s : sections)
    h.raw("<li><a href=\"#").text(s.id).raw("\">").text(s.title).raw("</a></li>\n");
  for (const PageList& l : lists)
    h.raw("<li><a href=\"#").text(l.id).raw("\">").text(l.nav).raw("</a></li>\n");
  h.raw("</ul>\n</nav>\n<main>\n");

  for (const PageSection& s : sections) {
    h.raw("<section id=\"").text(s.id).raw("\">\n<h2>").text(s.title).raw("</h2>\n");
    // The id is fixed, so ids stay unique in the page only while a single section has a banner.
    if (!s.banner.empty())
      h.raw("<p class=\"designacao\" id=\"designacao\">").text(s.banner).raw("</p>\n");
    for (const std::string& n : s.notes) h.raw("<p class=\"nota\">").text(n).raw("</p>\n");
    if (!s.tables.empty()) {
      h.raw("<div class=\"tabelas\">\n");
      for (const PageTable& t : s.tables) table(h, t);
      h.raw("</div>\n");
    }
    for (const PageGrid& g : s.grids) grid(h, g);
    for (const PageChart& c : s.charts) {
      // Made once and used twice: the JSON for the data block, the note for the figure.
      const ChartJson data = chart_json(c);
      if (charts.size() > 1) charts += ",\n";
      charts += data.json;
      chart(h, c, data);
    }
    h.raw("</section>\n");
  }
  charts += "]";
  for (const PageList& l : lists) list(h, l);
  h.raw("</main>\n");
  // Raw, since character references are not decoded inside a script element; json_string() has
  // already replaced each "<". The data and uPlot come before the page's own script, so that both
  // are there when it runs.
  h.raw("<script type=\"application/json\" id=\"dados-graficos\">").raw(charts);
  h.raw("</script>\n<script>\n").raw(kUplotScript).raw("\n</script>\n<script>\n");
  h.raw(kPageScript).raw("\n</script>\n</body>\n</html>\n");
  // out() returns a reference, so without the move the whole page would be copied.
  return std::move(h.out());
}
