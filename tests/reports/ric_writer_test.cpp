// The openMotor motor file's text: every property openMotor writes, in its
// places; numbers in a form YAML 1.1 reads as numbers that read back as the
// same doubles; the name in quoted ASCII; and any motor (segments that differ,
// several tabs) read back by the program's own reader as it was written.
#include "reports/ric_writer.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "inputs/ric_file.hpp"

namespace {

// Checks the motor file text that ric_text produces, both as literal text and by reading it back
// with read_ric_text. The tests start from the same two-segment motor and change only the fields
// they are about, so a change to its values also changes the literal text expected in the first
// test. Numbers are cut out of the text and judged by yaml_number, a small stand-alone check of
// the accepted forms, and then parsed again to compare the doubles. The last tests send whole
// motors through writer and reader and compare them field by field.
RicMotor two_grain_motor() {
  RicMotor m;
  // The values are positional: diameter, core diameter, length, count of inhibited ends and the
  // word for it. The count and the word agree here.
  m.grains = {{0.09, 0.03, 0.1045, 0, "Neither"}, {0.09, 0.04, 0.02, 1, "Bottom"}};
  m.nozzle.throat = 0.02;
  m.nozzle.exit = 0.05;
  m.nozzle.efficiency = 0.95;
  m.propellant_name = "KNSB";
  m.density = 1750;
  // In order: minimum and maximum pressure, a, n, k, t and m. The value 1e-05 is chosen because
  // its shortest form has no point, so the writer has to produce 1.0e-05.
  m.tabs = {{0, 6895000, 1e-05, 0.42, 1.13, 1600, 39.9}};
  return m;
}

TEST(RicWriter, WritesEveryPropertyOpenMotorWrites) {
  // The whole text is compared, so key order, indentation and number forms all count. Keys stand
  // in alphabetical order within each mapping, unlike the field order of the structs. The config
  // values and nozzle angles were not set by the fixture and come from the defaults of RicMotor.
  EXPECT_EQ(ric_text(two_grain_motor()),
            "data:\n"
            "  config:\n"
            "    ambPressure: 101325\n"
            "    burnoutThrustThres: 0.1\n"
            "    burnoutWebThres: 2.54e-05\n"
            "    flowSeparationWarnPercent: 0.05\n"
            "    mapDim: 750\n"
            "    maxMassFlux: 1406.47\n"
            "    maxPressure: 10342500\n"
            "    minPortThroat: 2\n"
            "    sepPressureRatio: 0.4\n"
            "    timestep: 0.03\n"
            "  grains:\n"
            "  - properties:\n"
            "      coreDiameter: 0.03\n"
            "      diameter: 0.09\n"
            "      inhibitedEnds: Neither\n"
            "      length: 0.1045\n"
            "    type: BATES\n"
            "  - properties:\n"
            "      coreDiameter: 0.04\n"
            "      diameter: 0.09\n"
            "      inhibitedEnds: Bottom\n"
            "      length: 0.02\n"
            "    type: BATES\n"
            "  nozzle:\n"
            "    convAngle: 55\n"
            "    divAngle: 15\n"
            "    efficiency: 0.95\n"
            "    erosionCoeff: 0\n"
            "    exit: 0.05\n"
            "    slagCoeff: 0\n"
            "    throat: 0.02\n"
            "    throatLength: 0\n"
            "  propellant:\n"
            "    density: 1750\n"
            "    name: 'KNSB'\n"
            "    tabs:\n"
            "    - a: 1.0e-05\n"
            "      k: 1.13\n"
            "      m: 39.9\n"
            "      maxPressure: 6895000\n"
            "      minPressure: 0\n"
            "      n: 0.42\n"
            "      t: 1600\n"
            "type: !!python/object/apply:uilib.fileIO.fileTypes [3]\n"
            "version: !!python/tuple [0, 6, 0]\n");
}

// YAML 1.1's forms of a number as PyYAML reads them, for the digits written
// here: a decimal integer without a leading zero, or digits with a point and
// an optional exponent that has a sign.
bool yaml_number(const std::string& s) {
  // A leading minus is skipped, so the digit tests below start at the first character after it.
  std::size_t i = s[0] == '-' ? 1 : 0;
  const std::size_t digits = s.find_first_not_of("0123456789", i);
  if (digits == i) return false;
  // Digits alone make an integer. A leading zero is refused unless it is the only digit: "0"
  // passes and "0123" does not.
  if (digits == std::string::npos) return s[i] != '0' || s.size() == i + 1;
  // An exponent straight after the integer digits is refused here: in "1e-05" the first non-digit
  // is the e, not a point.
  if (s[digits] != '.') return false;
  const std::size_t e = s.find_first_not_of("0123456789", digits + 1);
  if (e == std::string::npos) return true;
  // The length test demands a character after the sign, so "1.5e+" fails with e at 3 and size 5.
  // "1.0e-05" passes: e is at 3, a minus follows, and the rest is digits.
  return (s[e] == 'e' || s[e] == 'E') && e + 2 < s.size() && (s[e + 1] == '+' || s[e + 1] == '-') &&
         s.find_first_not_of("0123456789", e + 2) == std::string::npos;
}

TEST(RicWriter, NumbersAreYamlNumbersThatReadBackExactly) {
  // The checker is tried on forms it must refuse first; if it accepted them, the checks in the
  // loop below would prove nothing.
  for (const char* text : {"1e-05", "6.895e6", "1.0e5", "0123", "1.5e+"})
    EXPECT_FALSE(yaml_number(text)) << text;
  // The values cover both ends of the exponent range, down to the smallest subnormal double, as
  // well as fractions that need many digits, whole numbers and zero.
  for (double v : {1e-05, 2.54e-05, 6.895e6, 1e22, 1.5e-300, 5e-324, 0.1, 1.0 / 3, 123456789.0,
                   1e16, 9.999999999999999e-9, 101325.0, 0.0}) {
    RicMotor m = two_grain_motor();
    m.tabs[0].a = v;
    const std::string text = ric_text(m);
    // The marker is 9 characters long, so this is the position of the first digit of the first
    // tab's a.
    const std::size_t at = text.find("    - a: ") + 9;
    const std::string number = text.substr(at, text.find('\n', at) - at);
    EXPECT_TRUE(yaml_number(number)) << number;
    // Exact equality is intended: a number written with too few digits would read back as a
    // neighbouring double.
    EXPECT_EQ(std::strtod(number.c_str(), nullptr), v) << number;
  }
}

TEST(RicWriter, TheNameIsQuotedAscii) {
  RicMotor m = two_grain_motor();
  m.propellant_name = "KNSB da equipe São José 'Ω' nº 2";
  const std::string text = ric_text(m);
  // Accented letters lose their accent, the ordinal sign becomes o, and the omega, which has no
  // ASCII counterpart, becomes a question mark. The apostrophes around it are doubled, as YAML
  // single quotes require.
  EXPECT_NE(text.find("    name: 'KNSB da equipe Sao Jose ''?'' no 2'\n"), std::string::npos)
      << text;
  // The loop variable is unsigned so that bytes from 0x80 up compare as large values instead of
  // negative ones.
  for (unsigned char c : text) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int(c);
}

// The count of inhibited ends is what the burn rate used: a segment whose
// word (left at its default) does not say that count gets the count's word.
TEST(RicWriter, TheInhibitedEndsWordFollowsTheCount) {
  RicMotor m = two_grain_motor();
  // Count 2 with "Neither" must become "Both", and count 1 with "Neither" becomes "Top". "Bottom"
  // already says 1 and is kept, while "Top" with count 0 becomes "Neither".
  m.grains = {{0.09, 0.03, 0.1, 2, "Neither"},
              {0.09, 0.03, 0.1, 1, "Neither"},
              {0.09, 0.03, 0.1, 1, "Bottom"},
              {0.09, 0.03, 0.1, 0, "Top"}};
  const RicMotor r = read_ric_text("motor.ric", ric_text(m));
  ASSERT_EQ(r.grains.size(), 4u);
  const char* words[] = {"Both", "Top", "Bottom", "Neither"};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r.grains[i].inhibited, words[i]);
    EXPECT_EQ(r.grains[i].inhibited_ends, m.grains[i].inhibited_ends);
  }
}

