// openMotor's motor files as the program reads them: the forms openMotor
// writes (0.4.0 to 0.6.0, both forms of `type`), and the files refused, each
// with one line naming the item.
#include "inputs/ric_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/error_of.hpp"
#include "support/text_edit.hpp"

namespace {

namespace fs = std::filesystem;

// Only a label here: read_ric_text gets the text beside it and opens nothing. The refusal tests
// expect it back in RunError's file field, apart from the message, which doesn't repeat it.
const std::string kPath = "./entrada/motor.ric";

// The header's worked example.
const std::string kMotor = R"(data:
  config: {ambPressure: 101325.0, mapDim: 750, timestep: 0.03}
  grains:
  - properties: {coreDiameter: 0.03, diameter: 0.09, inhibitedEnds: Neither, length: 0.1045}
    type: BATES
  - properties: {coreDiameter: 0.03, diameter: 0.09, inhibitedEnds: Top, length: 0.05}
    type: BATES
  nozzle: {convAngle: 55.0, divAngle: 15.0, efficiency: 0.95, exit: 0.05, throat: 0.02,
    throatLength: 0.0}
  propellant:
    density: 1841.0
    name: KNSB
    tabs:
    - {a: 1.0e-05, k: 1.13, m: 39.9, maxPressure: 10000000.0, minPressure: 0.0, n: 0.42,
      t: 1600.0}
type: !!python/object/apply:uilib.fileIO.fileTypes [3]
version: !!python/tuple [0, 6, 0]
)";

using pgtest::with;

// A refusal leaves this helper as a thrown RunError, which the tests below catch through error_of;
// a returned motor means that the text was accepted.
RicMotor read(const std::string& text) {
  return read_ric_text(kPath, text);
}

// The doubles are compared with EXPECT_EQ and no tolerance: a number in the YAML text and the same
// literal in C++ must give the same double, so the reader may neither rescale a value nor lose its
// last bit. 10000000.0 in the text, for example, has to equal 1e7.
TEST(RicFile, ReadsTheGrainsNozzlePropellantAndSettings) {
  const RicMotor m = read(kMotor);
  EXPECT_EQ(m.version, "0.6.0");
  // ASSERT rather than EXPECT, because the lines below index both grains and a shorter list would
  // be read past its end.
  ASSERT_EQ(m.grains.size(), 2u);
  EXPECT_EQ(m.grains[0].diameter, 0.09);
  EXPECT_EQ(m.grains[0].core_diameter, 0.03);
  EXPECT_EQ(m.grains[0].length, 0.1045);
  EXPECT_EQ(m.grains[0].inhibited_ends, 0);
  EXPECT_EQ(m.grains[1].length, 0.05);
  EXPECT_EQ(m.grains[1].inhibited_ends, 1);
  // The word is kept beside the count, since the count alone can't tell Top from Bottom: both give
  // 1.
  EXPECT_EQ(m.grains[1].inhibited, "Top");
  EXPECT_EQ(m.nozzle.throat, 0.02);
  EXPECT_EQ(m.nozzle.exit, 0.05);
  EXPECT_EQ(m.nozzle.efficiency, 0.95);
  EXPECT_EQ(m.propellant_name, "KNSB");
  EXPECT_EQ(m.density, 1841);
  ASSERT_EQ(m.tabs.size(), 1u);
  EXPECT_EQ(m.tabs[0].a, 1e-5);
  EXPECT_EQ(m.tabs[0].k, 1.13);
  EXPECT_EQ(m.tabs[0].t, 1600);
  EXPECT_EQ(m.tabs[0].m, 39.9);
  EXPECT_EQ(m.tabs[0].max_pressure, 1e7);
  // Settings left out keep openMotor's defaults.
  EXPECT_EQ(m.config.amb_pressure, 101325);
  EXPECT_EQ(m.config.map_dim, 750);
  // The config of kMotor gives only ambPressure, mapDim and timestep, so this value and the next
  // must come from the defaults. The tab's own maxPressure of 1e7 must not leak into the setting
  // of the same name, which stays 10342500.
  EXPECT_EQ(m.config.sep_pressure_ratio, 0.4);
  EXPECT_EQ(m.config.max_pressure, 10342500);
}

