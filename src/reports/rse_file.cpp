/*
 * Turns the run and a prepared MotorFile into a single XML engine entry. The engine's attributes
 * are derived and written first, through helpers that escape their text, and the data rows follow,
 * with the mass worked out from a running integral of thrust over time. The motor's total mass,
 * diameter and length must be set in the options, and m.points must hold at least one point, with
 * its times ascending.
 */
#include "reports/rse_file.hpp"

#include "figures/performance.hpp"
#include "reports/markup_escape.hpp"
#include "run/paths.hpp"
#include "textio/cp1252.hpp"
#include "textio/output_file.hpp"
#include "textio/shortest_number.hpp"

namespace {

void attribute(std::string& out, const char* name, std::string_view text) {
  out += ' ';
  out += name;
  out += "=\"";
  out += xml_escaped(text);
  out += '"';
}

void attribute(std::string& out, const char* name, double value, int decimals) {
  std::string text;
  append_fixed(text, value, decimals);
  attribute(out, name, text);
}

void attribute_shortest(std::string& out, const char* name, double value) {
  attribute(out, name, shortest(value));
}

}  // namespace

std::string xml_escaped(std::string_view utf8) {
  // The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8 accents, would be
  // negative and come out as '_'.
  return markup_escaped(utf8, "&apos;", [](std::string& out, char ch) {
    if (ch == '\n')
      out += "&#10;";
    else
      out += static_cast<unsigned char>(ch) < 0x20 ? '_' : ch;
  });
}

void write_rse_file(const RunState& s, const MotorFile& m) {
  const Options& o = s.options;
  const double initWt = *o.motor_massa_total_kg * 1000;
  const double propWt = s.in.M * 1000;
  const double burn_time = m.points.back().t;
  double peak = 0;
  int peak_decimals = 3;
  // The strict comparison keeps the first of equal peaks, and with it that point's own number of
  // decimals.
  for (const MotorPoint& p : m.points)
    if (p.f > peak) {
      peak = p.f;
      peak_decimals = p.f_decimals;
    }
  // Delays given as "3-5-7" become "3,5,7"; a text without '-' stays unchanged.
  std::string delays = o.motor_atrasos;
  for (char& ch : delays)
    if (ch == '-') ch = ',';
  std::string comments;
  for (const std::string& line : m.comments) {
    if (!comments.empty()) comments += '\n';
    comments += cp1252_to_utf8(line);
  }
  const std::string half_length = shortest(*o.motor_comprimento_mm / 2);

  OutputFile file(result_path(s.in.Caso, ".rse"));
  std::string& out = file.buffer();
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
  out += "<engine-database>\r\n  <engine-list>\r\n    <engine";
  attribute(out, "code", m.name);
  attribute(out, "mfg", m.maker);
  attribute(out, "Type", o.motor_tipo);
  attribute_shortest(out, "dia", *o.motor_diametro_mm);
  attribute_shortest(out, "len", *o.motor_comprimento_mm);
  attribute(out, "initWt", initWt, 3);
  attribute(out, "propWt", propWt, 3);
  attribute(out, "delays", delays);
  attribute(out, "Itot", m.impulse, 4);
  attribute(out, "avgThrust", m.impulse / burn_time, 3);
  attribute(out, "peakThrust", peak, peak_decimals);
  attribute(out, "burn-time", burn_time, kTimeDecimals);
  attribute(out, "massFrac", 100 * propWt / initWt, 2);
  // propWt is in grams, so it goes back to kilograms here: 354.0127 / (0.3 * 9.80665) gives 120.33
  // s.
  attribute(out, "Isp", m.impulse / (propWt / 1000 * kGo), 2);
  attribute(out, "auto-calc-mass", "0");
  attribute(out, "auto-calc-cg", "1");
  out += ">\r\n";
  out += "      <comments>" + xml_escaped(comments) + "</comments>\r\n";
  out += "      <data>\r\n";

  auto row = [&](const MotorPoint& p, bool origin, double delivered) {
    out += "        <eng-data t=\"";
    if (origin) {
      out += "0\" f=\"0";
    } else {
      append_time(out, p);
      out += "\" f=\"";
      append_thrust(out, p);
    }
    out += "\" m=\"";
    // The mass falls with impulse, not with time: from 550 g loaded with 300 g of propellant, half
    // the impulse leaves 400 g.
    append_fixed(out, initWt - propWt * (delivered / m.impulse), 3);
    out += "\" cg=\"" + half_length + "\"/>\r\n";
  };
  // row() ignores this point's values for the origin, but the first trapezoid below starts from
  // its t and f.
  MotorPoint before;
  double delivered = 0;
  row(before, true, 0);
  for (std::size_t i = 0; i < m.points.size(); ++i) {
    const MotorPoint& p = m.points[i];
    // Trapezoid between neighbouring points: from the origin to t = 0.001 s and f = 2.575 N it
    // adds 0.001 * 2.575 * 0.5 = 0.0012875 N s.
    delivered = delivered + (p.t - before.t) * (before.f + p.f) * 0.5;
    // The last row holds the burnt-out motor exactly.
    row(p, false, i + 1 == m.points.size() ? m.impulse : delivered);
    before = p;
  }
  out += "      </data>\r\n    </engine>\r\n  </engine-list>\r\n</engine-database>\r\n";
  file.close();
}
