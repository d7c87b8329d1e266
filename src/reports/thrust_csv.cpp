/*
 * Writes the kept points as time,thrust lines after a fixed origin line, giving the file a chance
 * to flush after each point rather than once at the end.
 */
#include "reports/thrust_csv.hpp"

#include "run/paths.hpp"
#include "textio/output_file.hpp"
#include "textio/shortest_number.hpp"

void write_thrust_csv(const RunState& s, const std::vector<MotorPoint>& kept) {
  OutputFile file(result_path(s.in.Caso, "_empuxo.csv"));
  std::string& out = file.buffer();
  out += "0,0\r\n";
  for (const MotorPoint& p : kept) {
    append_shortest(out, p.t);
    out += ',';
    append_shortest(out, p.f);
    out += "\r\n";
    file.maybe_flush();
  }
  file.close();
}