TEST(RicFile, TheFormsOpenMotorWrites) {
  struct Row {
    const char* name;
    std::string text;
    const char* version;
  };
  // The second form of `type`: in PyYAML's notation the first calls fileTypes with the value 3,
  // while this one fetches the member MOTOR by name. The reader has to recognise both from their
  // text.
  const std::string getattr = with(
      kMotor, "!!python/object/apply:uilib.fileIO.fileTypes [3]",
      "!!python/object/apply:builtins.getattr [!!python/name:uilib.fileIO.fileTypes '', MOTOR]");
  // Every row is kMotor with small edits, so a failure points to the form that was edited. The
  // block-style row also drops mapDim and timestep, which shows that a config may leave them out,
  // and the last row puts a key the reader doesn't know inside the propellant.
  const Row rows[] = {
      {"type by getattr", getattr, "0.6.0"},
      {"0.5.0", with(kMotor, "[0, 6, 0]", "[0, 5, 0]"), "0.5.0"},
      {"0.4.0 with its igniter pressure",
       with(with(kMotor, "[0, 6, 0]", "[0, 4, 0]"), "mapDim", "igniterPressure: 1034250.0, mapDim"),
       "0.4.0"},
      {"block style, CR LF and a comment",
       "# openMotor\r\n" + with(with(kMotor,
                                     "  config: {ambPressure: 101325.0, mapDim: 750, "
                                     "timestep: 0.03}",
                                     "  config:\n    ambPressure: 101325.0\n"),
                                "\n", "\r\n"),
       "0.6.0"},
      {"unknown keys skipped", with(kMotor, "density:", "color: blue\n    density:"), "0.6.0"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A refusal would throw out of the loop here and end the test, so the rows after it would not
    // run.
    const RicMotor m = read(r.text);
    EXPECT_EQ(m.version, r.version);
    EXPECT_EQ(m.grains.size(), 2u);
    EXPECT_EQ(m.tabs.size(), 1u);
  }
}

TEST(RicFile, InhibitedEndsCountTheEndsThatDoNotBurn) {
  // Only the first element names std::pair. It fixes the element type of the list as a pair of
  // const char* and int, and the bare braces after it convert to that; without it the type could
  // not be deduced.
  for (const auto& [word, ends] :
       {std::pair{"Neither", 0}, {"Top", 1}, {"Bottom", 1}, {"Both", 2}}) {
    // "inhibitedEnds: Neither" stands only in the first grain of kMotor, so the edit changes that
    // grain and the checks look at grains[0].
    const RicMotor m =
        read(with(kMotor, "inhibitedEnds: Neither", std::string("inhibitedEnds: ") + word));
    EXPECT_EQ(m.grains[0].inhibited_ends, ends) << word;
    EXPECT_EQ(m.grains[0].inhibited, word);
  }
}

// Whole messages are compared, so a change to the wording, the line number or the order in which
// faults are looked for shows up here.
TEST(RicFile, RefusalsNameTheItemOnOneLine) {
  struct Row {
    std::string text, message;
  };
  const Row rows[] = {
      {"", "o arquivo está vazio"},
      {"# nada\n\n", "o arquivo não tem nenhum valor YAML (só espaços ou comentários)"},
      {"[1, 2]\n",
       "linha 1: o arquivo deve ser um mapa com data, type e version, como o openMotor "
       "o grava; é uma lista"},
      {"motor\n",
       "linha 1: o arquivo deve ser um mapa com data, type e version, como o openMotor "
       "o grava; é um valor simples"},
      {"a: [1, 2\n", "linha 2, coluna 1: o texto não é YAML válido"},
      {"a: 1\x01\n",
       "linha 1: o byte 0x01 não é texto: o arquivo não é um arquivo de motor do "
       "openMotor (texto YAML)"},
      {with(kMotor, "name: KNSB", "name: KN\xE9SB"),
       "linha 12: bytes que não são UTF-8 válido (o openMotor grava o arquivo do motor em UTF-8; "
       "salve-o de novo nessa codificação)"},
      {with(kMotor, "name: KNSB", "name: \"KN\\nSB\""),
       "linha 12: data.propellant.name tem um caractere de controle"},
      {with(kMotor, "version: !!python/tuple [0, 6, 0]", "versio: 1"),
       "linha 1: falta a chave version no topo do arquivo (um arquivo de motor do openMotor tem "
       "data, type e version)"},
      {with(kMotor, "  nozzle:", "  nozzles:"), "linha 2: falta a seção data.nozzle"},
      {with(kMotor, "  config:", "  configs:"), "linha 2: falta a seção data.config"},
      {with(kMotor, "[0, 6, 0]", "[0, 7, 0]"),
       "linha 17: a versão 0.7.0 do openMotor não é aceita: só 0.4.0, 0.5.0 e 0.6.0, as que o "
       "openMotor 0.6.0 lê"},
      {with(kMotor, "!!python/tuple [0, 6, 0]", "[0, 6, 0]"),
       "linha 17: version deve ser !!python/tuple [0, 6, 0], como o openMotor a grava (uma lista "
       "simples o openMotor não lê)"},
      {with(kMotor, "fileTypes [3]", "fileTypes [2]"),
       "linha 16: type não é o de um motor do openMotor "
       "(!!python/object/apply:uilib.fileIO.fileTypes [3])"},
      {with(kMotor, "!!python/object/apply:uilib.fileIO.fileTypes [3]",
            "!!python/object/apply:os.system [echo]"),
       "linha 16: type: a marca (tag) !!python/object/apply:os.system não é aceita; um arquivo de "
       "motor só tem as do openMotor em version e type, e nenhuma é executada"},
      {with(kMotor, "density: 1841.0", "density: !!float 1841.0"),
       "linha 11: data.propellant.density: a marca (tag) !!float não é aceita; um arquivo de motor "
       "só tem as do openMotor em version e type, e nenhuma é executada"},
      {with(kMotor, "    type: BATES\n  -", "    type: Finocyl\n  -"),
       "o grão 1 é do tipo Finocyl; a taxa de queima só conhece grãos BATES (furo circular, pontas "
       "inibidas ou não); para só o propelente, use as chaves propelente_*"},
      {with(kMotor, "    type: BATES\n  nozzle", "    type: Star Grain\n  nozzle"),
       "o grão 2 é do tipo Star Grain; a taxa de queima só conhece grãos BATES (furo circular, "
       "pontas inibidas ou não); para só o propelente, use as chaves propelente_*"},
      {with(kMotor, "diameter: 0.09,", "diameter: 0,"),
       "linha 4: grão 1: diameter = 0: deve ser maior que 0"},
      {with(kMotor, "length: 0.05", "length: -0.05"),
       "linha 6: grão 2: length = -0.05: deve ser maior que 0"},
      {with(kMotor, "diameter: 0.09,", "diameter: 127.4,"),
       "linha 4: grão 1: diameter = 127.4: fora da faixa que o openMotor aceita (maior que 0 "
       "e no máximo 1 m)"},
      {with(kMotor, "coreDiameter: 0.03", "coreDiameter: 0.09"),
       "linha 4: grão 1: coreDiameter (0.09 m) deve ser menor que diameter (0.09 m)"},
      {with(kMotor, "Neither", "None"),
       "linha 4: grão 1: inhibitedEnds = None: deve ser Neither, Top, Bottom ou Both"},
      {with(kMotor, "throat: 0.02", "throat: .nan"),
       "linha 8: data.nozzle.throat = .nan: NaN e infinito não são números aceitos"},
      {with(kMotor, "exit: 0.05", "exit: -.inf"),
       "linha 8: data.nozzle.exit = -.inf: NaN e infinito não são números aceitos"},
      {with(kMotor, "density: 1841.0", "density: 1e400"),
       "linha 11: data.propellant.density = 1e400: fora da faixa dos números (maior que 1.8e308)"},
      {with(kMotor, "density: 1841.0", "density: \"1841,5\""),
       "linha 11: data.propellant.density = 1841,5: está entre aspas, é um texto; deve ser um "
       "número"},
      {with(kMotor, "length: 0.1045", "length: '0.1045'"),
       "linha 4: grão 1: length = 0.1045: está entre aspas, é um texto; deve ser um número"},
      {with(kMotor, "density: 1841.0", "density: [1841.0]"),
       "linha 11: data.propellant.density deve ser um número; é uma lista"},
      {with(kMotor, "t: 1600.0}",
            "t: 1600.0}\n    - {a: 1.0e-05, k: 0.5, m: 39.9, maxPressure: 2.0e7, "
            "minPressure: 1.0e7, n: 0.4, t: 1600.0}"),
       "linha 16: tab 2 do propelente: k = 0.5: fora da faixa que o openMotor aceita (de 1.000001 "
       "a 10)"},
      {with(kMotor, "a: 1.0e-05, ", ""), "linha 14: tab 1 do propelente: falta a chave a"},
      {with(kMotor,
            "    tabs:\n    - {a: 1.0e-05, k: 1.13, m: 39.9, maxPressure: 10000000.0, "
            "minPressure: 0.0, n: 0.42,\n      t: 1600.0}",
            "    tabs: []"),
       "linha 13: data.propellant.tabs está vazia: o propelente não tem nenhuma tab"},
      {with(kMotor,
            "  grains:\n  - properties: {coreDiameter: 0.03, diameter: 0.09, inhibitedEnds: "
            "Neither, length: 0.1045}\n    type: BATES\n  - properties: {coreDiameter: 0.03, "
            "diameter: 0.09, inhibitedEnds: Top, length: 0.05}\n    type: BATES\n",
            "  grains: []\n"),
       "linha 3: data.grains está vazia: o motor não tem nenhum grão"},
      {with(kMotor,
            "  grains:\n  - properties: {coreDiameter: 0.03, diameter: 0.09, inhibitedEnds: "
            "Neither, length: 0.1045}\n    type: BATES\n  - properties: {coreDiameter: 0.03, "
            "diameter: 0.09, inhibitedEnds: Top, length: 0.05}\n    type: BATES\n",
            "  grains: {first: BATES}\n"),
       "linha 3: data.grains deve ser uma lista de grãos; é um mapa"},
      {with(kMotor, "name: KNSB", "name: KNSB\n    density: 1900"),
       "linha 13: a chave 'density' se repete no mesmo mapa (já dada na linha 11)"},
      {with(kMotor, "  config: {", "  config: &c {"),
       "linha 2: âncora (&) ou referência (*) do YAML: o openMotor nunca as grava, e um arquivo de "
       "motor não pode tê-las"},
      {kMotor + "---\na: 1\n", "mais de um documento YAML no arquivo (separados por ---)"},
  };
  for (const Row& r : rows) {
    const RunError e = error_of([&] { read(r.text); });
    // The path is checked apart from the message, as whoever prints the error has to join the two.
    EXPECT_EQ(e.file, kPath);
    EXPECT_EQ(e.what(), r.message) << r.text;
  }
}

// What a YAML parser would do by itself with them, the reader refuses at once:
// nesting that exhausts a stack, and an alias bomb.
TEST(RicFile, DeepNestingAndAliasBombsAreRefusedAtOnce) {
  // The first text is one line, 100000 maps deep and properly closed, so its depth is the only
  // thing to refuse.
  std::string flow;
  for (int i = 0; i < 100000; ++i) flow += "{a: ";
  flow += "1" + std::string(100000, '}');
  // The std::string makes EXPECT_EQ compare characters; two character pointers would be compared
  // by address.
  EXPECT_EQ(std::string(error_of([&] { read(flow); }).what()),
            "linha 1: listas e mapas aninhados em mais de 64 níveis: não é um arquivo de motor do "
            "openMotor");
  // Open brackets alone read as keys of maps in the list: refused as keys.
  EXPECT_EQ(std::string(error_of([&] { read(std::string(100000, '[')); }).what()),
            "linha 1: chave de mapa que não é um texto simples");
  std::string block;
  for (int i = 0; i < 100; ++i) block += std::string(i, ' ') + "k:\n";
  EXPECT_EQ(std::string(error_of([&] { read(block); }).what()),
            "linha 65: listas e mapas aninhados em mais de 64 níveis: não é um arquivo de motor do "
            "openMotor");
  // The first list holds 9 items and each later letter refers twice to the one before: b stands
  // for 18, c for 36, and z for 9 * 2^25, about 302 million, if the aliases were expanded.
  std::string bomb = "a: &a [x, x, x, x, x, x, x, x, x]\n";
  // The cast in char(c - 1) is needed because c - 1 is an int, which can't be appended to a string
  // with +. The first round gives "b: &b [*a, *a]".
  for (char c = 'b'; c <= 'z'; ++c)
    bomb += std::string(1, c) + ": &" + c + " [*" + char(c - 1) + ", *" + char(c - 1) + "]\n";
  EXPECT_EQ(std::string(error_of([&] { read(bomb); }).what()).rfind("linha 1: âncora (&)", 0), 0u);
}

TEST(RicFile, TheFileIsLookedAtBeforeItIsOpened) {
  const fs::path dir = fs::temp_directory_path() / "propulsigraf_ric_file_test";
  // Clears what an interrupted run may have left under this fixed name; a folder that doesn't
  // exist is no error.
  fs::remove_all(dir);
  // Creates the scratch folder and, inside it, a folder whose name ends in .ric, so the name alone
  // can't pass for a file.
  fs::create_directories(dir / "pasta.ric");
  EXPECT_EQ(std::string(error_of([&] { read_ric_file((dir / "nada.ric").string()); }).what()),
            "o arquivo do motor (ric_arquivo) não existe");
  EXPECT_EQ(std::string(error_of([&] { read_ric_file((dir / "pasta.ric").string()); }).what()),
            "é uma pasta, não um arquivo de motor do openMotor");
  {
    // Binary mode keeps the bytes those of kMotor on Windows too, where text mode would write each
    // newline as CR LF.
    std::FILE* f = std::fopen((dir / "motor.ric").string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(kMotor.data(), 1, kMotor.size(), f);
    std::fclose(f);
  }
  // The same file is accepted first, so the refusal after it is resized can only come from the
  // change in size.
  EXPECT_EQ(read_ric_file((dir / "motor.ric").string()).grains.size(), 2u);
  // One byte over the limit: 1024 * 1024 + 1 = 1048577. The added bytes are zeros, so the expected
  // message also shows that the size is judged before the content.
  fs::resize_file(dir / "motor.ric", kRicMaxBytes + 1);
  EXPECT_EQ(std::string(error_of([&] { read_ric_file((dir / "motor.ric").string()); }).what()),
            "tem 1048577 bytes, mais que o limite de 1048576 bytes (1 MiB) de um arquivo de motor");
  fs::remove_all(dir);
}

// openMotor's own motor of its o3100 firing, saved by openMotor 0.4.0.
TEST(RicFile, ThePublicO3100Motor) {
  const fs::path file = fs::path(PROPULSIGRAF_SOURCE_DIR) / ".." / "shared" / "real" /
                        "openmotor-o3100" / "motor.ric";
  // The motor lies beside the source folder, not in it, so a checkout without it skips the test
  // instead of failing.
  if (!fs::exists(file)) GTEST_SKIP() << file << " is not there";
  const RicMotor m = read_ric_file(file.string());
  EXPECT_EQ(m.version, "0.4.0");
  ASSERT_EQ(m.grains.size(), 4u);
  // The four grains are identical, so one set of values serves them all. The 17 significant digits
  // are enough to pin down a double exactly.
  for (const RicSegment& g : m.grains) {
    EXPECT_EQ(g.diameter, 0.12735585471170943);
    EXPECT_EQ(g.core_diameter, 0.04368808737617476);
    EXPECT_EQ(g.length, 0.20955041910083821);
    EXPECT_EQ(g.inhibited_ends, 0);
  }
  EXPECT_EQ(m.nozzle.throat, 0.034467868935737875);
  EXPECT_EQ(m.nozzle.exit, 0.10160020320040641);
  EXPECT_EQ(m.nozzle.throat_length, 0.012700025400050802);
  EXPECT_EQ(m.propellant_name, "MIT - Ocean Water");
  EXPECT_EQ(m.density, 1650);
  ASSERT_EQ(m.tabs.size(), 1u);
  EXPECT_EQ(m.tabs[0].a, 1.467e-05);
  EXPECT_EQ(m.tabs[0].n, 0.382);
  EXPECT_EQ(m.tabs[0].k, 1.25);
  EXPECT_EQ(m.tabs[0].t, 3500);
  EXPECT_EQ(m.tabs[0].m, 23.67);
  EXPECT_EQ(m.config.amb_pressure, 101324.99674500001);
  EXPECT_EQ(m.config.sep_pressure_ratio, 0.4);  // not in a 0.4.0 file: openMotor's default
}

}  // namespace
