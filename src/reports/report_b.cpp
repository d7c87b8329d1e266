#include "reports/report_b.hpp"

#include <cmath>

#include "driver/header_block.hpp"
#include "driver/paths.hpp"
#include "nozzle/nozzle_relations.hpp"
#include "nozzle/property_fits.hpp"
#include "textio/format.hpp"
#include "textio/output_file.hpp"

void write_report_b(RunState& s) {
  static const Format kColumns = Format::parse(
      "('#',T4,'t[s]',T16,'F[N]',T31,'fm[g/s]',T46,'c_inst[m/s]',T61,'P0[Bar]',T76,'FP[N]',T91,"
      "'FQML[N]',T106,'V_QML[m/s]',T121,'V_Pressão[m/s]',T136,'Cf',T151,'Ee',T166,'Ds',T181,"
      "'Iinst')");
  static const Format kRow = Format::parse("(F12.7,50(1P,E15.6))");

  const CaseData& in = s.in;
  OutputFile file(result_path(in.Caso, "_saida_B.txt"));
  write_header_block(file.buffer(), in.Caso, in.Titulo);
  kColumns.write(file.buffer(), {});

  if (in.time_origin == 1)
    for (std::int32_t i = 1; i <= s.nc; ++i) s.T[i] = s.T[i] + in.ti;

  const double Dg2 = in.Dg * in.Dg;
  for (std::int32_t i = s.first; i <= s.last; ++i) {
    const double P0 = s.P0[i];
    const double k = FK(in.propellant, P0);
    const double Ma = M_CRI(P0, in.pa, k);
    double Ee = 1, Ds = 0;
    if (Ma > 1) {
      double base = ((k - 1) * 0.5 * (Ma * Ma) + 1) / ((k + 1) * 0.5);
      double exponent = (k + 1) / ((k - 1) * 2);
      Ee = std::pow(base, exponent) / Ma;
      Ds = std::sqrt(Ee * Dg2);
    } else {
      Ds = std::sqrt(1 * Dg2);
    }
    const double fm = s.FLUXO_MASSA[i];
    const double Iinst = i > 1 ? 0.5 * s.dt * (s.F[i] + s.F[i - 1]) : 0.0;
    kRow.write(file.buffer(), {s.T[i] - in.ti, s.F[i], fm * 1000, s.VELOCIDADE_EJECAO[i],
                               P0 / 100000, s.FP[i], s.FQML[i], s.FQML[i] / fm, s.FP[i] / fm,
                               (s.F[i] / s.Ag) / P0, Ee, Ds * 1000, Iinst});
    file.maybe_flush();
  }
  file.close();
}
