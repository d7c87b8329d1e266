#include "reports/ric_writer.hpp"

#include <charconv>
#include <initializer_list>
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

// "<indent>key: ", the start of a key's line.
void key_start(std::string& out, std::string_view indent, std::string_view key) {
  out.append(indent);
  out.append(key);
  out += ": ";
}

// "<indent>key: value\n" with a number.
void number_line(std::string& out, std::string_view indent, std::string_view key, double v) {
  key_start(out, indent, key);
  append_number(out, v);
  out += '\n';
}

// A key of a block and its number.
struct NumberKey {
  std::string_view key;
  double value;
};

// A number_line for each key, all at `indent`.
void number_lines(std::string& out, std::string_view indent,
                  std::initializer_list<NumberKey> keys) {
  for (const NumberKey& k : keys) number_line(out, indent, k.key, k.value);
}

void word_line(std::string& out, std::string_view indent, std::string_view key,
               std::string_view word) {
  key_start(out, indent, key);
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

// The file's own word for a segment's inhibited ends when it says the same
// count (Top and Bottom are both one end), else the word of their count: the
// count is what the burn rate used.
std::string_view inhibited_word(const RicSegment& g) {
  const bool one = g.inhibited == "Top" || g.inhibited == "Bottom";
  if (one && g.inhibited_ends == 1) return g.inhibited;
  return inhibited_ends_word(g.inhibited_ends);
}

}  // namespace

std::string ric_text(const RicMotor& m) {
  std::string out = "data:\n  config:\n";
  const RicConfig& c = m.config;
  const char* in = "    ";
  number_lines(out, in,
               {{"ambPressure", c.amb_pressure},
                {"burnoutThrustThres", c.burnout_thrust_thres},
                {"burnoutWebThres", c.burnout_web_thres},
                {"flowSeparationWarnPercent", c.flow_separation_warn_percent}});
  out += "    mapDim: " + std::to_string(c.map_dim) + "\n";
  number_lines(out, in,
               {{"maxMassFlux", c.max_mass_flux},
                {"maxPressure", c.max_pressure},
                {"minPortThroat", c.min_port_throat},
                {"sepPressureRatio", c.sep_pressure_ratio},
                {"timestep", c.timestep}});

  out += "  grains:\n";
  for (const RicSegment& g : m.grains) {
    out += "  - properties:\n";
    const char* p = "      ";
    number_lines(out, p, {{"coreDiameter", g.core_diameter}, {"diameter", g.diameter}});
    word_line(out, p, "inhibitedEnds", inhibited_word(g));
    number_line(out, p, "length", g.length);
    out += "    type: BATES\n";
  }

  const RicNozzle& z = m.nozzle;
  out += "  nozzle:\n";
  number_lines(out, in,
               {{"convAngle", z.conv_angle},
                {"divAngle", z.div_angle},
                {"efficiency", z.efficiency},
                {"erosionCoeff", z.erosion_coeff},
                {"exit", z.exit},
                {"slagCoeff", z.slag_coeff},
                {"throat", z.throat},
                {"throatLength", z.throat_length}});

  out += "  propellant:\n";
  number_line(out, in, "density", m.density);
  word_line(out, in, "name", quoted(m.propellant_name));
  out += "    tabs:\n";
  for (const RicTab& t : m.tabs) {
    number_line(out, "    - ", "a", t.a);
    number_lines(out, "      ",
                 {{"k", t.k},
                  {"m", t.m},
                  {"maxPressure", t.max_pressure},
                  {"minPressure", t.min_pressure},
                  {"n", t.n},
                  {"t", t.t}});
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
