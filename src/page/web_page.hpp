#pragma once
#include <string>
#include <vector>

#include "page/page_model.hpp"
#include "run/run_state.hpp"

// The report as one web page, "./resultados/<Caso>_relatorio.html", written
// last of all the run's files when relatorio_html = 1. One UTF-8 file, its
// scripts and styles inside: opening it reads no other file and makes no
// request. The same inputs give the same bytes (no clock, no random
// identifier, no absolute path). Its form, for a page with one section:
//
//   <!DOCTYPE html>
//   <html lang="pt-BR">
//   <head>
//   <meta charset="utf-8">
//   <title>p01 – Motor KNSB 38 mm</title>
//   <style>(uPlot's styles)</style><style>(the page's styles)</style>
//   </head>
//   <body>
//   <header><h1 id="titulo">Motor KNSB 38 mm</h1>
//   <p class="caso">Caso <span id="caso">p01</span> · relatório do propulsigraf_3p0 3.0.0</p>
//   </header>
//   <nav>(a link to each section)</nav>
//   <section id="resumo"><h2>Resultado</h2>
//   <p class="designacao" id="designacao">I134</p>
//   <div class="tabelas">
//   <table class="figuras" data-tabela="Do relatório A">
//   <caption>Do relatório A</caption>
//   <tr><th>It</th><td class="descricao">impulso total real</td>
//   <td class="valor"><span class="numero" title="3.543149E+02">354,3</span></td>
//   <td class="unidade">N·s</td></tr>
//   </table>
//   </div>
//   <figure class="grafico" id="grafico_empuxo_pressao">...</figure>
//   </section>
//   <section id="avisos">... one <li> per warning ...</section>
//   <section id="arquivos">... <li><a href="p01_saida_A.txt">p01_saida_A.txt</a></li> ...
//   <a href="../gnu/propulsigraf_2p0_curva_F-t2.gnu">...</a> ...</section>
//   <script type="application/json" id="dados-graficos">[(chart_json of each chart)]</script>
//   <script>(uPlot)</script><script>(the page's script)</script>
//   </body></html>
//
// Every text of the page model is escaped (html_escaped, json_string), so a
// title like "</script><b>x" shows as written. A figure's number is shown for
// people (page/page_numbers.hpp), the report's text in its title. Lines end
// in LF.

/// The page's text for `page`, the run's warnings (UTF-8) and the files it
/// wrote (Windows-1252 paths as the run names them: "./resultados/p01_saida_A.txt").
std::string web_page_html(const WebPage& page, const std::vector<std::string>& warnings,
                          const std::vector<std::string>& files);

/// Writes "./resultados/<Caso>_relatorio.html" with the warnings and written
/// files recorded so far; throws RunError when it cannot be written.
void write_web_page(const RunState& s, const WebPage& page);
