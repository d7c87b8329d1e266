/*
 * Checks the .eng, .rse and CSV thrust curves of one case for form, against report A's total
 * impulse and against one another. The .eng is read first because its points and line texts are
 * what the .rse rows are then compared with; the CSV comes last and is set against the .eng's
 * impulse. The helpers mostly record failures without stopping, so one run can report several
 * broken rules. The impulses and point counts found go back to the caller.
 */
#include "support/motor_file_rules.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

namespace pgtest {
namespace {

// The whole text must be the number: from_chars takes no leading blank or plus sign, and "12 "
// fails for what is left over. Text with no number at all gives NaN, which also fails the caller's
// comparisons.
double number(const std::string& text) {
  double v = std::nan("");
  const char* b = text.data();
  auto res = std::from_chars(b, b + text.size(), v);
  EXPECT_TRUE(res.ec == std::errc() && res.ptr == b + text.size()) << "not a number: " << text;
  return v;
}

void expect_crlf(const std::string& bytes, const std::string& what) {
  // Guards the substr below, which needs two bytes. A failed ASSERT leaves this helper only; the
  // caller goes on.
  ASSERT_GE(bytes.size(), 2u) << what;
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << what;
  // Checks the pair from both sides, so a lone LF and a lone CR are each reported with their byte
  // position.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << what << " LF at " << i;
    }
    if (bytes[i] == '\r') {
      EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << what << " CR at " << i;
    }
  }
}

struct Point {
  double t, f;
};

// Trapezoids starting from an implied point (0, 0), so callers leave the origin row out. Points
// (0.1, 10) and (0.3, 0) give 0.5 + 1 = 1.5 N.s.
double impulse(const std::vector<Point>& p) {
  double I = 0, t = 0, f = 0;
  for (const Point& q : p) {
    I += (q.t - t) * (q.f + f) / 2;
    t = q.t;
    f = q.f;
  }
  return I;
}

// Times from the origin strictly increasing by at least 10 us, thrust above 0
// except the last point's, which is 0.
void expect_motor_curve(const std::vector<Point>& p, const std::string& what) {
  ASSERT_GE(p.size(), 2u) << what;
  // Starting at 0 holds the first point to the 10 us step too, so an origin row would fail here.
  // The 1e-12 is room for the rounding of the subtraction.
  double before = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    EXPECT_GE(p[i].t - before, 1e-5 - 1e-12) << what << " point " << i;
    before = p[i].t;
    if (i + 1 < p.size()) {
      EXPECT_GT(p[i].f, 0) << what << " point " << i;
    }
  }
  EXPECT_EQ(p.back().f, 0) << what;
}

// The text of an XML attribute with the five predefined references undone.
std::string unescaped(const std::string& xml) {
  static const std::pair<const char*, char> kRefs[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string out;
  // Each reference is undone once and stepped over: "&amp;lt;" becomes "&lt;" and not "<".
  for (std::size_t i = 0; i < xml.size();) {
    bool done = false;
    for (auto [ref, ch] : kRefs)
      if (xml.compare(i, std::strlen(ref), ref) == 0) {
        out += ch;
        i += std::strlen(ref);
        done = true;
        break;
      }
    if (!done) {
      EXPECT_NE(xml[i], '&') << "unknown reference in " << xml;
      out += xml[i++];
    }
  }
  return out;
}

// The name="value" pairs of a tag, in order, values unescaped.
std::vector<std::pair<std::string, std::string>> attribute_list(const std::string& tag) {
  std::vector<std::pair<std::string, std::string>> out;
  // `i` stands on the blank before a name. After a value, anything but a blank ends the list, as
  // the "/" of "/>" does.
  for (std::size_t i = tag.find(' ', tag.find('<')); i != std::string::npos && i < tag.size();) {
    const std::size_t eq = tag.find("=\"", i);
    if (eq == std::string::npos) break;
    // The closing quote is sought in the raw text, so unescaping has to wait until the value is
    // cut out; a &quot; inside it would otherwise end it early.
    const std::size_t end = tag.find('"', eq + 2);
    if (end == std::string::npos) break;
    std::string name = tag.substr(i + 1, eq - i - 1);
    // Also catches a second blank between attributes, which would become part of the name.
    EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-"),
              std::string::npos)
        << "attribute name '" << name << "' in " << tag;
    out.push_back({name, unescaped(tag.substr(eq + 2, end - eq - 2))});
    i = end + 1;
    if (i < tag.size() && tag[i] != ' ') break;
  }
  return out;
}

