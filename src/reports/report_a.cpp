/*
 * Prints the run's figures as a fixed-layout text report. The formats are parsed once, on the
 * first call, and each write then fills one with a list of values that must follow the order and
 * kind of its fields. Everything is appended to one file buffer, so the order of the write calls
 * is the order of the sections. Chamber pressures, model errors and embarked masses are derived
 * from the run state just before they are printed, so the state must already hold its final
 * results.
 */
#include "reports/report_a.hpp"

#include "figures/chamber_figures.hpp"
#include "figures/motor_class.hpp"
#include "figures/performance.hpp"
#include "reports/header_block.hpp"
#include "reports/report_a_figures.hpp"
#include "run/paths.hpp"
#include "textio/cp1252.hpp"
#include "textio/format.hpp"
#include "textio/output_file.hpp"

void write_report_a(const RunState& s) {
  // The report's texts are the program's own, byte for byte, as users' stored
  // reports and their readers have always had them: "eMuxo" (for empuxo) and
  // every accent or missing accent stay exactly as written.
  static const Format kData = Format::parse(
      "(/,/,' ---------- DADOS ----------',/,/,/,'   original = nome do arquivo de dados "
      "originais de eMuxo versus tempo = ',A,/,/,'   ti = tempo original inicial (s) = ',1PE15.7,"
      "/,/,'   tf = tempo original final (s)   = ',1PE15.7,/,/,'   Fcor = valor de corte do "
      "empuxo da curva de empuxo (N) = ',1PE15.6,/,/,'   M = massa de propelente (g) = ',1PE15.6,"
      "/,/,'   w = freqüência da aquisição de dados (Hz) = ',I6,/,/,'   dt = intervalo de tempo "
      "entre duas medidas (s) = ',1PE15.7,/,/,'   go = aceleração gravitacional ao nível do mar "
      "(m/s2) = ',1PE15.6,/,/,'   nmax = número máximo de pontos para a curva de empuxo = ',I8,/,"
      "'   nc = número de pontos da curva processada = ',I6)");
  static const Format kMain = Format::parse(
      "(/,/,' ---------- RESULTADOS PRINCIPAIS ----------',/,/,/,'   It  = impulso total real "
      "(Ns) = ',1PE15.6,/,/,'   Fmed   = empuxo médio (N) = ',1PE15.6,/,/,'   tq     = tempo de "
      "queima (s) = ',1PE15.7,/,/,'   classe = classificação do motor =   ',A)");
  static const Format kOther = Format::parse(
      "(/,/,' ---------- OUTROS RESULTADOS ----------',/,/,/,'   fm  = fluxo de massa médio = "
      "M/tq (g/s) = ',1PE15.6,/,/,'   c   = velocidade de exaustão efetiva média (m/s) = ',"
      "1PE15.6,/,/,'   Is  = impulso específico médio (s) = ',1PE15.6)");
  static const Format kStats = Format::parse(
      "(/,/,1X,'--- variável ---',3X,'--- média -----',3X,'--- máximo ----',3X,'--- mínimo "
      "----',3X,'-- max / med --',3X,'-- min / med --',/,/,T2,'F real [N] .....',T18,"
      "5(3X,1PE15.6))");
  static const Format kModel = Format::parse(
      "(/,/,' ---------- RESULTADOS ADMITINDO EXPANSÃO ',A,' ----------',/,/,/,'   fm  = fluxo de "
      "massa médio = M/tq (g/s) = ',1PE15.6,/,/,'   c   = velocidade de exaustão efetiva média "
      "(m/s) = ',1PE15.6,/,/,'   It  = impulso total (N.s) = ',1PE15.6,/,/,'   Efm = erro do "
      "fluxo de massa (%) = ',1PE15.6,/,/,'   Ec  = erro da velocidade de exaustão efetiva média "
      "(%) = ',1PE15.6,/,/,'   EIt = erro do impulso total (%) = ',1PE15.6,/,/,'   pmed = "
      "pressão média (Bar) = ',1PE15.6,/,/,'   pmax = pressão máxima (Bar) = ',1PE15.6)");
  // Used for the first mass line alone, since it also draws the rule of 75 dashes that opens the
  // block.
  static const Format kGas = Format::parse("(2/,75('-'),2/,1PE15.6,A)");
  static const Format kMass = Format::parse("(1PE15.6,A)");

  const CaseData& in = s.in;
  OutputFile file(result_path(in.Caso, "_saida_A.txt"));
  std::string& out = file.buffer();
  write_header_block(out, in.Caso, in.Titulo);

  // The mass is held in kilograms and printed in grams, hence the factor 1000: an M of 0.3 prints
  // as 3.000000E+02.
  kData.write(out, {trim_blanks(in.original), in.ti, in.tf, in.Fcor, in.M * 1000, in.w, s.dt, kGo,
                    in.nmax, s.nc});
  // The value list takes a view of this string, so it is kept in a local that outlives the write.
  const std::string designation = motor_designation(s.classe, s.Fmed);
  kMain.write(out, {s.It, s.Fmed, s.tq, std::string_view(designation)});
  // With M = 0.3 kg and tq = 2.5 s the mean mass flow is 0.12 kg/s, printed as 120 g/s.
  kOther.write(out, {in.M / s.tq * 1000, s.c, s.Is});
  // The last two columns are relative to the mean: Fmax = 180 N over Fmed = 120 N gives 1.5.
  kStats.write(out, {s.Fmed, s.Fmax, s.Fmin, s.Fmax / s.Fmed, s.Fmin / s.Fmed});

  const ChamberPressure p = chamber_pressure(s);
  const ModelErrors e = model_errors(s);
  // expansion_mode_text returns UTF-8, while case texts such as in.original are already
  // Windows-1252, so the name is converted before it joins the heading.
  const std::string mode = to_cp1252(expansion_mode_text(in.mode));
  kModel.write(out, {std::string_view(mode), s.fm_num * 1000, s.c_num, s.It_num, e.Efm, e.Ec, e.EIt,
                     p.pmed_bar, p.pmax_bar});

  const EmbarkedMasses m = embarked_masses(s);
  kGas.write(out, {m.gas, " = Massa de gases embarcada estimada (g)"});
  kMass.write(out, {m.condensate, " = Massa de condensado embarcada estimada (g)"});
  kMass.write(out, {m.propellant, " = Massa de propelente embarcada estimada (g)"});
  file.close();
}
