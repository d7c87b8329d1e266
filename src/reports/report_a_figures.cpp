/*
 * Gives report A's figures as name, description and value entries, for showing outside the text
 * file. Small helpers turn one number into the fixed-width text the report prints, and
 * report_a_blocks arranges the results under headings. The formats, units and headings repeat
 * those of write_report_a by hand, so a change to one has to be made in the other as well. The
 * expansion wording is shared by both through expansion_mode_text.
 */
#include "reports/report_a_figures.hpp"

#include "figures/chamber_figures.hpp"
#include "figures/motor_class.hpp"
#include "figures/performance.hpp"
#include "run/paths.hpp"
#include "textio/cp1252.hpp"
#include "textio/format.hpp"

namespace {

// A value in one of report A's fields.
std::string field(const char* format, FieldValue value) {
  // The pattern arrives as an argument, so it is parsed anew on each call, unlike the static
  // formats of the report itself.
  const Format f = Format::parse(format);
  std::string out;
  f.write(out, {value}, "");
  return out;
}

// 354.3149 becomes "   3.543149E+02": one digit before the point, six after, right-aligned in 15
// characters. The padding blanks stay in the value.
FigureLine e6(const char* name, const char* description, double value) {
  return {name, description, field("(1PE15.6)", value)};
}

// Seven decimals, used for the times ti, tf, dt and tq.
FigureLine e7(const char* name, const char* description, double value) {
  return {name, description, field("(1PE15.7)", value)};
}

}  // namespace

// Each branch returns a string literal, so the pointer stays valid for the whole run and needs no
// freeing. write_report_a converts the text to Windows-1252; report_a_blocks uses it as it is.
const char* expansion_mode_text(std::int32_t mode) {
  switch (mode) {
    case 0:
      return "ATÉ A GARGANTA";
    case 1:
      return "ÓTIMA";
    default:
      return "ATÉ UM DIÂMETRO FIXO";
  }
}

std::vector<FigureBlock> report_a_blocks(const RunState& s) {
  const CaseData& in = s.in;
  const ChamberPressure p = chamber_pressure(s);
  const ModelErrors e = model_errors(s);
  const EmbarkedMasses m = embarked_masses(s);
  // A name alone does not identify a figure: "F real" occurs five times in one block, and fm, c
  // and It occur both as measured and as modelled values, so the block heading and the description
  // are needed too. M and the mass flows are multiplied by 1000 to go from kilograms to grams; the
  // embarked masses are taken as they come.
  return {
      {" ---------- DADOS ----------",
       {
           {"original", "nome do arquivo de dados originais de eMuxo versus tempo",
            std::string(trim_blanks(in.original))},
           e7("ti", "tempo original inicial (s)", in.ti),
           e7("tf", "tempo original final (s)", in.tf),
           e6("Fcor", "valor de corte do empuxo da curva de empuxo (N)", in.Fcor),
           e6("M", "massa de propelente (g)", in.M * 1000),
           {"w", "freqüência da aquisição de dados (Hz)", field("(I6)", in.w)},
           e7("dt", "intervalo de tempo entre duas medidas (s)", s.dt),
           e6("go", "aceleração gravitacional ao nível do mar (m/s2)", kGo),
           {"nmax", "número máximo de pontos para a curva de empuxo", field("(I8)", in.nmax)},
           {"nc", "número de pontos da curva processada", field("(I6)", s.nc)},
       }},
      {" ---------- RESULTADOS PRINCIPAIS ----------",
       {
           e6("It", "impulso total real (Ns)", s.It),
           e6("Fmed", "empuxo médio (N)", s.Fmed),
           e7("tq", "tempo de queima (s)", s.tq),
           {"classe", "classificação do motor", motor_designation(s.classe, s.Fmed)},
       }},
      {" ---------- OUTROS RESULTADOS ----------",
       {
           e6("fm", "fluxo de massa médio = M/tq (g/s)", in.M / s.tq * 1000),
           e6("c", "velocidade de exaustão efetiva média (m/s)", s.c),
           e6("Is", "impulso específico médio (s)", s.Is),
       }},
      {" ---------- EMPUXO ----------",
       {
           e6("F real", "média (N)", s.Fmed),
           e6("F real", "máximo (N)", s.Fmax),
           e6("F real", "mínimo (N)", s.Fmin),
           e6("F real", "máximo / média", s.Fmax / s.Fmed),
           e6("F real", "mínimo / média", s.Fmin / s.Fmed),
       }},
      {std::string(" ---------- RESULTADOS ADMITINDO EXPANSÃO ") + expansion_mode_text(in.mode) +
           " ----------",
       {
           e6("fm", "fluxo de massa médio = M/tq (g/s)", s.fm_num * 1000),
           e6("c", "velocidade de exaustão efetiva média (m/s)", s.c_num),
           e6("It", "impulso total (N.s)", s.It_num),
           e6("Efm", "erro do fluxo de massa (%)", e.Efm),
           e6("Ec", "erro da velocidade de exaustão efetiva média (%)", e.Ec),
           e6("EIt", "erro do impulso total (%)", e.EIt),
           e6("pmed", "pressão média (Bar)", p.pmed_bar),
           e6("pmax", "pressão máxima (Bar)", p.pmax_bar),
       }},
      {" ---------- MASSAS EMBARCADAS ESTIMADAS ----------",
       {
           e6("gases", "Massa de gases embarcada estimada (g)", m.gas),
           e6("condensado", "Massa de condensado embarcada estimada (g)", m.condensate),
           e6("propelente", "Massa de propelente embarcada estimada (g)", m.propellant),
       }},
  };
}
