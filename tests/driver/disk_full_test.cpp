// Runs in which one output file cannot be written because the disk is full:
// its name is a symbolic link to /dev/full, where every write fails with
// ENOSPC (for a file published by renaming a partial file, the partial file's
// name is linked). The run must end at once with status 1 and one message
// naming the file and saying "sem espaço no disco"; the files finished before
// it are whole, byte for byte as in a run with room on the disk; no other
// report exists, not even half-written or as a partial file; a chart script
// that was not written is not rendered; and the run log holds the run up to
// the failure, in whole lines.
//
// To add a core file: add one row in full_disk_rows() below, in the run's
// order, with the name to link, the file the message names and the files
// finished before it. To add a file the options file switches on: add its
// name to kOptionalFiles in the run's order, and its key to kAllOptions; its
// row lists every core file as finished (kCoreFiles), plus the optional files
// before it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/motor_case.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

namespace fs = std::filesystem;

const std::string kH = "resultados/c01_saida_H.txt";
const std::string kA = "resultados/c01_saida_A.txt";
const std::string kB = "resultados/c01_saida_B.txt";
const std::string kC = "resultados/c01_saida_C.txt";

std::string chart(int n) {
  return "gnu/propulsigraf_2p0_curva_F-t" + std::to_string(n) + ".gnu";
}

struct FullDisk {
  std::string options;  // the options file of the run; empty: none (and no pressure record)
  std::string link;     // the name (under the working directory) linked to /dev/full
  std::string named;    // the file the message names
  std::vector<std::string> finished;  // the files written whole before it (the run log aside)
};

// The files of a run with the charts on, in the order the run writes them
// (the run log is open from the start to the end).
const std::vector<std::string> kCoreFiles = {
    kC, chart(9), kA, kB, chart(2), chart(3), chart(4), chart(5), chart(6), chart(7), chart(8)};

std::vector<std::string> core_files_before(const std::string& file) {
  return {kCoreFiles.begin(), std::find(kCoreFiles.begin(), kCoreFiles.end(), file)};
}

// Every output the options file switches on, with the measured pressure record
// of install() below; and those outputs in the order the run writes them.
const std::string kAllOptions =
    "certificacao = 1\r\neng = 1\r\nrse = 1\r\ncsv = 1\r\n"
    "motor_diametro_mm = 29\r\nmotor_comprimento_mm = 124.5\r\nmotor_massa_total_kg = 0.05\r\n"
    "pressao_arquivo = pressao.txt\r\npressao_atraso_s = 0\r\n"
    "grafico_resumo = 1\r\n"
    "registro_coluna_tempo = 0\r\n"
    // The burn rate: a tube 20 mm outside, 8 mm core, 40 mm long.
    "grao_segmentos = 1\r\ngrao_diametro_externo_mm = 20\r\ngrao_diametro_interno_mm = 8\r\n"
    "grao_comprimento_mm = 40\r\ngrao_faces_inibidas = 2\r\n"
    // The tested motor for openMotor.
    "ric = 1\r\n"
    // Measurement uncertainty.
    "incerteza_celula_pct = 0.5\r\nincerteza_monte_carlo = 20\r\n"
    // The web page.
    "relatorio_html = 1\r\n";
const std::vector<std::string> kOptionalFiles = {
    "resultados/c01_certificacao.txt",
    "resultados/c01.eng",
    "resultados/c01.rse",
    "resultados/c01_empuxo.csv",
    "resultados/c01_pressao.csv",
    "resultados/c01_pressao.txt",
    "gnu/propulsigraf_3p0_pressao.gnu",
    "gnu/propulsigraf_3p0_resumo.gnu",
    // The record import's files.
    "resultados/c01_registro_importado.txt",
    "resultados/c01_importacao.txt",
    // The burn rate's files.
    "resultados/c01_queima.csv",
    "resultados/c01_queima.txt",
    "gnu/propulsigraf_3p0_queima.gnu",
    // The tested motor for openMotor.
    "resultados/c01.ric",
    // The uncertainty report.
    "resultados/c01_incerteza.txt",
    // The web page, last of all.
    "resultados/c01_relatorio.html",
};

