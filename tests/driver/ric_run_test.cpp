// Whole runs with an openMotor motor file (ric_arquivo): its grain gives the
// same burn rate as the same grain in the grao_* keys; the nozzle is compared
// with the case's; and every hostile file ends the run at once with one line
// naming it, before any output file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/motor_case.hpp"
#include "support/run_outputs.hpp"
#include "support/text_edit.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

namespace fs = std::filesystem;

const std::string kOptions = "entrada/propulsigraf_3p0_opcoes.txt";
const std::string kRicOption = "ric_arquivo = 'motor.ric'\r\n";
// The path as the messages print it, with the leading "./"; prepare() writes the same file without
// it.
const std::string kRicPath = "./entrada/motor.ric";

// The tube of the burn rate's run tests (20 mm outside, 8 mm core, 40 mm, both
// ends inhibited) and the default case's nozzle (6 mm throat, 15 mm exit).
const std::string kTube = R"(data:
  config: {ambPressure: 101325.0}
  grains:
  - properties: {coreDiameter: 0.008, diameter: 0.02, inhibitedEnds: Both, length: 0.04}
    type: BATES
  nozzle: {exit: 0.015, throat: 0.006, efficiency: 1.0}
  propellant:
    density: 1894.0
    name: Tubo
    tabs:
    - {a: 1.0e-05, k: 1.2, m: 25.0, maxPressure: 10000000.0, minPressure: 0.0, n: 0.4, t: 2000.0}
type: !!python/object/apply:uilib.fileIO.fileTypes [3]
version: !!python/tuple [0, 6, 0]
)";
// The same tube in the grao_* keys (support/motor_case.hpp), with the file's density.
const std::string kTubeAndDensityKeys = kTubeKeys + "grao_densidade_kg_m3 = 1894\r\n";

// A working folder of the default case with `options` as its options file
// and, when given, `ric` as entrada/motor.ric.
void prepare(const WorkDir& dir, const std::string& options, const std::string* ric = nullptr) {
  MotorCase().install(dir);
  dir.write(kOptions, options);
  // A null `ric` and an empty one differ: null writes nothing here, while an empty string still
  // makes a file of zero bytes, which the "empty" row needs.
  if (ric) dir.write("entrada/motor.ric", *ric);
}

TEST(RicRun, TheFilesGrainGivesTheBurnRateOfTheSameKeys) {
  WorkDir keys;
  prepare(keys, kTubeAndDensityKeys);
  const RunResult by_keys = keys.run();
  // This is an ASSERT because two runs that failed in the same way could also leave equal outputs,
  // and the comparison below would then prove nothing.
  ASSERT_EQ(by_keys.exit_code, 0);

  WorkDir dir;
  // The motor file has no entry for queima_faixa_pressao, so the options give it beside
  // ric_arquivo.
  prepare(dir, kRicOption + "queima_faixa_pressao = 0.3\r\n", &kTube);
  const RunResult r = dir.run();
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  // Compared with the other run's text and not with an empty string, so a warning common to both
  // is accepted. A nozzle warning would show up here as a difference.
  EXPECT_EQ(r.err, by_keys.err);
  EXPECT_EQ(dir.output_bytes(), keys.output_bytes());
}

TEST(RicRun, ANozzleUnlikeTheCasesIsAWarningAndTheCasesIsUsed) {
  WorkDir plain;
  prepare(plain, kRicOption, &kTube);
  // The file's throat and exit equal the case's here, so this run gives both the messages that do
  // not concern the nozzle and the output bytes expected below.
  const RunResult same = plain.run();
  ASSERT_EQ(same.exit_code, 0);

  WorkDir dir;
  // Both differences are relative to the case's value: 0.0001 / 0.006 is 1.67 %, printed as 1.7,
  // and 0.0002 / 0.015 is 1.33 %, printed as 1.3.
  const std::string other =
      with(with(kTube, "throat: 0.006", "throat: 0.0061"), "exit: 0.015", "exit: 0.0152");
  prepare(dir, kRicOption, &other);
  const RunResult r = dir.run();
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  // The whole text is compared, so the order counts too: throat, then exit, then whatever the run
  // with the matching nozzle printed.
  EXPECT_EQ(r.err,
            "AVISO: arquivo ./entrada/motor.ric: data.nozzle.throat = 0.0061 m difere 1.7 % de Dg "
            "(item 11 do caso) = 0.006 m; o programa usa o valor do caso\n"
            "AVISO: arquivo ./entrada/motor.ric: data.nozzle.exit = 0.0152 m difere 1.3 % de De "
            "(item 14 do caso) = 0.015 m; o programa usa o valor do caso\n" +
                same.err);
  // Equal bytes show that the file's nozzle did not reach the results, even though it was read and
  // reported.
  EXPECT_EQ(dir.output_bytes(), plain.output_bytes());
}

