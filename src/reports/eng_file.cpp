/*
 * Turns a finished MotorFile and the run's options into the .eng text, built up in the output
 * file's buffer: comments, the header line, then the points.
 */
#include "reports/eng_file.hpp"

#include "run/paths.hpp"
#include "textio/cp1252.hpp"
#include "textio/output_file.hpp"
#include "textio/shortest_number.hpp"

void write_eng_file(const RunState& s, const MotorFile& m) {
  const Options& o = s.options;
  OutputFile file(result_path(s.in.Caso, ".eng"));
  std::string& out = file.buffer();
  for (const std::string& line : m.comments) out += "; " + cp1252_to_ascii(line) + "\r\n";
  out += m.name;
  out += ' ';
  // This and the two other motor_ optionals below are dereferenced directly, so they must hold
  // values before this call.
  append_shortest(out, *o.motor_diametro_mm);
  out += ' ';
  append_shortest(out, *o.motor_comprimento_mm);
  out += ' ';
  out += o.motor_atrasos;
  out += ' ';
  append_shortest(out, s.in.M);
  out += ' ';
  append_shortest(out, *o.motor_massa_total_kg);
  out += ' ';
  out += m.maker;
  out += "\r\n";
  for (const MotorPoint& p : m.points) {
    append_time(out, p);
    out += ' ';
    append_thrust(out, p);
    out += "\r\n";
  }
  file.close();
}
