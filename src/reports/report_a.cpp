#include "reports/report_a.hpp"

#include "curve/thrust_curve.hpp"
#include "driver/header_block.hpp"
#include "driver/paths.hpp"
#include "nozzle/mean_performance.hpp"
#include "nozzle/property_fits.hpp"
#include "reports/motor_class.hpp"
#include "textio/cp1252.hpp"
#include "textio/format.hpp"
#include "textio/output_file.hpp"

namespace {

const char* mode_text(std::int32_t mode) {
  switch (mode) {
    case 0:
      return "ATÉ A GARGANTA";
    case 1:
      return "ÓTIMA";
    default:
      return "ATÉ UM DIÂMETRO FIXO";
  }
}

}  // namespace

void write_report_a(const RunState& s) {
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
  static const Format kGas = Format::parse("(2/,75('-'),2/,1PE15.6,A)");
  static const Format kMass = Format::parse("(1PE15.6,A)");

  const CaseData& in = s.in;
  OutputFile file(result_path(in.Caso, "_saida_A.txt"));
  std::string& out = file.buffer();
  write_header_block(out, in.Caso, in.Titulo);

  kData.write(out, {trim_blanks(in.original), in.ti, in.tf, in.Fcor, in.M * 1000, in.w, s.dt, kGo,
                    in.nmax, s.nc});
  const std::string designation = motor_designation(s.classe, s.Fmed);
  kMain.write(out, {s.It, s.Fmed, s.tq, std::string_view(designation)});
  kOther.write(out, {in.M / s.tq * 1000, s.c, s.Is});
  kStats.write(out, {s.Fmed, s.Fmax, s.Fmin, s.Fmax / s.Fmed, s.Fmin / s.Fmed});

  double sum = 0;
  for (std::int32_t i = s.first; i <= s.last; ++i) sum = sum + s.P0[i];
  const double pmed = sum / (s.last - s.first) / 100000;
  double P0max = 0;
  largest_of(s.P0, s.first, s.last, P0max);
  const std::string mode = to_cp1252(mode_text(in.mode));
  kModel.write(out, {std::string_view(mode), s.fm_num * 1000, s.c_num, s.It_num,
                     percent_error(in.M / s.tq, s.fm_num), percent_error(s.It / in.M, s.c_num),
                     percent_error(s.It, s.It_num), pmed, P0max / 100000});

  double p_all = 0;
  for (std::int32_t i = 1; i <= s.nc; ++i) p_all = p_all + s.P0[i];
  p_all = p_all / s.nc;
  const double q = FQUI(in.propellant, p_all);
  const double gas = s.fm_num * 1000 * s.tq;
  kGas.write(out, {gas, " = Massa de gases embarcada estimada (g)"});
  kMass.write(out, {gas * q / (1 - q), " = Massa de condensado embarcada estimada (g)"});
  kMass.write(out, {gas / (1 - q), " = Massa de propelente embarcada estimada (g)"});
  file.close();
}
