// The public static-fire records beside the project (../shared/real, see its
// SOURCES.md) imported as their teams wrote them; skipped when they are not
// around. Each one's total impulse agrees with an independent reading of the
// same file (parsed here, put on the grid here, tared here) evaluated as a
// plain record, and with the published figure where there is one; the same
// samples hand-written as a LabVIEW file and as a spreadsheet's ';' with a
// decimal comma give the very same evaluation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/motor_case.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

namespace fs = std::filesystem;

// Taken from the project's own source directory, one level up, so the records are found wherever
// the tests are run from.
const fs::path kReal = fs::path(PROPULSIGRAF_SOURCE_DIR) / ".." / "shared" / "real";
// Relative to a WorkDir, like the other paths given to dir.write and dir.read.
const std::string kOptions = "entrada/propulsigraf_3p0_opcoes.txt";

// Binary mode keeps the CR LF pairs and any byte above 127 as they are on disk. A file that cannot
// be opened gives an empty string, not an error.
std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Drops one trailing CR, so files with LF and with CR LF line ends parse alike. Blank lines stay
// in the result as empty strings, and the parsers below skip them.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

struct Figures {
  double It = 0, tq = 0;
  std::string classe;
};

// Reads the number that follows the first occurrence of a label. The label is converted before the
// search, and its converted length gives the offset, because an accented letter may take a
// different number of bytes in the report than in this source. A label that is not found fails the
// test and gives 0, so nothing is read from a meaningless position.
double figure(const std::string& report, const std::string& name) {
  const std::size_t at = report.find(cp1252(name));
  EXPECT_NE(at, std::string::npos) << name;
  return at == std::string::npos ? 0
                                 : std::strtod(report.c_str() + at + cp1252(name).size(), nullptr);
}

// The class is the first blank-delimited word after its label; without that label classe stays
// empty.
Figures figures_of(const WorkDir& dir) {
  const std::string a = dir.read("resultados/c01_saida_A.txt");
  Figures f;
  f.It = figure(a, "It  = impulso total real (Ns) =");
  f.tq = figure(a, "tq     = tempo de queima (s) =");
  const std::string key = cp1252("classe = classificação do motor =");
  const std::size_t at = a.find(key);
  if (at != std::string::npos) {
    std::istringstream in(a.substr(at + key.size()));
    in >> f.classe;
  }
  return f;
}

// A case of the record `name` at `w` Hz.
MotorCase real_case(const std::string& name, int w, const char* M, const char* Dg, const char* De) {
  MotorCase c;
  c.set(kOriginal, "'" + name + "'").set(kW, std::to_string(w)).set(kNmax, "10000000");
  c.set(kM, M).set(kDg, Dg).set(kDe, De);
  // run() writes the record under this name, so it must match the quoted name given to kOriginal.
  c.record_file = name;
  return c;
}

// Evaluates one record in a working directory of its own, so two runs never see each other's
// files. The exit code is checked with EXPECT because ASSERT cannot be used in a function that
// returns a value.
Figures run(const MotorCase& c, const std::string& record, const std::string& options) {
  WorkDir dir;
  c.install(dir);
  // Written after install, so that this text is what the run finds under the record's name.
  dir.write("entrada/" + c.record_file, record);
  // Empty options mean no options file at all, which is how the plain reference records are run.
  if (!options.empty()) dir.write(kOptions, options);
  const RunResult r = dir.run();
  EXPECT_EQ(r.exit_code, 0) << describe(r);
  return figures_of(dir);
}

// A plain record of `F` at w: "t F" with every digit.
std::string plain_record(const std::vector<double>& F, int w) {
  std::string text;
  char buf[64];
  for (std::size_t k = 0; k < F.size(); ++k) {
    // 17 significant digits bring a double back exactly, so the text adds no rounding of its own.
    // Two such numbers take at most 24 characters each, which fits the buffer.
    std::snprintf(buf, sizeof buf, "%.17g %.17g\r\n", static_cast<double>(k) / w, F[k]);
    text += buf;
  }
  return text;
}

