#pragma once
#include <string_view>

// The scripts and styles the web page holds inside it, embedded by the build
// (cmake/page_assets.cmake) from their files: the chart library uPlot 1.6.32
// (MIT, third_party/uplot/, from the npm registry) and the page's own script
// and styles (src/page/page_assets/). None of them holds "</script" or
// "</style" (the build refuses such a file).

extern const std::string_view kUplotScript;  // uPlot.iife.min.js
extern const std::string_view kUplotStyle;   // uPlot.min.css
extern const std::string_view kPageScript;   // page.js: the charts, built from the page's data
extern const std::string_view kPageStyle;    // page.css: screen and print layout
