#pragma once
#include <string>
#include <vector>

#include "campaign/comparison.hpp"
#include "page/page_model.hpp"

// campanha.html, the campaign's comparison as one web page, written by the
// case page's writer (page/page_html.hpp): the same styles, chart library,
// escaping and print layout.

/// The link from the folder `dir` to `file` (both UTF-8, as given or relative
/// to the current folder), relative, with "/": "../ensaio1/resultados/p01_relatorio.html";
/// "" when there is none (another drive).
std::string relative_link(const std::string& dir, const std::string& file);

/// A chart of every successful case's curve (thrust or pressure) from its own
/// start of burn, "<pasta> (<Caso>)" each: the x are all the curves' times,
/// each curve drawn through its own points and read between them on a
/// straight line (no value outside its own times).
PageChart overlay_page_chart(const Comparison& c, bool thrust);

/// The page's text (UTF-8, LF): the cases' table with the strings of
/// campanha.txt (Caso a link to the case's page when it wrote one, relative
/// from `dir`, the comparison folder), the statistics rows, the failed cases
/// with their status and first error line, the two overlaid curves, and a
/// link to each of the comparison's `files` (names in `dir`); the sections
/// `more` after the curves.
std::string comparison_page_html(const Comparison& c, const std::string& dir,
                                 const std::vector<std::string>& files,
                                 const std::vector<PageSection>& more = {});
