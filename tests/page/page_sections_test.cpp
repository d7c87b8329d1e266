#include "page/page_sections.hpp"

#include <gtest/gtest.h>

namespace {

// A report's lines as page tables: a real's field is a number for the page,
// its unit taken from the description; a text stays a text even when it
// reads as a number (a record named "1.50").
TEST(PageTables, ReportFieldsAreNumbersAndItsTextsStayTexts) {
  const std::vector<PageTable> tables =
      page_tables({{" ---------- DADOS ----------",
                    {figure("It", "impulso total real (Ns)", 354.3149),
                     figure_text("original", "registro de empuxo", "1.50"),
                     figure_text("fator", "fator (% da leitura)", "2")}}});
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0].title, "DADOS");
  ASSERT_EQ(tables[0].figures.size(), 3u);
  const PageFigure& it = tables[0].figures[0];
  EXPECT_EQ(it.description, "impulso total real");
  EXPECT_EQ(it.unit, "Ns");
  EXPECT_EQ(it.value, "3.543149E+02");
  EXPECT_EQ(it.shown, FigureShown::number);
  EXPECT_EQ(tables[0].figures[1].value, "1.50");
  EXPECT_EQ(tables[0].figures[1].shown, FigureShown::text);
  EXPECT_EQ(tables[0].figures[2].description, "fator (% da leitura)") << "a unit has no blank";
}

}  // namespace
