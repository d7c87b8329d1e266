// Fuzz target: the reader of openMotor's motor files (ric_arquivo), the YAML
// library and the program's mapping to the grain, nozzle and propellant.
//
// The input is the text of one motor file, read from memory. Besides the
// sanitizers, every input is checked for these properties:
//  - a refusal is a RunError naming the file, its message one line of UTF-8;
//  - an accepted file gives at least one segment, each with a positive
//    outside, core and length and its core smaller than its outside, 0 to 2
//    inhibited ends matching its word, a throat and an exit above 0, a finite
//    density above 0, at least one tab with finite numbers, and a version
//    openMotor 0.6.0 reads;
//  - the accepted motor written by the program's .ric writer reads back with
//    the same segments, nozzle, density and tabs, bit for bit, and the same
//    name when it is printable ASCII (the writer transliterates the others).
// Any other exception escapes and is a finding.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_support.hpp"
#include "inputs/ric_file.hpp"
#include "reports/ric_writer.hpp"
#include "run/run_error.hpp"

namespace {

using fuzz::require;

constexpr const char* kPath = "./entrada/motor.ric";

bool positive(double v) {
  return std::isfinite(v) && v > 0;
}

void check_motor(const RicMotor& m) {
  require(m.version == "0.4.0" || m.version == "0.5.0" || m.version == "0.6.0",
          "accepted a version openMotor does not read", m.version);
  require(!m.grains.empty(), "accepted a motor without grains");
  for (const RicSegment& g : m.grains) {
    require(positive(g.diameter) && positive(g.core_diameter) && positive(g.length),
            "accepted a segment without positive sizes");
    require(g.core_diameter < g.diameter, "accepted a core not smaller than the outside");
    const int want = g.inhibited == "Neither" ? 0 : g.inhibited == "Both" ? 2 : 1;
    require(g.inhibited == "Neither" || g.inhibited == "Top" || g.inhibited == "Bottom" ||
                g.inhibited == "Both",
            "accepted an unknown inhibitedEnds", g.inhibited);
    require(g.inhibited_ends == want, "inhibited ends that do not match the word", g.inhibited);
  }
  require(positive(m.nozzle.throat) && positive(m.nozzle.exit), "accepted a nozzle without sizes");
  require(positive(m.density), "accepted a density not finite and positive");
  require(fuzz::valid_utf8(m.propellant_name), "accepted a name that is not UTF-8",
          m.propellant_name);
  require(!m.tabs.empty(), "accepted a propellant without tabs");
  for (const RicTab& t : m.tabs)
    require(std::isfinite(t.a) && std::isfinite(t.n) && t.k > 1 && positive(t.t) && positive(t.m) &&
                std::isfinite(t.min_pressure) && std::isfinite(t.max_pressure),
            "accepted a tab with numbers out of their range");
}

bool same(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool printable_ascii(const std::string& s) {
  for (char c : s)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

void check_read_back(const RicMotor& m) {
  const std::string text = ric_text(m);
  RicMotor back;
  try {
    back = read_ric_text(kPath, text);
  } catch (const RunError& e) {
    fuzz::broken("the motor written back is refused", std::string(e.what()) + "\n" + text);
  }
  require(back.version == "0.6.0", "the motor written back is not 0.6.0", text);
  require(back.grains.size() == m.grains.size(), "the grains written back differ in number", text);
  for (std::size_t i = 0; i < m.grains.size(); ++i) {
    const RicSegment &a = m.grains[i], &b = back.grains[i];
    require(same(a.diameter, b.diameter) && same(a.core_diameter, b.core_diameter) &&
                same(a.length, b.length) && a.inhibited == b.inhibited &&
                a.inhibited_ends == b.inhibited_ends,
            "a segment written back reads differently", text);
  }
  require(same(m.nozzle.throat, back.nozzle.throat) && same(m.nozzle.exit, back.nozzle.exit),
          "the nozzle written back reads differently", text);
  require(same(m.density, back.density), "the density written back reads differently", text);
  if (printable_ascii(m.propellant_name))
    require(m.propellant_name == back.propellant_name, "the name written back reads differently",
            text);
  require(back.tabs.size() == m.tabs.size(), "the tabs written back differ in number", text);
  for (std::size_t i = 0; i < m.tabs.size(); ++i) {
    const RicTab &a = m.tabs[i], &b = back.tabs[i];
    require(same(a.min_pressure, b.min_pressure) && same(a.max_pressure, b.max_pressure) &&
                same(a.a, b.a) && same(a.n, b.n) && same(a.k, b.k) && same(a.t, b.t) &&
                same(a.m, b.m),
            "a tab written back reads differently", text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const RicMotor m = read_ric_text(kPath, text);
    check_motor(m);
    check_read_back(m);
  } catch (const RunError& e) {
    require(e.file == kPath, "a refusal that does not name the file", e.file);
    const std::string message = e.what();
    require(!message.empty(), "an empty refusal");
    require(fuzz::one_line_of_text(message), "a refusal that is not one line of UTF-8", message);
  }
  return 0;
}
