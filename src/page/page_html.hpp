#pragma once
#include <string>
#include <vector>

#include "page/page_model.hpp"

// The writer of the program's web pages (the case's report and the
// campaign's comparison): one UTF-8 text, its scripts and styles inside, every
// text of the model escaped (see page/web_page.hpp for its form).

/// What a page shows above its sections.
struct PageFrame {
  std::string window_title;   // <title>
  std::string heading;        // the <h1 id="titulo">
  std::string subtitle_html;  // the line under it, already escaped (html_escaped)
};

/// The page: the frame, a link to each section and list, the sections, the
/// lists, then the charts' data and the scripts.
std::string page_html(const PageFrame& frame, const std::vector<PageSection>& sections,
                      const std::vector<PageList>& lists);