// The samples "t,F" of a two-column file (a heading skipped), put on the grid
// t0 + k/w by linear interpolation.
std::vector<double> gridded(const std::string& text, int w) {
  std::vector<double> t, F;
  for (const std::string& line : lines_of(text)) {
    char* end = nullptr;
    const double a = std::strtod(line.c_str(), &end);
    // Keeps only lines that start with a number directly followed by a comma; a heading such as
    // time,thrust yields no number and is dropped.
    if (end == line.c_str() || *end != ',') continue;
    t.push_back(a);
    F.push_back(std::strtod(end + 1, nullptr));
  }
  std::vector<double> out;
  std::size_t j = 0;
  for (std::size_t k = 0;; ++k) {
    // Computed from k each time instead of adding 1/w, so rounding does not build up over a long
    // record.
    const double time = t.front() + static_cast<double>(k) / w;
    // The margin of a billionth of a step keeps a last sample that falls on the grid but comes out
    // a hair late. With samples from 0 to 1 s at 100 Hz, k = 100 is kept and k = 101 ends the
    // loop.
    if (time > t.back() + 1e-9 / w) break;
    while (j + 2 < t.size() && t[j + 1] <= time) ++j;
    // j stops at the last but one sample, so j + 1 always exists; the cap at 1 holds the final
    // point at the last sample when the margin let it pass. Between (0.022, 10) and (0.044, 21),
    // time 0.033 gives a = 0.5 and a force of 15.5.
    const double a = std::min(1.0, (time - t[j]) / (t[j + 1] - t[j]));
    out.push_back(F[j] + a * (F[j + 1] - F[j]));
  }
  return out;
}

// Takes the number at the start of each line, times scale; lines that do not start with one are
// skipped, so they take no place in the sample count that later becomes time.
std::vector<double> one_column(const std::string& text, double scale) {
  std::vector<double> F;
  for (const std::string& line : lines_of(text)) {
    char* end = nullptr;
    const double v = std::strtod(line.c_str(), &end);
    if (end != line.c_str()) F.push_back(v * scale);
  }
  return F;
}

// b is the reference: the tolerance is a fraction of its impulse, for instance 0.14 Ns for 1e-4 of
// 1415 Ns.
void expect_close(const Figures& a, const Figures& b, double relative) {
  EXPECT_NEAR(a.It, b.It, relative * b.It);
  // Only the letters before the first digit are compared, E for E57, since the digits may change
  // with small differences in the burn limits.
  EXPECT_EQ(a.classe.substr(0, a.classe.find_first_of("0123456789")),
            b.classe.substr(0, b.classe.find_first_of("0123456789")));
}