TEST(RicWriter, TheProgramsReaderReadsTheMotorBackAsWritten) {
  RicMotor m = two_grain_motor();
  // With these two segments all four words for the inhibited ends make the round trip.
  m.grains.push_back({0.08, 0.03, 0.06, 2, "Both"});
  m.grains.push_back({0.08, 0.03, 0.06, 1, "Top"});
  // The two pressure ranges meet at 4e6, and a and n differ between them, so swapped or merged
  // tabs would show.
  m.tabs = {{0, 4e6, 1.2e-5, 0.45, 1.13, 1600, 39.9},
            {4e6, 9.3e6, 3.4567e-6, 0.52, 1.13, 1600, 39.9}};
  m.nozzle.throat_length = 0.005;
  m.config.amb_pressure = 94000;
  const RicMotor r = read_ric_text("motor.ric", ric_text(m));
  // The fixture sets no version; the reader joins the written tuple [0, 6, 0] with dots.
  EXPECT_EQ(r.version, "0.6.0");
  ASSERT_EQ(r.grains.size(), m.grains.size());
  for (std::size_t i = 0; i < m.grains.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r.grains[i].diameter, m.grains[i].diameter);
    EXPECT_EQ(r.grains[i].core_diameter, m.grains[i].core_diameter);
    EXPECT_EQ(r.grains[i].length, m.grains[i].length);
    EXPECT_EQ(r.grains[i].inhibited_ends, m.grains[i].inhibited_ends);
    EXPECT_EQ(r.grains[i].inhibited, m.grains[i].inhibited);
  }
  EXPECT_EQ(r.nozzle.throat, m.nozzle.throat);
  EXPECT_EQ(r.nozzle.exit, m.nozzle.exit);
  EXPECT_EQ(r.nozzle.efficiency, m.nozzle.efficiency);
  EXPECT_EQ(r.nozzle.div_angle, m.nozzle.div_angle);
  EXPECT_EQ(r.nozzle.conv_angle, m.nozzle.conv_angle);
  EXPECT_EQ(r.nozzle.throat_length, m.nozzle.throat_length);
  EXPECT_EQ(r.propellant_name, "KNSB");
  EXPECT_EQ(r.density, m.density);
  ASSERT_EQ(r.tabs.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const RicTab &a = r.tabs[i], &b = m.tabs[i];
    EXPECT_EQ(a.min_pressure, b.min_pressure);
    EXPECT_EQ(a.max_pressure, b.max_pressure);
    EXPECT_EQ(a.a, b.a);
    EXPECT_EQ(a.n, b.n);
    EXPECT_EQ(a.k, b.k);
    EXPECT_EQ(a.t, b.t);
    EXPECT_EQ(a.m, b.m);
  }
  // One config value is changed from its default and two are left alone, so the changed one must
  // survive the trip without disturbing the others.
  EXPECT_EQ(r.config.amb_pressure, 94000);
  EXPECT_EQ(r.config.map_dim, 750);
  EXPECT_EQ(r.config.burnout_web_thres, 2.54e-5);
}

}  // namespace
