// The burn rate's keys: their values and defaults, and each refusal naming
// the line and the fault, the checks against the case's M among them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inputs/options_file.hpp"
#include "support/error_of.hpp"

namespace {

// Checks how the options reader treats the grain and burn rate keys, entirely in memory. One
// complete grain block is fed through a LineSource to read_options_file, together with a case
// whose M is the only value set here. The first test takes values and defaults from that block;
// the second edits or extends it to break a rule, then compares the line and the words of the
// refusal.
const std::string kPath = "./entrada/propulsigraf_3p0_opcoes.txt";
// One key a line, so the expected line numbers below depend on this order: segments on 1,
// diameters on 2 and 3, length on 4, ends on 5, and anything appended on 6.
const std::string kGrain =
    "grao_segmentos = 5\ngrao_diametro_externo_mm = 90\ngrao_diametro_interno_mm = 30\n"
    "grao_comprimento_mm = 104.5\ngrao_faces_inibidas = 0\n";

Options read(const std::string& text, double M = 4.9963) {
  CaseData c;
  c.M = M;
  LineSource source(kPath, text);
  return read_options_file(source, c);
}

TEST(BurnRateOptions, TheGrainSwitchesTheOutputsOnAndTheBandHasItsDefaults) {
  EXPECT_FALSE(read("").burn_rate());
  const Options o = read(kGrain);
  // An ASSERT, since the optional keys are dereferenced right after it.
  ASSERT_TRUE(o.burn_rate());
  EXPECT_EQ(*o.grao_segmentos, 5);
  EXPECT_EQ(*o.grao_comprimento_mm, 104.5);
  EXPECT_EQ(*o.grao_faces_inibidas, 0);
  EXPECT_FALSE(o.grao_densidade_kg_m3 || o.queima_pressao_min_mpa);
  EXPECT_EQ(o.queima_faixa_pressao, 0.3);
  EXPECT_EQ(o.queima_corte_alma, 0.05);
  EXPECT_EQ(o.queima_pressao, "absoluta");
  const Options band = read(kGrain +
                            "grao_densidade_kg_m3 = 1800\nqueima_faixa_pressao = 0.5\n"
                            "queima_pressao_min_mpa = 2\nqueima_corte_alma = 0\n"
                            "queima_pressao = manometrica\n");
  EXPECT_EQ(*band.grao_densidade_kg_m3, 1800);
  EXPECT_EQ(band.queima_faixa_pressao, 0.5);
  EXPECT_EQ(*band.queima_pressao_min_mpa, 2);
  EXPECT_EQ(band.queima_corte_alma, 0);
  EXPECT_EQ(band.queima_pressao, "manometrica");
}

TEST(BurnRateOptions, RefusalsNameTheLineAndTheFault) {
  struct Row {
    std::string text;
    long line;
    const char* what;
    double M = 4.9963;
  };
  // The text replaced must occur in kGrain: otherwise find gives npos and replace throws
  // std::out_of_range. The edits keep the number of lines.
  auto with = [](const std::string& from, const std::string& to) {
    std::string t = kGrain;
    return t.replace(t.find(from), from.size(), to);
  };
  // The grain's volume is 5 x pi/4 x (0.09² - 0.03²) x 0.1045 = 0.0029547 m³, so M = 8 would need
  // about 2708 kg/m³ and is refused, while the default 4.9963 needs about 1691.
  const std::vector<Row> rows = {
      {with("segmentos = 5", "segmentos = 0"), 1, "deve ser um inteiro de 1 a 1000"},
      {with("interno_mm = 30", "interno_mm = 0"), 3, "deve ser maior que 0"},
      {with("interno_mm = 30", "interno_mm = 90"), 2,
       "grao_diametro_externo_mm deve ser maior que grao_diametro_interno_mm (linha 3)"},
      {with("comprimento_mm = 104.5", "comprimento_mm = -1"), 4, "deve ser maior que 0"},
      {with("inibidas = 0", "inibidas = 3"), 5, "deve ser 0 (BATES), 1 ou 2"},
      {with("inibidas = 0", "inibidas = 1.0"), 5, "deve ser um número inteiro"},
      {"\ngrao_faces_inibidas = 2\n", 2,
       "grao_faces_inibidas liga a taxa de queima, que pede também a chave grao_segmentos"},
      {"grao_comprimento_mm = 40\ngrao_segmentos = 1\n", 1,
       "grao_comprimento_mm liga a taxa de queima, que pede também a chave "
       "grao_diametro_externo_mm"},
      {kGrain, 4, "o grão é pequeno demais para a massa de propelente M (item 5 do caso)", 8},
      {kGrain + "grao_densidade_kg_m3 = 0\n", 6, "deve ser maior que 0"},
      {kGrain + "queima_faixa_pressao = 1\n", 6, "deve ser maior que 0 e menor que 1"},
      {kGrain + "queima_corte_alma = 0.5\n", 6, "deve ser de 0 a menos de 0.5"},
      {kGrain + "queima_pressao_min_mpa = -1\n", 6, "deve ser maior que 0"},
      {kGrain + "queima_pressao = gauge\n", 6, "deve ser um destes: absoluta, manometrica"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const RunError e = error_of([&] { read(row.text, row.M); });
    EXPECT_EQ(e.file, kPath);
    const std::string expected = "linha " + std::to_string(row.line) + ": ";
    // rfind from position 0 matches only at the start of the message.
    EXPECT_EQ(std::string(e.what()).rfind(expected, 0), 0u) << e.what();
    EXPECT_NE(std::string(e.what()).find(row.what), std::string::npos) << e.what();
  }
  // 2500 kg/m³ is the densest grain accepted.
  EXPECT_NO_THROW(read(kGrain, 2500 * 5 * 0.25 * 3.141592653589793 * 0.0072 * 0.1045 * 0.999999));
}

}  // namespace