// A chamber pressure record on the load-cell record's clock (the synthetic
// burn lasts from about 0.1 s to 0.52 s), in bar, absolute, 100 Hz.
std::string pressure_record() {
  std::string text;
  for (int j = 0; j <= 70; ++j) {
    const double t = 0.01 * j;
    double p = 0.93;
    if (t > 0.1 && t < 0.52) p += 20 * std::min({1.0, (t - 0.1) / 0.05, (0.52 - t) / 0.02});
    char line[64];
    std::snprintf(line, sizeof line, "%.2f %.4f\r\n", t, p);
    text += line;
  }
  return text;
}

std::vector<FullDisk> full_disk_rows() {
  std::vector<FullDisk> rows = {
      {"", kH, "./" + kH, kCoreFiles},
      {"", kC, "./" + kC, {}},
      {"", chart(9), "./" + chart(9), core_files_before(chart(9))},
      {"", kA, "./" + kA, core_files_before(kA)},
      {"", kB + ".parcial", "./" + kB, core_files_before(kB)},
  };
  for (int n = 2; n <= 8; ++n)
    rows.push_back({"", chart(n), "./" + chart(n), core_files_before(chart(n))});
  // The files the options file switches on come here, after the core files.
  for (auto f = kOptionalFiles.begin(); f != kOptionalFiles.end(); ++f) {
    std::vector<std::string> finished = kCoreFiles;
    finished.insert(finished.end(), kOptionalFiles.begin(), f);
    rows.push_back({kAllOptions, *f, "./" + *f, finished});
  }
  return rows;
}

void install(const WorkDir& dir, const FullDisk& row) {
  MotorCase c;
  c.set(kCharts, "1");
  c.install(dir);
  if (row.options.empty()) return;
  dir.write("entrada/propulsigraf_3p0_opcoes.txt", row.options);
  dir.write("entrada/pressao.txt", pressure_record());
}

std::size_t chart_scripts(const std::vector<std::string>& files) {
  return static_cast<std::size_t>(std::count_if(
      files.begin(), files.end(), [](const std::string& f) { return f.rfind("gnu/", 0) == 0; }));
}

void check_full_disk(const FullDisk& row) {
  SCOPED_TRACE(row.link);
  WorkDir room;
  install(room, row);
  const RunResult ok = room.run();
  ASSERT_EQ(ok.exit_code, 0) << describe(ok);
  const std::map<std::string, std::string> whole = room.output_bytes();
  ASSERT_TRUE(whole.count(row.named.substr(2))) << "the run with room writes " << row.named;

  WorkDir dir;
  install(dir, row);
  fs::create_symlink("/dev/full", dir.work() / row.link);
  RunOptions options;
  options.timeout_seconds = 20;
  const RunResult r = dir.run(options);
  ASSERT_FALSE(r.timed_out) << describe(r);
  EXPECT_LT(r.seconds, 10.0);
  EXPECT_EQ(r.exit_code, 1) << describe(r);
  // Warnings of the outputs written before the failing one may come first.
  const std::string error =
      error_prefix(row.named) + "erro de escrita no arquivo (sem espaço no disco)\n";
  ASSERT_GE(r.err.size(), error.size()) << describe(r);
  EXPECT_EQ(r.err.substr(r.err.size() - error.size()), error) << describe(r);
  for (std::size_t at = 0; at < r.err.size() - error.size(); at = r.err.find('\n', at) + 1)
    EXPECT_EQ(r.err.compare(at, 7, "AVISO: "), 0) << describe(r);

  std::vector<std::string> expected = row.finished;
  if (row.link != kH) expected.push_back(kH);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.outputs(), expected) << "no other file, no partial file";
  for (const std::string& f : row.finished) EXPECT_EQ(dir.read(f), whole.at(f)) << f;
  EXPECT_EQ(dir.plotter_calls().size(), chart_scripts(row.finished))
      << "only the chart scripts written whole are rendered";

  if (row.link == kH) return;
  const std::string log = dir.read(kH);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log.substr(log.size() - 2), "\r\n") << "the run log ends with a whole line";
  EXPECT_EQ(whole.at(kH).compare(0, log.size(), log), 0)
      << "the run log is the run up to the failure";
}

TEST(DiskFull, EachOutputFileInTurnEndsTheRunNamingIt) {
  for (const FullDisk& row : full_disk_rows()) check_full_disk(row);
}

}  // namespace
}  // namespace pgtest
