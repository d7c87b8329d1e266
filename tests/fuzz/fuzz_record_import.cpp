// Fuzz target: the record import (registro_* keys) of the load-cell record.
//
// The first three bytes of the input choose the settings (separator, decimal
// mark, columns, units, a counted heading, the tare, spikes, the filter and
// the rate w); the rest is the contents of the record, read from memory.
// Besides the sanitizers, every input is checked for these properties:
//  - a refusal is a RunError naming the record or, for too few idle samples,
//    the options file's registro_tara line; its message is UTF-8 text and
//    either starts with "linha N: " where N is a line of the input (and a
//    line it names as the previous sample's is an earlier one) or is one of
//    the whole-record refusals;
//  - an accepted record has at least 2 thrusts, all finite, one per point of
//    the evenly spaced grid from its first time to its last at step 1/w;
//  - the accepted samples, written as the plain record the import writes
//    (shortest decimals), read back through the plain record's reader to the
//    very same doubles, and imported again as one column they are the same;
//  - the same text with CR LF line ends instead of LF gives the same outcome.
// Any other exception escapes and is a finding.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.hpp"
#include "inputs/record_import.hpp"
#include "run/run_error.hpp"
#include "textio/free_form_reader.hpp"
#include "textio/line_source.hpp"
#include "textio/shortest_number.hpp"

