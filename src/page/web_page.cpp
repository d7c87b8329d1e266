/*
 * Assembles the page's text from the page model and writes it to the results folder. web_page_html
 * depends only on its arguments, while write_web_page hands it the warnings and files recorded up
 * to that moment, so anything recorded later is absent from the page.
 */
#include "page/web_page.hpp"

#include "output/warnings.hpp"
#include "page/html_text.hpp"
#include "page/page_html.hpp"
#include "run/paths.hpp"
#include "run/written_files.hpp"
#include "textio/cp1252.hpp"
#include "textio/output_file.hpp"

namespace {

// The link from the page (in resultados/) to a file the run names so.
std::string link_of(const std::string& utf8_path) {
  std::string p = utf8_path;
  // "./" must go first, or the next test would miss "./resultados/p01_saida_A.txt", which becomes
  // "p01_saida_A.txt" (11 is the length of "resultados/"). "./gnu/a.gnu" becomes "../gnu/a.gnu".
  if (p.rfind("./", 0) == 0) p.erase(0, 2);
  if (p.rfind("resultados/", 0) == 0) return p.substr(11);
  return "../" + p;
}

}  // namespace

std::string web_page_html(const WebPage& page, const std::vector<std::string>& warnings,
                          const std::vector<std::string>& files) {
  // The last member carries markup of its own, so the case name has to be escaped here.
  PageFrame frame{page.caso + " – " + page.titulo, page.titulo,
                  "Caso <span id=\"caso\">" + html_escaped(page.caso) +
                      "</span> · relatório do propulsigraf_3p0 " PROPULSIGRAF_VERSION};
  PageList notices{"avisos", "Avisos", "Avisos", "", "A execução não deu nenhum aviso.", {}};
  for (const std::string& w : warnings) notices.items.push_back({w, ""});
  PageList written{"arquivos",
                   "Arquivos",
                   "Arquivos escritos",
                   "Os arquivos que a execução escreveu, na ordem em que foram escritos; os "
                   "dados completos estão neles.",
                   "",
                   {}};
  for (const std::string& f : files) {
    const std::string link = link_of(cp1252_to_utf8(f));
    written.items.push_back({link, link});
  }
  return page_html(frame, page.sections, {notices, written});
}

void write_web_page(const RunState& s, const WebPage& page) {
  OutputFile file(result_path(s.in.Caso, "_relatorio.html"));
  file.buffer() = web_page_html(page, warnings(), written_files());
  file.close();
}
