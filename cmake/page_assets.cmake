# The web page's scripts and styles, embedded in the program as a generated
# C++ source (see src/page/page_assets.hpp); nothing is fetched at build time.
set(PROPULSIGRAF_PAGE_ASSET_NAMES kUplotScript kUplotStyle kPageScript kPageStyle)
set(PROPULSIGRAF_PAGE_ASSET_FILES
    ${PROJECT_SOURCE_DIR}/third_party/uplot/uPlot.iife.min.js
    ${PROJECT_SOURCE_DIR}/third_party/uplot/uPlot.min.css
    ${PROJECT_SOURCE_DIR}/src/page/page_assets/page.js
    ${PROJECT_SOURCE_DIR}/src/page/page_assets/page.css)
set(PROPULSIGRAF_PAGE_ASSETS_CPP ${PROJECT_BINARY_DIR}/generated/page_assets.cpp)
string(REPLACE ";" "|" _page_names "${PROPULSIGRAF_PAGE_ASSET_NAMES}")
string(REPLACE ";" "|" _page_files "${PROPULSIGRAF_PAGE_ASSET_FILES}")
add_custom_command(
  OUTPUT ${PROPULSIGRAF_PAGE_ASSETS_CPP}
  COMMAND ${CMAKE_COMMAND} -DOUT=${PROPULSIGRAF_PAGE_ASSETS_CPP} "-DNAMES=${_page_names}"
          "-DFILES=${_page_files}" -P ${PROJECT_SOURCE_DIR}/cmake/embed_files.cmake
  DEPENDS ${PROPULSIGRAF_PAGE_ASSET_FILES} ${PROJECT_SOURCE_DIR}/cmake/embed_files.cmake
  COMMENT "Embedding the web page's scripts and styles"
  VERBATIM)