// propelente_ric = 1: the tab's k, t and m are the propellant of one's own,
// and the file's name its name, as if all were given as keys.
TEST(RicRun, ThePropellantOfTheFileIsThatOfTheSameKeys) {
  WorkDir keys;
  // k, t0, molar mass and name repeat the values in kTube's tab and name. The condensed fraction
  // has no place in that file, so both runs give it as a key.
  prepare(keys, kTubeAndDensityKeys +
                    "propelente_k = 1.2\r\npropelente_t0_k = 2000\r\n"
                    "propelente_massa_molar = 25\r\npropelente_fracao_condensada = 0.3\r\n"
                    "propelente_nome = Tubo\r\n");
  ASSERT_EQ(keys.run().exit_code, 0);

  WorkDir dir;
  prepare(dir, kRicOption + "propelente_ric = 1\r\npropelente_fracao_condensada = 0.3\r\n", &kTube);
  const RunResult r = dir.run();
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  EXPECT_EQ(dir.output_bytes(), keys.output_bytes());

  WorkDir plain;
  prepare(plain, kRicOption, &kTube);
  ASSERT_EQ(plain.run().exit_code, 0);
  // Guards the comparison above: if the propellant's source made no difference to report A, equal
  // outputs would say nothing about propelente_ric.
  EXPECT_NE(plain.read("resultados/c01_saida_A.txt"), dir.read("resultados/c01_saida_A.txt"))
      << "without propelente_ric the case's index is the propellant";
}

// One hostile input: how it is made in the working folder, and the start of
// the one line of standard error after the file's error prefix.
struct Hostile {
  // Rows fill the fields in this order, so a row with plain bytes writes nullptr for `make` to
  // reach `message`, and may leave off `options` and `file` to take their defaults.
  const char* name;
  std::string ric;                         // the motor file's bytes (when `make` is null)
  void (*make)(const WorkDir&) = nullptr;  // or how entrada/motor.ric is made
  std::string message;
  std::string options = kRicOption;
  std::string file = kRicPath;  // the file the message names
};

std::string nested_flow(int levels) {
  std::string t;
  for (int i = 0; i < levels; ++i) t += "{a: ";
  return t + "1" + std::string(levels, '}');
}

std::string nested_block(int levels) {  // "- - - ... 1": a sequence in a sequence, block form
  std::string t;
  for (int i = 0; i < levels; ++i) t += "- ";
  return t + "1\n";
}

// The count is bounded by the file size limit: 100000 keys make 988890 bytes, just under 1048576.
// Some 10000 more would bring the size error instead of the missing data key this row expects.
std::string many_keys(int keys) {  // a map of distinct keys, each looked for among the others
  std::string t;
  for (int i = 0; i < keys; ++i) t.append("k").append(std::to_string(i)).append(": 1\n");
  return t;
}

std::string alias_bomb() {
  std::string t = "a: &a [x, x, x, x, x, x, x, x, x, x]\n";
  for (char c = 'b'; c <= 'z'; ++c)
    t += std::string(1, c) + ": &" + c + " [*" + char(c - 1) + ", *" + char(c - 1) + ", *" +
         char(c - 1) + "]\n";
  return t;
}

// Cuts from the first match of `start` to the end of that line, so `start` must open its line and
// be the first such text. The top-level type is therefore given as "type: !!", because a plain
// "type:" would meet the grain's "type: BATES" first.
std::string without_line(const std::string& text, const std::string& start) {
  const std::size_t at = text.find(start);
  EXPECT_NE(at, std::string::npos) << start;
  return text.substr(0, at) + text.substr(text.find('\n', at) + 1);
}

// The two halves of the message go around the grain type's name, as the file spells it.
const std::string kFinocyl = "o grão 1 é do tipo ";
const std::string kFinocylEnd =
    "; a taxa de queima só conhece grãos BATES (furo circular, pontas inibidas ou não); para só "
    "o propelente, use as chaves propelente_*";