namespace {

using fuzz::line_at;
using fuzz::line_count;
using fuzz::require;
using fuzz::same_numbers;
using fuzz::valid_utf8;
using fuzz::with_crlf;

constexpr const char* kPath = "./entrada/motor.txt";
constexpr const char* kOptions = "./entrada/propulsigraf_3p0_opcoes.txt";
constexpr long kTaraLine = 7;

struct Outcome {
  std::optional<ImportedRecord> record;
  std::string file, error;
};

Outcome import(const std::string& text, const ImportSettings& r, std::int32_t w) {
  Outcome out;
  try {
    LineSource source(kPath, text);
    out.record = import_record(source, r, w);
  } catch (const RunError& e) {
    out.file = e.file;
    out.error = e.what();
    require(!out.error.empty(), "an empty refusal");
  }
  return out;
}

bool same(const Outcome& a, const Outcome& b) {
  if (a.record.has_value() != b.record.has_value()) return false;
  if (!a.record) return a.file == b.file && a.error == b.error;
  return same_numbers(a.record->thrust, b.record->thrust);
}

void check_refusal(const Outcome& o, std::size_t lines) {
  require(valid_utf8(o.error), "a refusal message that is not UTF-8", o.error);
  if (o.file == kOptions) {
    require(line_at(o.error, 0) == static_cast<std::size_t>(kTaraLine) &&
                o.error.find("registro_tara") != std::string::npos,
            "an options refusal that does not name registro_tara's line", o.error);
    return;
  }
  require(o.file == kPath, "a refusal that names neither the record nor the options", o.file);
  for (std::string_view whole :
       {"o registro não tem nenhuma amostra", "o registro tem só 1 amostra",
        "o registro dura menos que um passo", "o registro vai de "})
    if (o.error.substr(0, whole.size()) == whole) return;
  const std::size_t n = line_at(o.error, 0);
  require(n >= 1 && n <= lines && o.error.substr(o.error.find(':'), 2) == ": ",
          "a refusal without a real line number", o.error);
  // A time that goes back names the previous sample's line (its message
  // quotes no field, so "linha" there is the program's own word).
  const std::size_t previous = o.error.find(" s, linha ");
  if (previous != std::string::npos &&
      o.error.find("os tempos não podem voltar") != std::string::npos) {
    const std::size_t m = line_at(o.error, previous + 4);
    require(m >= 1 && m < n, "a previous sample's line that is not an earlier line", o.error);
  }
}

ImportSettings settings(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::int32_t& w) {
  ImportSettings r;
  r.on = true;
  r.options_path = kOptions;
  r.tara_line = kTaraLine;
  static const char* const kSeparators[] = {"auto", "virgula", "ponto_e_virgula", "tab", "brancos"};
  r.separador = kSeparators[a % 5];
  a /= 5;
  r.decimal = a % 3 == 0 ? "auto" : a % 3 == 1 ? "ponto" : "virgula";
  if (r.decimal == "virgula" && r.separador == "virgula") r.decimal = "auto";
  a /= 3;
  switch (a % 4) {
    case 1:
      r.coluna_tempo = 0;
      break;
    case 2:
      r.coluna_empuxo = 3;
      r.coluna_tempo = 2;
      break;
    case 3:
      r.cabecalho = 1;
      break;
  }
  static const char* const kUnits[] = {"N", "kN", "g", "lbf", "V", "mV", "kgf", "N"};
  r.unidade_empuxo = kUnits[b % 8];
  if (r.unidade_empuxo == "V") {
    r.fator_n_por_v = 250;
    r.zero_v = 0.01;
  }
  if (r.unidade_empuxo == "mV") {
    r.capacidade_kgf = 50;
    r.sensibilidade_mv_v = 2;
    r.excitacao_v = 10;
    r.ganho = 128;
  }
  b /= 8;
  r.unidade_tempo = b % 3 == 0 ? "s" : b % 3 == 1 ? "ms" : "us";
  b /= 3;
  r.tara = b % 3 == 0 ? "nenhuma" : b % 3 == 1 ? "inicio" : "inicio_e_fim";
  static const std::int32_t kRates[] = {1, 10, 80, 100};
  w = kRates[c % 4];
  r.picos = (c & 4) ? "mediana" : "";
  if (c & 8) r.filtro_hz = w / 4.0;
  r.inverter = (c & 16) != 0;
  if (c & 32) r.tara_ate_s = 0.5;
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  std::int32_t w = 10;
  const ImportSettings r = settings(data[0], data[1], data[2], w);
  const std::string text(reinterpret_cast<const char*>(data) + 3, size - 3);
  const std::size_t lines = line_count(text);
  const Outcome first = import(text, r, w);

  if (text.find('\r') == std::string::npos)
    require(same(import(with_crlf(text), r, w), first), "CR LF line ends change the outcome");

  if (!first.record) {
    check_refusal(first, lines);
    return 0;
  }
  const ImportedRecord& m = *first.record;
  const std::vector<double>& F = m.thrust;
  require(m.present && F.size() >= 2, "an accepted record with fewer than 2 samples");
  for (double f : F) require(std::isfinite(f), "an accepted thrust that is not finite");
  require(F.size() == m.details.grid_samples, "the grid's size is not the report's");
  if (m.details.time_column != 0) {
    const double span = (m.details.last_time - m.details.first_time) * w;
    const auto points = static_cast<std::size_t>(std::floor(span + 1e-9)) + 1;
    require(F.size() == points, "not one thrust per grid point from the first time to the last");
  }
  require(m.idle_samples <= F.size(), "more idle samples than samples");

  // Written as the imported record is, read back by the plain reader (a grid
  // of more than 100 000 points, a few lines stretched over a long time, only
  // costs the sanitized reader seconds: its thrusts were checked above).
  if (F.size() > 100000) return 0;
  // Written as the imported record is, read back by the plain reader.
  std::string plain;
  const double dt = 1.0 / w;
  for (std::size_t k = 0; k < F.size(); ++k) {
    append_shortest(plain, static_cast<double>(k) * dt);
    plain += ' ';
    append_shortest(plain, F[k]);
    plain += "\r\n";
  }
  LineSource source(kPath, plain);
  FreeFormReader reader(source);
  double t = 0, f = 0;
  const ReadTarget targets[] = {ReadTarget::real(t, "tempo"), ReadTarget::real(f, "empuxo")};
  for (std::size_t k = 0; k < F.size(); ++k) {
    reader.read(targets);
    require(std::memcmp(&f, &F[k], sizeof f) == 0, "a thrust written back reads differently",
            plain);
  }
  // Imported again as plain samples without a time column: the same numbers.
  ImportSettings again;
  again.on = true;
  again.coluna_tempo = 0;
  const Outcome back = import(plain, again, w);
  require(back.record.has_value(), "the samples written back are refused", back.error);
  require(same_numbers(back.record->thrust, F), "the samples written back import differently");
  return 0;
}
