/*
 * Gathers name, maker, points and comment lines into one MotorFile, and holds the number
 * formatting for its points, so that files written from it agree with each other.
 */
#include "reports/motor_files.hpp"

#include "run/paths.hpp"
#include "textio/cp1252.hpp"
#include "textio/shortest_number.hpp"

namespace {

std::string fixed(double value, int decimals) {
  std::string out;
  append_fixed(out, value, decimals);
  return out;
}

}  // namespace

std::string default_maker(std::string_view caso) {
  std::string maker = cp1252_to_ascii(trim_blanks(caso));
  // A blank inside the maker would split it into two fields of the blank-separated .eng header
  // line.
  for (char& ch : maker)
    if (ch == ' ') ch = '_';
  return maker.empty() ? "propulsigraf" : maker;
}

MotorFile motor_file(const RunState& s, const CertificationFigures& c,
                     const std::vector<MotorPoint>& kept) {
  MotorFile m;
  m.name = s.options.motor_nome.value_or(c.classe5);
  m.maker = s.options.motor_fabricante ? *s.options.motor_fabricante : default_maker(s.in.Caso);
  // The impulse handed to thinned_points is that of kept before rounding; m.impulse is taken
  // afterwards from the rounded and thinned points, so it belongs to the points written and not to
  // the full curve.
  m.points =
      thinned_points(rounded_points(kept), impulse_from_origin(kept), s.options.eng_pontos_max);
  m.impulse = impulse_from_origin(m.points);

  const std::string caso(trim_blanks(s.in.Caso)), titulo(trim_blanks(s.in.Titulo));
  // Caso and Titulo are already in Windows-1252, so to_cp1252 is applied only to the accented
  // literals.
  m.comments = {
      to_cp1252("Motor do ensaio estático avaliado pelo propulsigraf_3p0"),
      "Caso: " + caso,
      to_cp1252("Título: ") + titulo,
      to_cp1252("Figuras de certificação (queima entre os cruzamentos de 5 % do pico):"),
      "Fmax = " + fixed(c.Fmax, 3) + " N, t5i = " + fixed(c.t5i, 6) +
          " s, t5f = " + fixed(c.t5f, 6) + " s, tq5 = " + fixed(c.tq5, 6) + " s",
      "I5 = " + fixed(c.I5, 3) + " N.s, Fmed5 = " + fixed(c.Fmed5, 3) +
          " N, It = " + fixed(c.It, 3) + " N.s, Is = " + fixed(c.Is, 2) + " s",
      "classe5 = " + c.classe5 + ", pclasse = " + fixed(c.pclasse, 1) + " %",
  };
  return m;
}

void append_thrust(std::string& out, const MotorPoint& p) {
  append_fixed(out, p.f, p.f_decimals);
}

void append_time(std::string& out, const MotorPoint& p) {
  append_fixed(out, p.t, kTimeDecimals);
}
