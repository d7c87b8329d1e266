// Whole runs with the web page switched on: the page is the one file added,
// written after every other file (it lists them all), the same bytes in any
// folder, and it shows the run's warnings. What the page shows in a browser
// is checked by tests/browser/ (./test.sh).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/motor_case.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

const std::string kPage = "resultados/c01_relatorio.html";

// The targets of the page's links to files (not to its own sections).
std::set<std::string> file_links(const std::string& html) {
  std::set<std::string> links;
  for (std::size_t at = html.find("href=\""); at != std::string::npos;
       at = html.find("href=\"", at + 1)) {
    const std::size_t from = at + 6, to = html.find('"', from);
    if (html[from] != '#') links.insert(html.substr(from, to - from));
  }
  return links;
}

struct PageRunFiles {
  std::map<std::string, std::string> files;
  RunResult result;
  std::string work;
};

PageRunFiles run_with(const MotorCase& c, const std::string& options) {
  WorkDir dir;
  c.install(dir);
  dir.write("entrada/propulsigraf_3p0_opcoes.txt", options);
  PageRunFiles r{{}, dir.run(), dir.work().string()};
  r.files = dir.output_bytes();
  return r;
}

TEST(PageRun, AddsOnlyThePageWrittenLastAndTheSameInAnyFolder) {
  MotorCase c;
  c.set(kCharts, "1");
  const std::string options =
      "certificacao = 1\r\neng = 1\r\nmotor_diametro_mm = 29\r\n"
      "motor_comprimento_mm = 124.5\r\nmotor_massa_total_kg = 0.05\r\n";
  const PageRunFiles plain = run_with(c, options);
  ASSERT_EQ(plain.result.exit_code, 0) << describe(plain.result);
  PageRunFiles page = run_with(c, options + "relatorio_html = 1\r\n");
  ASSERT_EQ(page.result.exit_code, 0) << describe(page.result);
  EXPECT_EQ(page.result.out, plain.result.out);
  EXPECT_EQ(page.result.err, plain.result.err);

  ASSERT_EQ(page.files.count(kPage), 1u);
  const std::string html = page.files[kPage];
  page.files.erase(kPage);
  EXPECT_EQ(page.files, plain.files) << "the other files keep their bytes";

  // Every other file is listed, as a link relative to resultados/: they were
  // all written before the page.
  std::set<std::string> expected;
  for (const auto& [name, bytes] : plain.files)
    expected.insert(name.rfind("resultados/", 0) == 0 ? name.substr(11) : "../" + name);
  EXPECT_EQ(file_links(html), expected);

  EXPECT_EQ(
      html.rfind("<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">", 0),
      0u);
  EXPECT_EQ(html.find(page.work), std::string::npos) << "no absolute path";
  EXPECT_EQ(html.find("/tmp"), std::string::npos);

  const PageRunFiles again = run_with(c, options + "relatorio_html = 1\r\n");
  ASSERT_NE(again.work, page.work);
  EXPECT_EQ(again.files.at(kPage), html) << "the same bytes in another folder";
}

TEST(PageRun, ShowsTheRunsWarnings) {
  MotorCase c;
  const PageRunFiles r = run_with(c, "relatorio_html = 1\r\npressao_unidade = psi\r\n");
  ASSERT_EQ(r.result.exit_code, 0) << describe(r.result);
  const std::string prefix = "AVISO: ";
  ASSERT_EQ(r.result.err.rfind(prefix, 0), 0u) << r.result.err;
  const std::string warning =
      r.result.err.substr(prefix.size(), r.result.err.find('\n') - prefix.size());
  const std::string html = r.files.at(kPage);
  const std::size_t list = html.find("<ul class=\"avisos\">");
  ASSERT_NE(list, std::string::npos);
  EXPECT_EQ(html.find("<li>", list), list + 20);
  EXPECT_NE(html.find("<li>" + warning + "</li>", list), std::string::npos)
      << warning << "\n"
      << html.substr(list, 400);
}

// The text between `open` and `close` after `at`, moving `at` past it.
std::string between(const std::string& text, const std::string& open, const std::string& close,
                    std::size_t& at) {
  const std::size_t from = text.find(open, at);
  if (from == std::string::npos) return at = std::string::npos, "";
  const std::size_t begin = text.find('>', from + open.size() - 1) + 1;
  const std::size_t end = text.find(close, begin);
  at = end;
  return text.substr(begin, end - begin);
}

// An imported record: the import report's figure lines, every one in its
// order, name and value as the report prints them, in the page's inputs.
TEST(PageRun, ShowsTheImportReportsFiguresAsItPrintsThem) {
  MotorCase c;
  const PageRunFiles r =
      run_with(c, "relatorio_html = 1\r\nregistro_tara = inicio\r\nregistro_picos = mediana\r\n");
  ASSERT_EQ(r.result.exit_code, 0) << describe(r.result);
  std::vector<std::string> report;
  for (const std::string& line : crlf_lines(r.files.at("resultados/c01_importacao.txt"))) {
    const std::size_t a = line.find(" = "), b = line.find(" = ", a + 3);
    if (line.rfind("   ", 0) == 0 && b != std::string::npos)
      report.push_back(line.substr(3, a - 3) + " = " +
                       line.substr(line.find_first_not_of(' ', b + 3)));
  }
  const std::string& html = r.files.at(kPage);
  std::vector<std::string> page;
  for (std::size_t at = html.find("data-tabela=\"Registro importado");
       at != std::string::npos && at < html.find("</section>", html.find("id=\"entradas\""));
       at = html.find("data-tabela=\"Registro importado", at)) {
    const std::size_t end = html.find("</table>", at);
    for (std::size_t row = html.find("<tr>", at); row < end; row = html.find("<tr>", row)) {
      const std::string name = between(html, "<th>", "</th>", row);
      std::string value = between(html, "<td class=\"valor", "</td>", row);
      // A number's report text is its title.
      const std::size_t title = value.find(" title=\"");
      if (title != std::string::npos)
        value = value.substr(title + 8, value.find('"', title + 8) - title - 8);
      for (const auto& [ref, ch] : std::vector<std::pair<std::string, std::string>>{
               {"&gt;", ">"}, {"&lt;", "<"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}})
        for (std::size_t k = value.find(ref); k != std::string::npos; k = value.find(ref, k))
          value.replace(k, ref.size(), ch);
      page.push_back(cp1252(name + " = " + value));
    }
    at = end;
  }
  EXPECT_GT(report.size(), 20u);
  EXPECT_EQ(page, report);
}

// The inputs name the propellant the nozzle model used: the options' own
// properties, or the case's index and the program's fits.
TEST(PageRun, NamesThePropellantOfTheModel) {
  MotorCase c;
  struct Case {
    std::string options;
    std::vector<std::string> rows;  // name, value as shown (decimal comma)
  };
  const std::vector<Case> cases = {
      {"", {"índice", "0", "propriedades", "ajustes do programa"}},
      {"propelente_nome = 'AP/HTPB 70'\r\npropelente_k = 1.21\r\npropelente_t0_k = 3500\r\n"
       "propelente_massa_molar = 23.67\r\npropelente_fracao_condensada = 0.25\r\n",
       {"nome", "AP/HTPB 70", "k", "1,21", "T0", "3500", "M_molar", "23,67", "χ", "0,25"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.options);
    const PageRunFiles r = run_with(c, "relatorio_html = 1\r\n" + k.options);
    ASSERT_EQ(r.result.exit_code, 0) << describe(r.result);
    const std::string& html = r.files.at(kPage);
    std::size_t at = html.find("data-tabela=\"Propelente do modelo da tubeira\"");
    ASSERT_NE(at, std::string::npos);
    ASSERT_LT(at, html.find("</section>", html.find("id=\"entradas\"")));
    const std::size_t end = html.find("</table>", at);
    std::vector<std::string> rows;
    for (std::size_t row = html.find("<tr>", at); row < end; row = html.find("<tr>", row)) {
      rows.push_back(between(html, "<th>", "</th>", row));
      std::string value = between(html, "<td class=\"valor", "</td>", row);
      for (std::size_t tag = value.find('<'); tag != std::string::npos; tag = value.find('<'))
        value.erase(tag, value.find('>', tag) - tag + 1);  // the text shown
      rows.push_back(value);
    }
    EXPECT_EQ(rows, k.rows);
  }
}

TEST(PageRun, OffItWritesNoPage) {
  MotorCase c;
  const PageRunFiles r = run_with(c, "relatorio_html = 0\r\n");
  ASSERT_EQ(r.result.exit_code, 0) << describe(r.result);
  EXPECT_EQ(r.files.count(kPage), 0u);
}

}  // namespace
}  // namespace pgtest
