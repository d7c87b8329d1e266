// Fuzz target: the reader of the measured pressure record (pressao_arquivo).
//
// The input is the contents of one pressure record, read from memory in bar,
// absolute. Besides the sanitizers, every input is checked for these
// properties:
//  - a refusal is a RunError naming the record; its message is UTF-8 text and
//    either says the record holds no sample or starts with "linha N: " where N
//    is a line of the input (and a line it names as the previous sample's is
//    an earlier one); a number it calls out of range is beyond the doubles;
//  - an accepted record has as many pressures as times, at least one, every
//    time and pressure finite and the times strictly increasing;
//  - the accepted samples, written back in each of the three forms (blanks,
//    comma with decimal point, ';' with decimal comma), with or without a
//    heading, with LF or CR LF line ends, read back the very same numbers;
//  - the same text with CR LF line ends instead of LF, or with a blank line
//    added at the end, gives the same outcome (record or message);
//  - read in MPa, gauge, it is accepted with the same times and the
//    pressures converted, or refused naming a real line.
// Any other exception escapes and is a finding.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/pressure_comparison.hpp"
#include "fuzz_support.hpp"
#include "inputs/pressure_record.hpp"
#include "run/run_error.hpp"
#include "textio/line_source.hpp"

namespace {

using fuzz::broken;
using fuzz::line_at;
using fuzz::line_count;
using fuzz::require;
using fuzz::same_numbers;
using fuzz::valid_utf8;
using fuzz::with_crlf;

constexpr const char* kPath = "./entrada/pressao.txt";
constexpr double kPa = 93500;  // the case's ambient pressure, for gauge readings
constexpr std::string_view kNoSample = "o registro de pressão não tem nenhuma amostra";

struct Outcome {
  std::optional<MeasuredPressure> record;
  std::string error;  // the refusal's message
};

Outcome read(const std::string& text, const char* unit = "bar",
             const char* reference = "absoluta") {
  Outcome out;
  Options o;
  o.pressao_arquivo = "pressao.txt";
  o.pressao_unidade = unit;
  o.pressao_referencia = reference;
  try {
    LineSource source(kPath, text);
    out.record = read_pressure_record(source, o, kPa);
  } catch (const RunError& e) {
    require(e.file == kPath, "a refusal that does not name the record", e.file);
    out.error = e.what();
    require(!out.error.empty(), "an empty refusal");
  }
  return out;
}

void check_refusal(const std::string& error, std::size_t lines) {
  require(valid_utf8(error), "a refusal message that is not UTF-8", error);
  require(fuzz::one_line_of_text(error), "a refusal message with a control character", error);
  if (error.substr(0, kNoSample.size()) == kNoSample) return;
  const std::size_t n = line_at(error, 0);
  require(n >= 1 && n <= lines && error.substr(error.find(':'), 2) == ": ",
          "a refusal without a real line number", error);
  const std::size_t previous = error.find(", linha ");
  if (previous != std::string::npos) {
    const std::size_t m = line_at(error, previous + 2);
    require(m >= 1 && m < n, "a previous sample's line that is not an earlier line", error);
  }
  // A number called out of range is one beyond the doubles (not a tiny one).
  constexpr std::string_view kOutOfRange = "' não é um número finito (fora da faixa)";
  const std::size_t end = error.find(kOutOfRange);
  if (end != std::string::npos) {
    const std::size_t start = error.find('\'');
    std::string field = error.substr(start + 1, end - start - 1);
    for (char& c : field)
      if (c == ',') c = '.';
    require(!std::isfinite(std::strtod(field.c_str(), nullptr)),
            "a finite number refused as out of range", error);
  }
}

bool same(const Outcome& a, const Outcome& b) {
  if (a.record.has_value() != b.record.has_value()) return false;
  if (!a.record) return a.error == b.error;
  return same_numbers(a.record->t, b.record->t) && same_numbers(a.record->p_bar, b.record->p_bar);
}

enum class Form { Blanks, Comma, Semicolon };

std::string number(double v, Form form) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  std::string s = buf;
  if (form == Form::Semicolon)
    for (char& c : s)
      if (c == '.') c = ',';
  return s;
}

std::string written_back(const MeasuredPressure& m, Form form, bool heading, const char* end) {
  const char* sep = form == Form::Blanks ? " \t " : form == Form::Comma ? " , " : ";";
  std::string t;
  if (heading)
    t.append(form == Form::Semicolon ? "tempo;pressao" : "tempo (s), p (bar)").append(end);
  for (std::size_t i = 0; i < m.t.size(); ++i)
    t.append(number(m.t[i], form)).append(sep).append(number(m.p_bar[i], form)).append(end);
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::size_t lines = line_count(text);
  const Outcome first = read(text);

  if (text.find('\r') == std::string::npos)
    require(same(read(with_crlf(text)), first), "CR LF line ends change the outcome");
  std::string longer = text;
  if (!longer.empty() && longer.back() != '\n') longer += '\n';
  require(same(read(longer + " \t\n"), first), "a blank line at the end changes the outcome");

  const Outcome gauge = read(text, "MPa", "manometrica");
  if (!first.record) {
    check_refusal(first.error, lines);
    require(!gauge.record, "a unit makes a refused record acceptable", first.error);
    return 0;
  }

  const MeasuredPressure& m = *first.record;
  require(m.present && m.path == kPath, "an accepted record without its path", m.path);
  require(!m.t.empty() && m.t.size() == m.p_bar.size(), "an accepted record without samples");
  for (std::size_t i = 0; i < m.t.size(); ++i) {
    require(std::isfinite(m.t[i]) && std::isfinite(m.p_bar[i]), "accepted a number not finite");
    require(i == 0 || m.t[i] > m.t[i - 1], "accepted times that do not increase");
  }

  for (Form form : {Form::Blanks, Form::Comma, Form::Semicolon})
    for (bool heading : {false, true})
      for (const char* end : {"\n", "\r\n"}) {
        const std::string back = written_back(m, form, heading, end);
        const Outcome again = read(back);
        require(again.record.has_value(), "the samples written back are refused",
                again.error + "\n" + back);
        require(same(again, first), "the samples written back read differently", back);
      }

  if (gauge.record) {
    const MeasuredPressure& g = *gauge.record;
    require(same_numbers(g.t, m.t), "the unit changes the times");
    for (std::size_t i = 0; i < g.t.size(); ++i) {
      require(std::isfinite(g.p_bar[i]), "accepted a pressure not finite in bar");
      const double want = to_absolute_bar(m.p_bar[i], PressureUnit::MPa, true, kPa);
      require(std::memcmp(&want, &g.p_bar[i], sizeof want) == 0, "a pressure converted wrongly");
    }
  } else {
    check_refusal(gauge.error, lines);
    require(gauge.error.substr(0, kNoSample.size()) != kNoSample, "the unit takes the samples away",
            gauge.error);
  }
  return 0;
}