TEST(ImportedPublicRecords, AgreeWithAnIndependentReadingAndThePublishedFigures) {
  if (!fs::exists(kReal / "SOURCES.md")) GTEST_SKIP() << "no public records at " << kReal;
  {
    SCOPED_TRACE("Keron: t,F at about 45 Hz, uneven steps, gridded at 1 kHz");
    const std::string text = read_file(kReal / "rocketpy-keron" / "thrustCurve.csv");
    const MotorCase c = real_case("thrustCurve.csv", 1000, "1.409", "0.016", "0.043284");
    const Figures imported = run(c, text, "registro_separador = auto\r\n");
    // The rate given to gridded and plain_record must be the case's own w, or the reference would
    // be evaluated on the wrong time scale.
    expect_close(imported, run(c, plain_record(gridded(text, 1000), 1000), ""), 1e-4);
    // The margin is about 2.5 % of the published value.
    EXPECT_NEAR(imported.It, 1415.15, 35.3);  // the published impulse
  }
  {
    SCOPED_TRACE("HANARO: a heading time,thrust, 100 Hz");
    const std::string text = read_file(kReal / "hanaro-sft" / "KNSB_250220_thrust.csv");
    const MotorCase c = real_case("KNSB_250220_thrust.csv", 100, "4.9963", "0.020", "0.040");
    expect_close(run(c, text, "registro_separador = auto\r\n"),
                 run(c, plain_record(gridded(text, 100), 100), ""), 1e-4);
  }
  {
    SCOPED_TRACE("Nakuja: one column at 80 Hz, no time");
    const std::string text = read_file(kReal / "nakuja-thrust-analysis" / "March_02.csv");
    MotorCase c = real_case("March_02.csv", 80, "0.3", "0.012", "0.025");
    c.set(kTqmin, "0.5");
    // With one column there is nothing to interpolate: both runs take the same samples at 80 Hz,
    // hence the much tighter tolerance.
    expect_close(run(c, text, "registro_coluna_empuxo = 1\r\n"),
                 run(c, plain_record(one_column(text, 1), 80), ""), 1e-6);
  }
  {
    SCOPED_TRACE("Ole Miss test 2: one column in lbf at 2 kHz, an idle level of -18 lbf");
    const std::string text = read_file(kReal / "olemiss-srm" / "Force_Test2.csv");
    const MotorCase c = real_case("Force_Test2.csv", 2000, "2.56", "0.01232", "0.03175");
    // The factor turns pounds-force into newtons, the unit of a plain record.
    std::vector<double> F = one_column(text, 4.4482216152605);
    double idle = 0;
    // 9000 samples at 2 kHz are the first 4.5 s, which ends before ignition. The mean is taken
    // after the conversion, so it is in newtons, about -80 N for -18 lbf.
    for (std::size_t i = 0; i < 9000; ++i) idle += F[i] / 9000;  // ignition is near 5 s
    for (double& f : F) f -= idle;
    const Figures imported =
        run(c, text, "registro_unidade_empuxo = lbf\r\nregistro_tara = inicio\r\n");
    // Looser than the other records because the two tares need not average the same stretch of the
    // idle level.
    expect_close(imported, run(c, plain_record(F, 2000), ""), 2e-3);
    EXPECT_NEAR(imported.It, 4603, 0.1 * 4603);  // AeroTech's certified L1420R
  }
}

