// The pressure record's forms: separators, decimal marks, heading, line ends;
// and the lines it refuses, each named by its line.
#include "inputs/pressure_record.hpp"

#include <gtest/gtest.h>

#include "support/error_of.hpp"

namespace {

// pa is the ambient pressure in Pa. It enters the result only when pressao_referencia is
// manometrica; with default options the values are taken as absolute bar and come back unchanged.
MeasuredPressure read(const std::string& text, const Options& o = {}, double pa = 93000) {
  LineSource source("./entrada/p.csv", text);
  return read_pressure_record(source, o, pa);
}

TEST(PressureRecord, AcceptedForms) {
  struct Row {
    const char* name;
    std::string text;
  };
  // All rows spell the same three samples, so one pair of expected vectors serves them all. In the
  // semicolon row the comma is the decimal mark, so 0,01;2,25 is one sample and not four fields;
  // in the comma rows it separates the fields.
  const Row rows[] = {
      {"blanks", "0 1.5\n0.01 2.25\n0.03 -0.5\n"},
      {"tabs and CR LF", "0\t1.5\r\n0.01\t2.25\r\n0.03\t-0.5\r\n"},
      {"commas, blanks around them", "0,1.5\n0.01 , 2.25\n0.03,-0.5"},
      {"a heading", "time,pressure\n0,1.5\n0.01,2.25\n0.03,-0.5\n"},
      {"semicolons and decimal commas, a heading",
       "tempo;pressão\r\n0;1,5\r\n0,01;2,25\r\n3E-2;-0,5\r\n"},
      {"exponents, signs, a blank line and a UTF-8 mark",
       "\xEF\xBB\xBF+0e0 15e-1\n\n1.0E-2 2.25\n.03 -.5\n"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const MeasuredPressure m = read(r.text);
    // Equality is exact: 3E-2, .03 and 0.03 must all round to the same double as the literal.
    EXPECT_EQ(m.t, (std::vector<double>{0, 0.01, 0.03}));
    EXPECT_EQ(m.p_bar, (std::vector<double>{1.5, 2.25, -0.5}));
    EXPECT_EQ(m.path, "./entrada/p.csv");
  }
}

TEST(PressureRecord, ConvertsToAbsoluteBarAsItReads) {
  Options o;
  o.pressao_unidade = "kPa";
  o.pressao_referencia = "manometrica";
  // The times start at 100 s, since a record only has to grow and need not begin at 0. The first
  // pressure is 250 kPa = 2.5 bar plus 93000 Pa = 0.93 bar, so 3.43 bar absolute; a gauge reading
  // of 0 gives the ambient pressure alone.
  const MeasuredPressure m = read("100 250\n101 0\n", o, 93000);
  EXPECT_DOUBLE_EQ(m.p_bar[0], 2.5 + 0.93);
  EXPECT_DOUBLE_EQ(m.p_bar[1], 0.93);
}

// Numbers beyond the doubles: a tiny one reads as 0 or the nearest subnormal,
// as in the other input files; a pressure that is finite in the file but not
// once converted to bar is refused on its line.
TEST(PressureRecord, NumbersAtTheEdgesOfTheDoubles) {
  // 1e-400 becomes 0, and 1e-320 survives as a subnormal, still greater than 0, so the rule of
  // growing times holds. The last pressure is the largest finite double and passes because bar
  // needs no scaling.
  const MeasuredPressure m = read("1e-400 2e-400\n1e-320 1e-310\n0.5 1.7976931348623157e308\n");
  EXPECT_EQ(m.t, (std::vector<double>{0, 1e-320, 0.5}));
  EXPECT_EQ(m.p_bar, (std::vector<double>{0, 1e-310, 1.7976931348623157e308}));

  Options o;
  o.pressao_unidade = "MPa";
  // 1 MPa is 10 bar, so 1e308 would become 1e309, past the largest double of about 1.8e308. The
  // number itself reads well, which is why the message speaks of the conversion.
  const RunError e = error_of([&] { read("0 1\n0.1 1e308\n", o); });
  EXPECT_EQ(e.file, "./entrada/p.csv");
  EXPECT_EQ(std::string(e.what()),
            "linha 2: o valor de pressão '1e308' MPa, convertido para bar, não é um número finito "
            "(fora da faixa)");
  // The unit is still MPa from above. 1e307 becomes 1e308 bar and stays finite, and the 0.93 bar
  // of ambient pressure is far too small to change it.
  o.pressao_referencia = "manometrica";
  EXPECT_DOUBLE_EQ(read("0 1e307\n", o).p_bar.at(0), 1e308);
}

TEST(PressureRecord, RefusedLinesNameTheLine) {
  // The whole message is compared, so any change to the reader's wording has to be repeated here.
  struct Row {
    std::string text;
    std::string message;
  };
  const Row rows[] = {
      {"", "o registro de pressão não tem nenhuma amostra (tempo e pressão)"},
      {"tempo,pressao\r\n\r\n", "o registro de pressão não tem nenhuma amostra (tempo e pressão)"},
      {"0 1\n0.1 abc\n",
       "linha 2: o valor de pressão 'abc' não é um número (cada linha: tempo em s e pressão, "
       "separados por espaços, tabulações ou vírgula com ponto decimal, ou por ; com vírgula "
       "decimal)"},
      {"0 1\nt 2\n",
       "linha 2: o tempo 't' não é um número (cada linha: tempo em s e pressão, "
       "separados por espaços, tabulações ou vírgula com ponto decimal, ou por ; com "
       "vírgula decimal)"},
      {"0 1\n0.1 NaN\n",
       "linha 2: o valor de pressão 'NaN' não é um número finito (NaN e infinito não são aceitos)"},
      {"0 1\n-inf 2\n",
       "linha 2: o tempo '-inf' não é um número finito (NaN e infinito não são aceitos)"},
      {"0 1\n0.1 1e999\n",
       "linha 2: o valor de pressão '1e999' não é um número finito (fora da faixa)"},
      {"h\n0 1\n0.5 2\n0.5 3\n",
       "linha 4: o tempo 0.5 s não é maior que o da amostra anterior (0.5 s, linha 3): os tempos "
       "devem crescer"},
      {"0 1\n1 2\n0.9 3\n",
       "linha 3: o tempo 0.9 s não é maior que o da amostra anterior (1 s, linha 2): os tempos "
       "devem crescer"},
      {"0 1\n0.1\n",
       "linha 2: falta a pressão: espera-se o tempo e a pressão (cada linha: tempo em s e "
       "pressão, separados por espaços, tabulações ou vírgula com ponto decimal, ou por ; com "
       "vírgula decimal)"},
      {"0 1 7\n",
       "linha 1: há mais de dois campos; espera-se só o tempo e a pressão (cada linha: tempo em s "
       "e pressão, separados por espaços, tabulações ou vírgula com ponto decimal, ou por ; com "
       "vírgula decimal)"},
      {"0;1,5\n0,1;2.5\n",
       "linha 2: o valor de pressão '2.5' tem ponto: com ; a marca decimal é a "
       "vírgula"},
      {"0,1.5\n0.1;2.5\n",
       "linha 2: o arquivo separa os campos com espaços, tabulações ou vírgulas, mas esta linha "
       "usa ; (cada linha: tempo em s e pressão, separados por espaços, tabulações ou vírgula com "
       "ponto decimal, ou por ; com vírgula decimal)"},
      {"0;1\n0,5 2\n",
       "linha 2: com ; os campos são separados só por ; (cada linha: tempo em s e pressão, "
       "separados por espaços, tabulações ou vírgula com ponto decimal, ou por ; com vírgula "
       "decimal)"},
      {"0;1\n1 , 2\n",
       "linha 2: o arquivo separa os campos com ; (vírgula decimal), mas esta linha não (cada "
       "linha: tempo em s e pressão, separados por espaços, tabulações ou vírgula com ponto "
       "decimal, ou por ; com vírgula decimal)"},
      {"0 1\n0.1, \t\r\n",
       "linha 2: falta um número depois do separador (cada linha: tempo em s e pressão, "
       "separados por espaços, tabulações ou vírgula com ponto decimal, ou por ; com vírgula "
       "decimal)"},
      {"0 1\n0.1 1e\n",
       "linha 2: o valor de pressão '1e' não é um número (cada linha: tempo em s e pressão, "
       "separados por espaços, tabulações ou vírgula com ponto decimal, ou por ; com vírgula "
       "decimal)"},
      {"\ntempo pressao\n0 1\n",
       "linha 2: o tempo 'tempo' não é um número (cada linha: tempo em s e pressão, separados "
       "por espaços, tabulações ou vírgula com ponto decimal, ou por ; com vírgula decimal)"},
      {"0,,1.5\n",
       "linha 1: campo vazio entre dois separadores (cada linha: tempo em s e "
       "pressão, separados por espaços, tabulações ou vírgula com ponto decimal, ou "
       "por ; com vírgula decimal)"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    // The row is read with default options, so none of these refusals depends on a unit or a
    // reference.
    const RunError e = error_of([&] { read(r.text); });
    EXPECT_EQ(e.file, "./entrada/p.csv");
    EXPECT_EQ(std::string(e.what()), r.message);
  }
}

}  // namespace