std::vector<Hostile> hostile_files() {
  // Put in place of the first tab's end, this closes that tab and adds a second. The second starts
  // at the 1.0e+07 Pa where the first stops and keeps m and t, so k is the only value that breaks
  // the rule.
  const std::string tab2 =
      "t: 2000.0}\n    - {a: 2.0e-05, k: 1.25, m: 25.0, maxPressure: 2.0e+07, minPressure: "
      "1.0e+07, n: 0.3, t: 2000.0}";
  return {
      {"flow nesting", nested_flow(100000), nullptr,
       "linha 1: listas e mapas aninhados em mais de 64 níveis"},
      {"block nesting", nested_block(100000), nullptr,
       "linha 1: listas e mapas aninhados em mais de 64 níveis"},
      {"100 000 keys in one map", many_keys(100000), nullptr,
       "linha 1: falta a chave data no topo do arquivo"},
      {"alias bomb", alias_bomb(), nullptr, "linha 1: âncora (&) ou referência (*) do YAML"},
      {"200 MB", "",
       [](const WorkDir& d) {
         // Starts from a valid motor and lengthens it with zero bytes to 200 * 1048576 = 209715200
         // bytes, the size the message quotes, without building that text in memory.
         d.write("entrada/motor.ric", kTube);
         fs::resize_file(d.work() / "entrada/motor.ric", 200u << 20);
       },
       "tem 209715200 bytes, mais que o limite de 1048576 bytes (1 MiB)"},
      {"binary bytes",
       std::string("\x7F"
                   "ELF\x02\x01\x01\0\0\0",
                   10),
       nullptr, "linha 1: o byte 0x7F não é texto"},
      {"a list at the top", "- 1\n- 2\n", nullptr,
       "linha 1: o arquivo deve ser um mapa com data, type e version"},
      {"a scalar at the top", "openMotor\n", nullptr,
       "linha 1: o arquivo deve ser um mapa com data, type e version"},
      {"no data", kTube.substr(kTube.find("type: !!")), nullptr, "linha 1: falta a chave data"},
      {"no type", without_line(kTube, "type: !!"), nullptr, "linha 1: falta a chave type"},
      {"no version", without_line(kTube, "version:"), nullptr, "linha 1: falta a chave version"},
      {"no config", without_line(kTube, "  config:"), nullptr,
       "linha 2: falta a seção data.config"},
      {"no nozzle", without_line(kTube, "  nozzle:"), nullptr,
       "linha 2: falta a seção data.nozzle"},
      {"no grains", with(kTube, "  grains:", "  grain:"), nullptr,
       "linha 2: falta a seção data.grains"},
      {"no propellant", with(kTube, "  propellant:", "  propelente:"), nullptr,
       "linha 2: falta a seção data.propellant"},
      {"Finocyl", with(kTube, "type: BATES", "type: Finocyl"), nullptr,
       kFinocyl + "Finocyl" + kFinocylEnd},
      {"Star Grain", with(kTube, "type: BATES", "type: Star Grain"), nullptr,
       kFinocyl + "Star Grain" + kFinocylEnd},
      {"End Burner", with(kTube, "type: BATES", "type: End Burner"), nullptr,
       kFinocyl + "End Burner" + kFinocylEnd},
      {"zero length", with(kTube, "length: 0.04", "length: 0"), nullptr,
       "linha 4: grão 1: length = 0: deve ser maior que 0"},
      {"negative core", with(kTube, "coreDiameter: 0.008", "coreDiameter: -0.008"), nullptr,
       "linha 4: grão 1: coreDiameter = -0.008: deve ser maior que 0"},
      {"core as large as the outside", with(kTube, "coreDiameter: 0.008", "coreDiameter: 0.02"),
       nullptr, "linha 4: grão 1: coreDiameter (0.02 m) deve ser menor que diameter (0.02 m)"},
      {"NaN", with(kTube, "throat: 0.006", "throat: .NaN"), nullptr,
       "linha 6: data.nozzle.throat = .NaN: NaN e infinito não são números aceitos"},
      {"infinity", with(kTube, "density: 1894.0", "density: .inf"), nullptr,
       "linha 8: data.propellant.density = .inf: NaN e infinito não são números aceitos"},
      {"1e400", with(kTube, "length: 0.04", "length: 1e400"), nullptr,
       "linha 4: grão 1: length = 1e400: fora da faixa dos números"},
      {"decimal comma", with(kTube, "density: 1894.0", "density: 1894,5"), nullptr,
       "linha 8: data.propellant.density = 1894,5: vírgula decimal"},
      {"future version", with(kTube, "[0, 6, 0]", "[0, 7, 0]"), nullptr,
       "linha 13: a versão 0.7.0 do openMotor não é aceita"},
      {"duplicate key", with(kTube, "name: Tubo", "name: Tubo\n    name: Outro"), nullptr,
       "linha 10: a chave 'name' se repete no mesmo mapa (já dada na linha 9)"},
      {"non-UTF-8 name", with(kTube, "name: Tubo", "name: Tub\xF3"), nullptr,
       "linha 9: bytes que não são UTF-8 válido"},
      {"empty", "", nullptr, "o arquivo está vazio"},
      {"missing", "", [](const WorkDir&) {}, "o arquivo do motor (ric_arquivo) não existe"},
      {"folder", "", [](const WorkDir& d) { d.make_dir("entrada/motor.ric"); },
       "é uma pasta, não um arquivo de motor do openMotor"},
      {"FIFO", "",
       [](const WorkDir& d) {
         // Opening a FIFO to read normally blocks until something opens it to write, and nothing
         // here does, so a plain open would hang until the timeout. ASSERT_EQ is allowed because
         // the lambda returns void, and it leaves only the lambda.
         ASSERT_EQ(mkfifo((d.work() / "entrada/motor.ric").c_str(), 0600), 0);
       },
       "não é um arquivo comum"},
      {"link to a device", "",
       [](const WorkDir& d) { fs::create_symlink("/dev/zero", d.work() / "entrada/motor.ric"); },
       "não é um arquivo comum"},
      {"tabs differing in k", with(kTube, "t: 2000.0}", tab2), nullptr,
       "as tabs 1 e 2 do propelente diferem em k (1.2 e 1.25); com propelente_ric = 1 todas as "
       "tabs devem ter os mesmos k, t e m (só a e n podem mudar)",
       kRicOption + "propelente_ric = 1\r\n"},
      {"a tab's k beyond propelente_k's range", with(kTube, "k: 1.2,", "k: 2.5,"), nullptr,
       "com propelente_ric = 1, a tab 1 do propelente dá k = 2.5, fora da faixa de propelente_k "
       "(maior que 1 e no máximo 2)",
       kRicOption + "propelente_ric = 1\r\n"},
      {"propelente_k as well", kTube, nullptr,
       "linha 3: propelente_k não pode vir com propelente_ric = 1 (linha 2): k, t e m vêm das "
       "tabs do arquivo do motor",
       kRicOption + "propelente_ric = 1\r\npropelente_k = 1.2\r\n",
       "./entrada/propulsigraf_3p0_opcoes.txt"},
      {"grao_* keys as well", kTube, nullptr,
       "linha 1: a chave grao_comprimento_mm não pode vir com ric_arquivo (linha 2): o grão e a "
       "sua massa específica vêm do arquivo do motor",
       "grao_comprimento_mm = 40\r\n" + kRicOption, "./entrada/propulsigraf_3p0_opcoes.txt"},
  };
}