// openMotor's O-class firing of an ammonium-perchlorate composite, with its
// measured chamber pressure (taken as absolute): with the motor file's own
// propellant (k 1.25, 3500 K, 23.67 g/mol) the ideal nozzle's flow comes near
// 0.8 M and its pressure a few per cent above the measured one, its losses;
// the fits of propellant 0 describe another gas (a flow of 1.4 M).
TEST(ImportedPublicRecords, AnOpenMotorFiringWithItsOwnPropellant) {
  if (!fs::exists(kReal / "SOURCES.md")) GTEST_SKIP() << "no public records at " << kReal;
  const std::string text = read_file(kReal / "openmotor-o3100" / "223.csv");
  std::string pressure;
  for (const std::string& line : lines_of(text)) {
    const std::size_t a = line.find(','), b = line.rfind(',');
    // Joins the first and last columns into a time,pressure file: 0.01,500,2000000 becomes
    // 0.01,2000000. Two different commas are required, which also guarantees that line[0] exists;
    // the heading is dropped by its initial t.
    if (a != b && line[0] != 't') pressure += line.substr(0, a) + line.substr(b) + "\r\n";
  }
  MotorCase c = real_case("223.csv", 100, "15.51", "0.034468", "0.1016");
  c.set(kPa, "101325.0").set(kFcor, "300.0");
  const std::string options =
      "registro_separador = virgula\r\npressao_arquivo = pressao.csv\r\n"
      "pressao_unidade = Pa\r\n";
  // The bounds are exclusive, and the two rows' bands do not overlap in either figure, so a run
  // that used the other row's gas would fail both checks.
  struct Row {
    const char* name;
    std::string propellant;
    double flow_lo, flow_hi, difference_lo, difference_hi;  // flow / M; mean difference, %
  };
  const std::vector<Row> rows = {
      {"the motor file's propellant",
       "propelente_k = 1.25\r\npropelente_t0_k = 3500\r\npropelente_massa_molar = 23.67\r\n", 0.75,
       0.9, 5, 10},
      {"propellant 0's fits", "", 1.3, 1.5, 1, 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WorkDir dir;
    c.install(dir);
    dir.write("entrada/223.csv", text);
    dir.write("entrada/pressao.csv", pressure);
    // Record, pressure and case are the same in both rows; only the propellant keys differ.
    dir.write(kOptions, options + row.propellant);
    const RunResult r = dir.run();
    ASSERT_EQ(r.exit_code, 0) << describe(r);
    const Figures f = figures_of(dir);
    // The same impulse is expected in both rows: it comes from the thrust record and must not move
    // with the gas chosen.
    EXPECT_NEAR(f.It, 30959, 50);
    EXPECT_EQ(f.classe.substr(0, 1), "O") << f.classe;
    const std::string a = dir.read("resultados/c01_saida_A.txt");
    const std::size_t gas = a.find(cp1252(" = Massa de gases embarcada estimada (g)"));
    ASSERT_NE(gas, std::string::npos);
    // In this line the number stands before its label, so it is read from the 15 characters to the
    // left. 15510 is the case's M of 15.51 kg in grams: 12408 g would give 0.8.
    const double flow = std::strtod(a.c_str() + gas - 15, nullptr) / 15510;
    EXPECT_GT(flow, row.flow_lo);
    EXPECT_LT(flow, row.flow_hi);
    const double difference = figure(dir.read("resultados/c01_pressao.txt"),
                                     "dmedp = diferença média (% da média medida) =");
    EXPECT_GT(difference, row.difference_lo);
    EXPECT_LT(difference, row.difference_hi);
  }
}

TEST(ImportedPublicRecords, ALabviewFileAndADecimalCommaSpreadsheetGiveTheSameEvaluation) {
  if (!fs::exists(kReal / "SOURCES.md")) GTEST_SKIP() << "no public records at " << kReal;
  const std::string text = read_file(kReal / "rocketpy-keron" / "thrustCurve.csv");
  // The uneven times are carried by the X_Value column; Delta_X is only a nominal step. The tab
  // and the decimal point declared here must match the rows appended below.
  std::string lvm =
      "LabVIEW Measurement\t\r\nWriter_Version\t2\r\nReader_Version\t2\r\nSeparator\tTab\r\n"
      "Decimal_Separator\t.\r\nMulti_Headings\tNo\r\nX_Columns\tOne\r\nTime_Pref\tRelative\r\n"
      "Operator\tbancada\r\nDate\t2024/03/02\r\nTime\t10:15:00.5\r\n***End_of_Header***\t\r\n"
      "\t\r\nChannels\t1\t\r\nSamples\t239\t\r\nDate\t2024/03/02\t\r\nTime\t10:15:00.5\t\r\n"
      "X_Dimension\tTime\t\r\nX0\t0.0000000000000000E+0\t\r\nDelta_X\t0.022\t\r\n"
      "***End_of_Header***\t\r\nX_Value\tEmpuxo\tComment\r\n";
  std::string spreadsheet = "tempo;empuxo\r\n";
  for (const std::string& line : lines_of(text)) {
    const std::size_t comma = line.find(',');
    if (comma == std::string::npos) continue;
    std::string t = line.substr(0, comma), F = line.substr(comma + 1);
    // Appended before the loop below turns the points of t and F into commas. The trailing tab
    // leaves the Comment column empty.
    lvm += t + "\t" + F + "\t\r\n";
    for (std::string* s : {&t, &F})
      for (char& ch : *s)
        if (ch == '.') ch = ',';
    spreadsheet += t + ";" + F + "\r\n";
  }
  const MotorCase c = real_case("thrustCurve.csv", 1000, "1.409", "0.016", "0.043284");
  // Each version is stored under the same file name with the same options, so differences in the
  // outputs can only come from the record's content.
  auto core_files = [&](const std::string& record) {
    WorkDir dir;
    c.install(dir);
    dir.write("entrada/thrustCurve.csv", record);
    dir.write(kOptions, "registro_separador = auto\r\n");
    const RunResult r = dir.run();
    EXPECT_EQ(r.exit_code, 0) << describe(r);
    auto files = dir.output_bytes();
    files.erase("resultados/c01_importacao.txt");  // it tells how each was read
    return files;
  };
  const auto original = core_files(text);
  // Compared inside EXPECT_TRUE so that a failure prints the short label instead of every output
  // file.
  EXPECT_TRUE(core_files(lvm) == original) << "the .lvm";
  EXPECT_TRUE(core_files(spreadsheet) == original) << "the ; with a decimal comma";
}

}  // namespace
}  // namespace pgtest
