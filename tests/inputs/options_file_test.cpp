// The options file, read from memory: the grammar of its lines, the kinds and
// ranges of its keys, the checks against the case, and every refusal naming
// the file and the line.
#include "inputs/options_file.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/error_of.hpp"

namespace {

// Passed to LineSource together with the text and compared with RunError::file in the refusal
// test, so the name given to the source must come back unchanged in the error.
const std::string kPath = "./entrada/propulsigraf_3p0_opcoes.txt";

// The case the options are checked against. M = 0.3 is the least motor_massa_total_kg accepted, so
// a file giving 0.2 is refused under this default.
CaseData a_case() {
  CaseData c;
  c.M = 0.3;
  return c;
}

// Each call parses its own text from the start, so a key given in one call cannot count as
// repeated in the next.
Options read(const std::string& text, const CaseData& c = a_case()) {
  LineSource source(kPath, text);
  return read_options_file(source, c);
}

TEST(OptionsFile, MissingFileGivesTheDefaultsAndCommentsOnlyAFilePresent) {
  // With a path and no text, the source has to look for the file itself; a file that isn't there
  // must yield defaults and not an error.
  LineSource missing("./no/such/options.txt");
  const Options none = read_options_file(missing, a_case());
  EXPECT_FALSE(none.present);
  EXPECT_FALSE(none.certificacao || none.eng || none.rse || none.csv || none.grafico_resumo);
  EXPECT_EQ(none.eng_pontos_max, 100);
  EXPECT_EQ(none.motor_atrasos, "P");
  EXPECT_EQ(none.motor_tipo, "single-use");
  EXPECT_EQ(none.pressao_unidade, "bar");
  EXPECT_EQ(none.pressao_referencia, "absoluta");
  // These fields have no default text or number: each converts to false until its key is given.
  EXPECT_FALSE(none.motor_nome || none.pressao_arquivo || none.pressao_atraso_s);

  // CR LF, LF, blanks, a tab and an indented comment are mixed here. No key is set, yet present
  // must be true, which is what tells an empty options file from an absent one.
  const Options comments = read("! só comentários\r\n\r\n   \t\r\n  ! outro\n");
  EXPECT_TRUE(comments.present);
  EXPECT_FALSE(comments.certificacao || comments.eng || comments.grafico_resumo);
}

TEST(OptionsFile, EveryKindOfValueIsReadWithItsOwnSyntax) {
  // The lines deliberately mix CR LF with LF and blanks with tabs around the = sign, and the last
  // line has no line end. All the motor keys that eng = 1 asks for are given, otherwise the whole
  // file would be refused.
  const Options o = read(
      "certificacao=1\r\n"
      "  eng = 1   ! o motor para o OpenRocket\r\n"
      "rse\t=\t0\n"
      "eng_pontos_max = +150\n"
      "motor_diametro_mm = 2.9D1\n"
      "motor_comprimento_mm = 124.\n"
      "motor_massa_total_kg = 1.5e-1\n"
      "motor_nome = G80-7T\n"
      "motor_fabricante = 'Equipe''s'   ! apóstrofo dobrado\n"
      "motor_atrasos = '6-10-14'\n"
      "motor_tipo = reloadable\n"
      "pressao_arquivo = 'pressão medida.csv'\n"
      "pressao_unidade = kPa\n"
      "pressao_referencia = manometrica\n"
      "pressao_atraso_s = -.25\n"
      "grafico_resumo = 1",
      [] {
        // The file gives a total mass of 0.15 kg, which the default case with M = 0.3 would
        // refuse; M = 0.1 lets it through.
        CaseData c;
        c.M = 0.1;
        return c;
      }());
  EXPECT_TRUE(o.certificacao && o.eng && o.grafico_resumo);
  // rse is given as 0 while csv is not given at all; both must end up false.
  EXPECT_FALSE(o.rse || o.csv);
  EXPECT_EQ(o.eng_pontos_max, 150);
  // The exponent letter D is read like E, so 2.9D1 is 29. The comparisons of reals here are exact,
  // so parsing may not add any rounding of its own.
  EXPECT_EQ(o.motor_diametro_mm, 29.0);
  EXPECT_EQ(o.motor_comprimento_mm, 124.0);
  EXPECT_EQ(o.motor_massa_total_kg, 0.15);
  EXPECT_EQ(o.motor_nome, "G80-7T");
  // Inside apostrophes a doubled one stands for a single one: 'Equipe''s' gives Equipe's.
  EXPECT_EQ(o.motor_fabricante, "Equipe's");
  EXPECT_EQ(o.motor_atrasos, "6-10-14");
  EXPECT_EQ(o.motor_tipo, "reloadable");
  EXPECT_EQ(o.pressao_arquivo, "pressão medida.csv");
  EXPECT_EQ(o.pressao_unidade, "kPa");
  EXPECT_EQ(o.pressao_referencia, "manometrica");
  EXPECT_EQ(o.pressao_atraso_s, -0.25);
}

TEST(OptionsFile, ARealTooSmallForADoubleReadsAsZero) {
  // Underflow and overflow are treated differently: 1D-400 becomes 0, while 1D400 has no finite
  // double and is refused as not being a real number.
  EXPECT_EQ(read("pressao_atraso_s = 1D-400\n").pressao_atraso_s, 0.0);
  EXPECT_NE(std::string(error_of([] { read("pressao_atraso_s = 1D400\n"); }).what())
                .find("deve ser um número real"),
            std::string::npos);
}

TEST(OptionsFile, AnEndOfLineCommentOnlyStartsOutsideApostrophes) {
  // The first ! lies between apostrophes and belongs to the name; the second comes after the
  // closing one and starts the comment.
  const Options o = read("pressao_arquivo = 'p!1.csv' ! o arquivo\n");
  EXPECT_EQ(o.pressao_arquivo, "p!1.csv");
}

// Each row is one refused file: the message names the line and says what is wrong.
TEST(OptionsFile, RefusedLinesNameTheLineAndTheFault) {
  // The field what is only a fragment of the expected message, and line counts from 1 with blank
  // and comment lines included.
  struct Row {
    const char* text;
    long line;
    const char* what;
  };
  // 91 characters between the apostrophes, one more than the limit; text_90 sits exactly on it and
  // must be accepted.
  const std::string long_text = "'" + std::string(91, 'a') + "'";
  const std::string text_90 = "motor_fabricante = " + std::string(90, 'a') + "\n";
  // The bytes \xE3 and \xE9 are not valid UTF-8 on their own, yet the messages must show them as ã
  // and é. Checks that involve two keys or the case point at the key that raised them: eng = 1
  // without a mass is reported on the line of eng, though the missing key has no line. An integer
  // too large to hold, such as the one of twenty nines, is refused as not being an integer.
  const std::vector<Row> rows = {
      {"! ok\ngrafico_resumoo = 1\n", 2,
       "chave desconhecida 'grafico_resumoo' (seria 'grafico_resumo'?)"},
      {"cor = 1\n", 1, "chave desconhecida 'cor'"},
      {"eng = 1\neng = 0\n", 2, "a chave eng se repete (já foi dada na linha 1)"},
      {"eng 1\n", 1, "falta o sinal = depois de 'eng'"},
      {"\n\neng\n", 3, "falta o sinal ="},
      {"eng =\n", 1, "a chave eng está sem valor"},
      {"eng =   ! nada\n", 1, "a chave eng está sem valor"},
      {"Eng = 1\n", 1, "chave inválida 'Eng'"},
      {"press\xE3o_arquivo = p.csv\n", 1, "chave inválida 'pressão_arquivo'"},
      {"eng! = 1\n", 1, "falta o sinal = depois de 'eng'"},
      {"eng = s\xE9\n", 1, "eng = 'sé': deve ser 0 ou 1"},
      {"eng = 2\n", 1, "eng = '2': deve ser 0 ou 1"},
      {"eng = '1'\n", 1, "eng = '1': deve ser 0 ou 1"},
      {"eng = 1 0\n", 1, "texto a mais depois do valor de eng"},
      {"eng_pontos_max = 9\n", 1, "deve ser 0 (todos os pontos) ou de 10"},
      {"eng_pontos_max = 1.5\n", 1, "deve ser um número inteiro"},
      {"eng_pontos_max = +-0\n", 1, "deve ser um número inteiro"},
      {"eng_pontos_max = -\n", 1, "deve ser um número inteiro"},
      {"= 1\n", 1, "falta a chave antes do sinal ="},
      {"eng = 1\n \t= 0\n", 2, "falta a chave antes do sinal ="},
      {"eng_pontos_max = 99999999999999999999\n", 1, "deve ser um número inteiro"},
      {"motor_diametro_mm = 0\n", 1, "deve ser maior que 0"},
      {"motor_diametro_mm = abc\n", 1, "deve ser um número real"},
      {"motor_diametro_mm = 1e999\n", 1, "deve ser um número real"},
      {"motor_diametro_mm = NaN\n", 1, "deve ser um número real"},
      {"motor_diametro_mm = 1.5E\n", 1, "deve ser um número real"},
      {"motor_nome = 'G 80'\n", 1, "só pode ter letras sem acento"},
      {"motor_nome = a,b\n", 1, "tem vírgula ou apóstrofo"},
      {"motor_nome = 'G80\n", 1, "apóstrofo sem fechamento"},
      {"motor_nome = 'G80''\n", 1, "apóstrofo sem fechamento"},
      {"motor_fabricante = 'Equipe X'\n", 1, "uma só palavra"},
      {"motor_atrasos = 6--10\n", 1, "deve ser P ou segundos inteiros"},
      {"motor_atrasos = p\n", 1, "deve ser P ou segundos inteiros"},
      {"motor_tipo = Single-use\n", 1, "deve ser um destes: single-use, reloadable, hybrid"},
      {"pressao_unidade = kpa\n", 1, "deve ser um destes: bar, psi, kPa, MPa, Pa"},
      {"pressao_referencia = gauge\n", 1, "deve ser um destes: absoluta, manometrica"},
      {"pressao_arquivo = ''\n", 1, "não pode ser vazio"},
      {"pressao_atraso_s = 'x'\n", 1, "deve ser um número real"},
      {"eng = 1\nmotor_diametro_mm = 29\nmotor_comprimento_mm = 124\n", 1,
       "eng = 1 pede também a chave motor_massa_total_kg"},
      {"rse = 1\n", 1, "rse = 1 pede também a chave motor_diametro_mm"},
      {"\nmotor_massa_total_kg = 0.2\n", 2, "não pode ser menor que a massa de propelente M"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    // The Options returned by read are dropped; only the error matters.
    const RunError e = error_of([&] { read(row.text); });
    EXPECT_EQ(e.file, kPath);
    const std::string expected = "linha " + std::to_string(row.line) + ": ";
    EXPECT_EQ(std::string(e.what()).rfind(expected, 0), 0u) << e.what();
    EXPECT_NE(std::string(e.what()).find(row.what), std::string::npos) << e.what();
  }
  EXPECT_NE(std::string(error_of([&] { read("motor_fabricante = " + long_text + "\n"); }).what())
                .find("mais de 90 caracteres"),
            std::string::npos);
  // The counterpart of the refusal above: 90 characters, this time without apostrophes, pass
  // whole.
  EXPECT_EQ(read(text_90).motor_fabricante, std::string(90, 'a'));
}

}  // namespace