// For lookup by name. The order is lost here, so checks that depend on it use attribute_list()
// instead.
std::map<std::string, std::string> attributes(const std::string& tag) {
  std::map<std::string, std::string> out;
  for (auto& [name, value] : attribute_list(tag)) {
    EXPECT_EQ(out.count(name), 0u) << "attribute twice: " << name;
    out[name] = value;
  }
  return out;
}

// Digits, a point and then `decimals` digits or more (`exact`: just that many);
// `point_optional` also takes digits alone.
bool plain_decimal(const std::string& t, std::size_t decimals, bool exact,
                   bool point_optional = false) {
  // Signs and exponents fail, and so do ".5" and "5.", since an empty run of digits is refused.
  // With 6 exact decimals "1.250000" passes and "1.25" does not. Digits alone, where allowed, are
  // not held to `decimals`.
  const std::size_t point = t.find('.');
  auto digits = [&](std::size_t from, std::size_t to) {
    if (from >= to) return false;
    for (std::size_t i = from; i < to; ++i)
      if (t[i] < '0' || t[i] > '9') return false;
    return true;
  };
  if (point == std::string::npos) return point_optional && digits(0, t.size());
  const std::size_t after = t.size() - point - 1;
  return digits(0, point) && digits(point + 1, t.size()) &&
         (exact ? after == decimals : after >= decimals);
}

bool valid_utf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length of the sequence, 0 for a byte that cannot start one. A
    // Windows-1252 \xE1 before plain letters reads as the start of three bytes and fails on the
    // next one.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += n;
  }
  return true;
}

}  // namespace

// Takes the text after the last '=' of the line, because the label holds one itself, and skips the
// blanks that number() would refuse. With no such line it returns 0, which also shrinks the
// impulse tolerances of the caller to 0.
double report_a_impulse(const WorkDir& dir, const std::string& caso) {
  for (const std::string& line : crlf_lines(dir.read("resultados/" + caso + "_saida_A.txt")))
    if (line.rfind("   It  = impulso total real", 0) == 0)
      return number(std::string(line.substr(line.find_first_not_of(' ', line.rfind('=') + 1))));
  ADD_FAILURE() << "no It in report A";
  return 0;
}

