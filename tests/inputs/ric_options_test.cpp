// The keys of openMotor's motor files: the file switches the burn rate on as
// the grain's keys do, and the sets the options refuse before the file is read.
#include <gtest/gtest.h>

#include <string>

#include "inputs/options_file.hpp"
#include "support/error_of.hpp"

namespace {

// The text is handed to LineSource together with this path, so no file is opened; refusals must
// give the path back.
const std::string kPath = "./entrada/propulsigraf_3p0_opcoes.txt";

Options read(const std::string& text) {
  CaseData c;
  c.M = 4.9963;
  LineSource source(kPath, text);
  return read_options_file(source, c);
}

TEST(RicOptions, TheMotorFileIsTheGrain) {
  // The quotes let the file name hold a blank: they are dropped from the value and the blank
  // stays.
  const Options o = read(
      "ric_arquivo = 'hanaro motor.ric'\npropelente_ric = 1\nric = 1\n"
      "queima_faixa_pressao = 0.4\n");
  EXPECT_EQ(o.ric_arquivo, "hanaro motor.ric");
  EXPECT_TRUE(o.propelente_ric);
  EXPECT_TRUE(o.ric);
  EXPECT_TRUE(o.burn_rate());
  EXPECT_EQ(o.queima_faixa_pressao, 0.4);
  // The counter-check: with no keys at all the burn rate stays off, so the file above is what
  // switched it on.
  EXPECT_FALSE(read("").burn_rate());
}

TEST(RicOptions, RefusedSets) {
  const std::pair<std::string, std::string> rows[] = {
      {"propelente_ric = 1\n",
       "linha 1: propelente_ric = 1 toma o propelente do arquivo do motor, que pede também a "
       "chave ric_arquivo"},
      {"ric = 1\n",
       "linha 1: ric = 1 escreve o motor ensaiado, que pede um grão: as chaves grao_* ou "
       "ric_arquivo"},
      {"ric_arquivo = m.ric\ngrao_densidade_kg_m3 = 1800\n",
       "linha 2: a chave grao_densidade_kg_m3 não pode vir com ric_arquivo (linha 1): o grão e a "
       "sua massa específica vêm do arquivo do motor"},
      {"ric_arquivo = ''\n", "linha 1: ric_arquivo = '': não pode ser vazio"},
  };
  for (const auto& [text, message] : rows) {
    const RunError e = error_of([&] { read(text); });
    EXPECT_EQ(e.file, kPath);
    EXPECT_EQ(e.what(), message) << text;
  }
}

}  // namespace
