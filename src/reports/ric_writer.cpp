#include "reports/ric_writer.hpp"

#include <charconv>
#include <string_view>

#include "textio/cp1252.hpp"
#include "textio/output_file.hpp"

namespace {

// The shortest decimal that reads back as `v`, as YAML 1.1 reads a number: a
// mantissa without a point gets ".0" before its exponent (the exponent's sign
// is always written); a plain integer stays one.
void append_number(std::string& out, double v) {
  char text[40];
  const auto res = std::to_chars(text, text + sizeof text, v);
  const std::string_view s(text, static_cast<std::size_t>(res.ptr - text));
  const std::size_t e = s.find('e');
  if (e != std::string_view::npos && s.substr(0, e).find('.') == std::string_view::npos) {
    out.append(s.substr(0, e));
    out += ".0";
    out.append(s.substr(e));
  } else {
    out.append(s);
  }
}

// "<indent>key: value\n" with a number.
void number_line(std::string& out, std::string_view indent, std::string_view key, double v) {
  out.append(indent);
  out.append(key);
  out += ": ";
  append_number(out, v);
  out += '\n';
}

void word_line(std::string& out, std::string_view indent, std::string_view key,
               std::string_view word) {
  out.append(indent);
  out.append(key);
  out += ": ";
  out.append(word);
  out += '\n';
}

// A name as a single-quoted YAML scalar: printable ASCII, each ' doubled.
std::string quoted(std::string_view utf8) {
  std::string out = "'";
  for (char c : cp1252_to_ascii(to_cp1252(utf8))) {
    if (c == '\'') out += '\'';
    out += c;
  }
  return out + "'";
}

// The file's own word for a segment's inhibited ends, or the word of their count.
std::string_view inhibited_word(const RicSegment& g) {
  for (std::string_view w : {"Neither", "Top", "Bottom", "Both"})
    if (g.inhibited == w) return w;
  return g.inhibited_ends <= 0 ? "Neither" : g.inhibited_ends == 1 ? "Top" : "Both";
}

}  // namespace

std::string ric_text(const RicMotor& m) {
  std::string out = "data:\n  config:\n";
  const RicConfig& c = m.config;
  const char* in = "    ";
  number_line(out, in, "ambPressure", c.amb_pressure);
  number_line(out, in, "burnoutThrustThres", c.burnout_thrust_thres);
  number_line(out, in, "burnoutWebThres", c.burnout_web_thres);
  number_line(out, in, "flowSeparationWarnPercent", c.flow_separation_warn_percent);
  out += "    mapDim: " + std::to_string(c.map_dim) + "\n";
  number_line(out, in, "maxMassFlux", c.max_mass_flux);
  number_line(out, in, "maxPressure", c.max_pressure);
  number_line(out, in, "minPortThroat", c.min_port_throat);
  number_line(out, in, "sepPressureRatio", c.sep_pressure_ratio);
  number_line(out, in, "timestep", c.timestep);

  out += "  grains:\n";
  for (const RicSegment& g : m.grains) {
    out += "  - properties:\n";
    const char* p = "      ";
    number_line(out, p, "coreDiameter", g.core_diameter);
    number_line(out, p, "diameter", g.diameter);
    word_line(out, p, "inhibitedEnds", inhibited_word(g));
    number_line(out, p, "length", g.length);
    out += "    type: BATES\n";
  }

  const RicNozzle& z = m.nozzle;
  out += "  nozzle:\n";
  number_line(out, in, "convAngle", z.conv_angle);
  number_line(out, in, "divAngle", z.div_angle);
  number_line(out, in, "efficiency", z.efficiency);
  number_line(out, in, "erosionCoeff", z.erosion_coeff);
  number_line(out, in, "exit", z.exit);
  number_line(out, in, "slagCoeff", z.slag_coeff);
  number_line(out, in, "throat", z.throat);
  number_line(out, in, "throatLength", z.throat_length);

  out += "  propellant:\n";
  number_line(out, in, "density", m.density);
  word_line(out, in, "name", quoted(m.propellant_name));
  out += "    tabs:\n";
  for (const RicTab& t : m.tabs) {
    number_line(out, "    - ", "a", t.a);
    const char* tab = "      ";
    number_line(out, tab, "k", t.k);
    number_line(out, tab, "m", t.m);
    number_line(out, tab, "maxPressure", t.max_pressure);
    number_line(out, tab, "minPressure", t.min_pressure);
    number_line(out, tab, "n", t.n);
    number_line(out, tab, "t", t.t);
  }
  out += "type: !!python/object/apply:uilib.fileIO.fileTypes [3]\n";
  out += "version: !!python/tuple [0, 6, 0]\n";
  return out;
}

void write_ric_file(const std::string& path, const RicMotor& m) {
  OutputFile file(path);
  file.buffer() = ric_text(m);
  file.close();
}