MotorImpulses expect_motor_files_follow_rules(const WorkDir& dir, const MotorFileExpect& e) {
  MotorImpulses got;
  const double It = report_a_impulse(dir, e.caso);

  // .eng: printable ASCII, ';' comments, one header of seven single-blank
  // fields, then "time thrust" lines in plain decimals; no 0 0 first point.
  const std::string eng = dir.read("resultados/" + e.caso + ".eng");
  expect_crlf(eng, ".eng");
  for (char ch : eng)
    EXPECT_TRUE((ch >= 0x20 && ch < 0x7F) || ch == '\r' || ch == '\n') << ".eng byte " << int(ch);
  const std::vector<std::string> lines = crlf_lines(eng);
  // `i` serves the whole .eng part: past the comments, on the header, then through the data lines.
  std::size_t i = 0;
  while (i < lines.size() && !lines[i].empty() && lines[i][0] == ';') ++i;
  EXPECT_GT(i, 0u) << "no comment lines";
  // at() throws if nothing follows the comments, so lines[i] can be used below.
  EXPECT_EQ(lines.at(i), e.name + " " + e.header_rest + " " + e.maker);
  std::vector<std::string> fields;
  // Splits at each blank, so two in a row leave an empty field for the check below to report. At
  // the last field `blank` is npos and substr takes the rest.
  for (std::size_t from = 0;;) {
    const std::size_t blank = lines[i].find(' ', from);
    fields.push_back(lines[i].substr(from, blank - from));
    if (blank == std::string::npos) break;
    from = blank + 1;
  }
  EXPECT_EQ(fields.size(), 7u) << lines[i];
  for (const std::string& f : fields) EXPECT_FALSE(f.empty()) << "run of blanks: " << lines[i];
  // Compared exactly: the header must print enough digits to read back as the same double.
  EXPECT_EQ(number(fields[1]), e.diameter_mm);
  EXPECT_EQ(number(fields[2]), e.length_mm);
  EXPECT_EQ(number(fields[4]), e.M_kg);
  EXPECT_EQ(number(fields[5]), e.total_kg);
  std::vector<Point> eng_points;
  std::vector<std::string> eng_texts;
  for (++i; i < lines.size(); ++i) {
    if (i + 1 == lines.size() && lines[i].empty()) break;  // after the last CR LF
    const std::size_t blank = lines[i].find(' ');
    const std::string t = lines[i].substr(0, blank);
    const std::string f = blank == std::string::npos ? "" : lines[i].substr(blank + 1);
    // Times have just six decimals, thrusts three or more. A bad line is reported and left out of
    // both lists, which keeps points and texts in step.
    if (!plain_decimal(t, 6, true) || !plain_decimal(f, 3, false)) {
      ADD_FAILURE() << ".eng data line " << i << ": '" << lines[i] << "'";
      continue;
    }
    eng_points.push_back({number(t), number(f)});
    eng_texts.push_back(lines[i]);
  }
  expect_motor_curve(eng_points, ".eng");
  got.eng = impulse(eng_points);
  got.eng_points = eng_points.size();
  EXPECT_NEAR(got.eng, It, e.tolerance * It) << ".eng impulse";

  // .rse: UTF-8 XML with one engine; the .eng's points after a t=0 f=0 row.
  const std::string rse = dir.read("resultados/" + e.caso + ".rse");
  expect_crlf(rse, ".rse");
  EXPECT_TRUE(valid_utf8(rse));
  EXPECT_EQ(rse.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<engine-database>\r\n  "
                      "<engine-list>\r\n    <engine ",
                      0),
            0u);
  // The blank in "<engine " keeps <engine-database> and <engine-list> from matching.
  EXPECT_EQ(rse.find("<engine ", rse.find("<engine ") + 1), std::string::npos) << "two engines";
  EXPECT_NE(rse.find("</data>\r\n    </engine>\r\n  </engine-list>\r\n</engine-database>\r\n"),
            std::string::npos);
  const std::size_t tag = rse.find("<engine ");
  // The tag is cut at the first '>', so one inside a value must be written as &gt;.
  auto a = attributes(rse.substr(tag, rse.find('>', tag) - tag));
  // Has to come before the lookups below: a[...] inserts an empty value for a missing key, and
  // count() would then find it.
  for (const char* key :
       {"code", "mfg", "Type", "dia", "len", "initWt", "propWt", "delays", "Itot", "avgThrust",
        "peakThrust", "burn-time", "massFrac", "Isp", "auto-calc-mass", "auto-calc-cg"})
    EXPECT_EQ(a.count(key), 1u) << key;
  EXPECT_EQ(a["code"], e.name);
  EXPECT_EQ(a["mfg"], e.maker);
  EXPECT_EQ(a["auto-calc-mass"], "0");
  EXPECT_EQ(a["auto-calc-cg"], "1");
  EXPECT_EQ(number(a["dia"]), e.diameter_mm);
  EXPECT_EQ(number(a["len"]), e.length_mm);
  // The .rse holds grams, the expectations kilograms: 0.05 kg must read 50, to within half of the
  // third decimal.
  const double initWt = number(a["initWt"]), propWt = number(a["propWt"]);
  EXPECT_NEAR(initWt, e.total_kg * 1000, 5e-4);
  EXPECT_NEAR(propWt, e.M_kg * 1000, 5e-4);
  std::vector<Point> rows;
  std::vector<double> masses;
  std::size_t row_line = 0;
  const std::string row_start = "        <eng-data ";
  for (const std::string& line : crlf_lines(rse)) {
    // Picks up rows of whatever indentation, so that a badly formed one fails the test below
    // rather than being passed over.
    if (line.find("<eng-data") == std::string::npos) continue;
    const auto list = attribute_list(line.substr(0, line.size() - 2));
    if (line.rfind(row_start, 0) != 0 || line.substr(line.size() - 3) != "\"/>" ||
        list.size() != 4 || list[0].first != "t" || list[1].first != "f" || list[2].first != "m" ||
        list[3].first != "cg") {
      ADD_FAILURE() << ".rse row '" << line << "'";
      continue;
    }
    for (const auto& [name, value] : list)
      EXPECT_TRUE(plain_decimal(value, 0, false, true)) << name << "=" << value;
    // Row 0 is the origin, which the .eng leaves out, so row 1 pairs with eng_texts[0]. The texts
    // are compared, not the values: both files must print the same digits.
    if (row_line > 0 && row_line <= eng_texts.size()) {
      EXPECT_EQ(list[0].second + " " + list[1].second, eng_texts[row_line - 1]);
    }
    ++row_line;
    rows.push_back({number(list[0].second), number(list[1].second)});
    masses.push_back(number(list[2].second));
    EXPECT_EQ(number(list[3].second), e.length_mm / 2);
  }
  EXPECT_EQ(rows.size(), eng_points.size() + 1);
  // The checks below need the origin row and two points. Returning here leaves the .rse and CSV
  // results at their initial values.
  if (rows.size() < 3) return got;
  EXPECT_EQ(rows[0].t, 0);
  EXPECT_EQ(rows[0].f, 0);
  // The origin goes before the curve check, which wants times above 0, and impulse() supplies it
  // again. `masses` keeps its first entry, the mass at t = 0.
  rows.erase(rows.begin());
  expect_motor_curve(rows, ".rse");
  got.rse = impulse(rows);
  // The summary attributes are held to the file's own rows, not to report A: 30 N.s ending at 1.5
  // s means an avgThrust of 20 N.
  EXPECT_NEAR(number(a["Itot"]), got.rse, 1e-4);
  EXPECT_EQ(number(a["burn-time"]), rows.back().t);
  EXPECT_NEAR(number(a["avgThrust"]), got.rse / rows.back().t, 1e-3);
  double peak = 0;
  for (const Point& p : rows) peak = std::max(peak, p.f);
  EXPECT_EQ(number(a["peakThrust"]), peak);
  // A percentage: 20 g of propellant in a 50 g motor is 40.
  EXPECT_NEAR(number(a["massFrac"]), 100 * propWt / initWt, 0.01);
  // propWt goes back to kg for the weight: 30 N.s from 20 g gives about 153 s.
  EXPECT_NEAR(number(a["Isp"]), got.rse / (propWt / 1000 * 9.80665), 0.01);
  EXPECT_EQ(masses.front(), initWt);
  // The mass falls from the loaded motor to the motor without its propellant and may stay level
  // but not rise between rows.
  EXPECT_NEAR(masses.back(), initWt - propWt, 5e-4);
  for (std::size_t k = 1; k < masses.size(); ++k) EXPECT_LE(masses[k], masses[k - 1]) << k;

  // CSV: "time,thrust" from 0,0, shortest plain decimals, every kept point.
  const std::string csv = dir.read("resultados/" + e.caso + "_empuxo.csv");
  expect_crlf(csv, "csv");
  std::vector<Point> csv_points;
  const std::vector<std::string> csv_lines = crlf_lines(csv);
  EXPECT_EQ(csv_lines.at(0), "0,0");
  // Starts after the "0,0" line, which impulse() and the curve check do without.
  for (std::size_t k = 1; k < csv_lines.size(); ++k) {
    if (k + 1 == csv_lines.size() && csv_lines[k].empty()) break;
    const std::size_t comma = csv_lines[k].find(',');
    const std::string t = csv_lines[k].substr(0, comma);
    const std::string f = comma == std::string::npos ? "" : csv_lines[k].substr(comma + 1);
    // Whole numbers pass without a point, unlike in the .eng.
    if (!plain_decimal(t, 1, false, true) || !plain_decimal(f, 1, false, true)) {
      ADD_FAILURE() << "csv line '" << csv_lines[k] << "'";
      continue;
    }
    csv_points.push_back({number(t), number(f)});
  }
  expect_motor_curve(csv_points, "csv");
  got.csv = impulse(csv_points);
  got.csv_points = csv_points.size();
  // The .eng may drop points of the CSV's curve but not hold more, and dropping them may move the
  // impulse by 0.1 % at most: 0.03 N.s in 30.
  EXPECT_GE(got.csv_points, got.eng_points);
  EXPECT_NEAR(got.csv, It, e.tolerance * It) << "csv impulse";
  EXPECT_NEAR(got.eng, got.csv, 0.001 * got.csv) << "thinning lost more than 0.1 %";
  return got;
}

}  // namespace pgtest