TEST(RicRun, HostileFilesEndTheRunAtOnceNamingTheFile) {
  for (const Hostile& h : hostile_files()) {
    SCOPED_TRACE(h.name);
    WorkDir dir;
    // When `make` is set, prepare() must not write the motor file, because mkfifo and the symbolic
    // link need the name to be free. The "missing" row has an empty `make`, so no file is created
    // at all.
    prepare(dir, h.options, h.make ? nullptr : &h.ric);
    if (h.make) h.make(dir);
    RunOptions run;
    // Stops a run that hangs, so that one bad row cannot hold up the rest of the table; the 10 s
    // check below is the stricter test of speed.
    run.timeout_seconds = 30;
    const RunResult r = dir.run(run);
    EXPECT_EQ(r.exit_code, 1) << describe(r);
    EXPECT_LT(r.seconds, 10);  // well under 1 s in a release build
    EXPECT_EQ(r.out, "");
    const std::string head = error_prefix(h.file) + h.message;
    // rfind with position 0 can match only at the very start, so this tests a prefix. The rest of
    // the line is free, which lets the table keep just the start of a long message.
    EXPECT_EQ(r.err.rfind(head, 0), 0u) << r.err;
    // The first newline must also be the last character: "abc\n" has size 4 and its newline at 3.
    // With empty text both sides would be npos and agree, so this check relies on the one above.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    EXPECT_EQ(dir.outputs(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace pgtest
