// Fuzz target: the options file reader.
//
// The input is the contents of one options file, read from memory for a case
// whose propellant mass M is 0.3 kg. Besides the sanitizers, every input is
// checked for these properties:
//  - a refusal is a RunError naming the options file, whose message starts
//    with "linha N: " where N is a line of the input, and is UTF-8 text;
//  - an accepted file obeys the file's grammar, checked here by a separate
//    reading of every line (key characters, '=', value kinds);
//  - an accepted file, written back with every key in a plain form and read
//    again, gives the same record; with LF line ends turned into CR LF, or a
//    comment line added at the end, it gives the same record again;
//  - a refused file without any CR, read with CR LF line ends, gives the same
//    message;
//  - every warning on standard error is one line "AVISO: arquivo <file>:
//    linha N: ..." with N a line of the input.
// Any other exception escapes and is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.hpp"
#include "inputs/options_file.hpp"
#include "run/run_error.hpp"
#include "textio/line_source.hpp"

namespace {

using fuzz::broken;
using fuzz::lines_of;
using fuzz::require;
using fuzz::valid_utf8;
using fuzz::with_crlf;

constexpr const char* kPath = "./entrada/propulsigraf_3p0_opcoes.txt";

CaseData a_case() {
  CaseData c;
  c.M = 0.3;
  return c;
}

// "linha N: " at the start of `text` with 1 <= N <= lines; the rest after it.
bool names_a_line(std::string_view text, std::size_t lines) {
  constexpr std::string_view kLinha = "linha ";
  if (text.substr(0, kLinha.size()) != kLinha) return false;
  std::size_t i = kLinha.size(), n = 0, digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 12) {
    n = n * 10 + static_cast<std::size_t>(text[i] - '0');
    ++i, ++digits;
  }
  return digits > 0 && digits < 12 && text.substr(i, 2) == ": " && n >= 1 && n <= lines &&
         text[kLinha.size()] != '0';
}

struct Outcome {
  std::optional<Options> options;
  std::string error;     // the refusal's message
  std::string warnings;  // what went to standard error
};

// Reads `text` as the options file; standard error is caught for the checks.
Outcome read(const std::string& text) {
  Outcome out;
  char* buf = nullptr;
  std::size_t len = 0;
  std::FILE* caught = open_memstream(&buf, &len);
  if (!caught) std::abort();
  std::FILE* const real_stderr = stderr;
  stderr = caught;
  try {
    LineSource source(kPath, text);
    out.options = read_options_file(source, a_case());
  } catch (const RunError& e) {
    stderr = real_stderr;
    require(e.file == kPath, "a refusal that does not name the options file", e.file);
    out.error = e.what();
  }
  stderr = real_stderr;
  std::fclose(caught);
  out.warnings.assign(buf, len);
  std::free(buf);
  return out;
}

// ---------------------------------------------------------------- grammar
bool blank(char c) {
  return c == ' ' || c == '\t';
}

bool all_digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

bool integer_text(std::string_view v) {
  if (!v.empty() && (v[0] == '+' || v[0] == '-')) v.remove_prefix(1);
  return all_digits(v);
}

bool real_text(std::string_view v) {
  if (!v.empty() && (v[0] == '+' || v[0] == '-')) v.remove_prefix(1);
  std::size_t e = v.find_first_of("EeDd");
  std::string_view mantissa = v.substr(0, e);
  if (e != std::string_view::npos && !integer_text(v.substr(e + 1))) return false;
  std::size_t dot = mantissa.find('.');
  if (dot == std::string_view::npos) return all_digits(mantissa);
  std::string_view whole = mantissa.substr(0, dot), part = mantissa.substr(dot + 1);
  return (whole.empty() || all_digits(whole)) && (part.empty() || all_digits(part)) &&
         whole.size() + part.size() > 0;
}

enum class Kind { Switch, Integer, Real, Text };

Kind kind_of(std::string_view key) {
  for (const char* k : {"certificacao", "eng", "rse", "csv", "grafico_resumo"})
    if (key == k) return Kind::Switch;
  if (key == "relatorio_html") return Kind::Switch;  // the web page
  // openMotor's motor files.
  if (key == "propelente_ric" || key == "ric") return Kind::Switch;
  if (key == "eng_pontos_max") return Kind::Integer;
  // The burn rate's keys.
  if (key == "grao_segmentos" || key == "grao_faces_inibidas") return Kind::Integer;
  for (const char* k : {"grao_diametro_externo_mm", "grao_diametro_interno_mm",
                        "grao_comprimento_mm", "grao_densidade_kg_m3", "queima_faixa_pressao",
                        "queima_pressao_min_mpa", "queima_corte_alma"})
    if (key == k) return Kind::Real;
  for (const char* k :
       {"motor_diametro_mm", "motor_comprimento_mm", "motor_massa_total_kg", "pressao_atraso_s"})
    if (key == k) return Kind::Real;
  // A propellant of one's own.
  for (const char* k : {"propelente_k", "propelente_t0_k", "propelente_massa_molar",
                        "propelente_fracao_condensada"})
    if (key == k) return Kind::Real;
  return Kind::Text;
}

// A separate reading of one line of an accepted file.
void check_accepted_line(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && blank(line[i])) ++i;
  if (i == line.size() || line[i] == '!') return;
  const std::size_t key_start = i;
  while (i < line.size() && ((line[i] >= 'a' && line[i] <= 'z') ||
                             (line[i] >= '0' && line[i] <= '9') || line[i] == '_'))
    ++i;
  const std::string_view key = line.substr(key_start, i - key_start);
  require(!key.empty(), "accepted a line without a key", line);
  while (i < line.size() && blank(line[i])) ++i;
  require(i < line.size() && line[i] == '=', "accepted a key not followed by '='", line);
  ++i;
  while (i < line.size() && blank(line[i])) ++i;
  std::string value;
  bool quoted = i < line.size() && line[i] == '\'';
  if (quoted) {
    for (++i;; ++i) {
      require(i < line.size(), "accepted an unclosed apostrophe", line);
      if (line[i] == '\'') {
        if (i + 1 < line.size() && line[i + 1] == '\'') {
          value += '\'';
          ++i;
          continue;
        }
        ++i;
        break;
      }
      value += line[i];
    }
  } else {
    while (i < line.size() && !blank(line[i]) && line[i] != '!') value += line[i++];
    require(!value.empty(), "accepted a key without a value", line);
    require(value.find_first_of(",'") == std::string::npos,
            "accepted a comma or apostrophe outside apostrophes", line);
  }
  while (i < line.size() && blank(line[i])) ++i;
  require(i == line.size() || line[i] == '!', "accepted text after the value", line);
  switch (kind_of(key)) {
    case Kind::Switch:
      require(!quoted && (value == "0" || value == "1"), "accepted a switch not 0 or 1", line);
      break;
    case Kind::Integer:
      require(!quoted && integer_text(value), "accepted a malformed integer", line);
      break;
    case Kind::Real:
      require(!quoted && real_text(value), "accepted a malformed real", line);
      break;
    case Kind::Text:
      require(value.size() <= 90, "accepted a text longer than 90", line);
      break;
  }
}

// ------------------------------------------------------------- write back
std::string quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out + "'";
}

std::string real(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// Every key of `o` in a plain form; keys that only some outputs read are
// written only when they were given, so the file asks for nothing more.
std::string written_back(const Options& o) {
  std::string t = "! escrito de volta\r\n";
  auto line = [&](const char* key, const std::string& value) {
    t.append(key).append(" = ").append(value).append("\r\n");
  };
  line("certificacao", o.certificacao ? "1" : "0");
  line("eng", o.eng ? "1" : "0");
  line("rse", o.rse ? "1" : "0");
  line("csv", o.csv ? "1" : "0");
  line("grafico_resumo", o.grafico_resumo ? "1" : "0");
  line("relatorio_html", o.relatorio_html ? "1" : "0");  // the web page
  line("eng_pontos_max", std::to_string(o.eng_pontos_max));
  line("motor_atrasos", quoted(o.motor_atrasos));
  line("motor_tipo", quoted(o.motor_tipo));
  line("pressao_unidade", quoted(o.pressao_unidade));
  line("pressao_referencia", quoted(o.pressao_referencia));
  if (o.motor_nome) line("motor_nome", quoted(*o.motor_nome));
  if (o.motor_fabricante) line("motor_fabricante", quoted(*o.motor_fabricante));
  if (o.pressao_arquivo) line("pressao_arquivo", quoted(*o.pressao_arquivo));
  if (o.motor_diametro_mm) line("motor_diametro_mm", real(*o.motor_diametro_mm));
  if (o.motor_comprimento_mm) line("motor_comprimento_mm", real(*o.motor_comprimento_mm));
  if (o.motor_massa_total_kg) line("motor_massa_total_kg", real(*o.motor_massa_total_kg));
  if (o.pressao_atraso_s) line("pressao_atraso_s", real(*o.pressao_atraso_s));
  // The burn rate's keys: the geometry comes as a whole; the band's keys and
  // the density are accepted (with a warning) without it.
  if (o.grao_segmentos) {
    line("grao_segmentos", std::to_string(*o.grao_segmentos));
    line("grao_diametro_externo_mm", real(*o.grao_diametro_externo_mm));
    line("grao_diametro_interno_mm", real(*o.grao_diametro_interno_mm));
    line("grao_comprimento_mm", real(*o.grao_comprimento_mm));
    line("grao_faces_inibidas", std::to_string(*o.grao_faces_inibidas));
  }
  if (o.grao_densidade_kg_m3) line("grao_densidade_kg_m3", real(*o.grao_densidade_kg_m3));
  line("queima_faixa_pressao", real(o.queima_faixa_pressao));
  if (o.queima_pressao_min_mpa) line("queima_pressao_min_mpa", real(*o.queima_pressao_min_mpa));
  line("queima_corte_alma", real(o.queima_corte_alma));
  line("queima_pressao", quoted(o.queima_pressao));
  // A propellant of one's own: the three properties come together, the
  // condensed fraction only with them.
  if (o.propelente_k) {
    line("propelente_k", real(*o.propelente_k));
    line("propelente_t0_k", real(*o.propelente_t0_k));
    line("propelente_massa_molar", real(*o.propelente_massa_molar));
  }
  if (o.propelente_fracao_condensada)
    line("propelente_fracao_condensada", real(*o.propelente_fracao_condensada));
  if (o.propelente_nome) line("propelente_nome", quoted(*o.propelente_nome));
  // openMotor's motor files.
  if (o.ric_arquivo) line("ric_arquivo", quoted(*o.ric_arquivo));
  if (o.propelente_ric) line("propelente_ric", "1");
  line("ric", o.ric ? "1" : "0");
  return t;
}

bool same_real(const std::optional<double>& a, const std::optional<double>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || std::memcmp(&*a, &*b, sizeof(double)) == 0;
}

bool same(const Options& a, const Options& b) {
  return a.present == b.present && a.certificacao == b.certificacao && a.eng == b.eng &&
         a.rse == b.rse && a.csv == b.csv && a.grafico_resumo == b.grafico_resumo &&
         a.motor_nome == b.motor_nome && a.motor_fabricante == b.motor_fabricante &&
         same_real(a.motor_diametro_mm, b.motor_diametro_mm) &&
         same_real(a.motor_comprimento_mm, b.motor_comprimento_mm) &&
         same_real(a.motor_massa_total_kg, b.motor_massa_total_kg) &&
         a.motor_atrasos == b.motor_atrasos && a.motor_tipo == b.motor_tipo &&
         a.eng_pontos_max == b.eng_pontos_max && a.pressao_arquivo == b.pressao_arquivo &&
         a.pressao_unidade == b.pressao_unidade && a.pressao_referencia == b.pressao_referencia &&
         same_real(a.pressao_atraso_s, b.pressao_atraso_s) &&
         // The burn rate's keys.
         a.grao_segmentos == b.grao_segmentos && a.grao_faces_inibidas == b.grao_faces_inibidas &&
         same_real(a.grao_diametro_externo_mm, b.grao_diametro_externo_mm) &&
         same_real(a.grao_diametro_interno_mm, b.grao_diametro_interno_mm) &&
         same_real(a.grao_comprimento_mm, b.grao_comprimento_mm) &&
         same_real(a.grao_densidade_kg_m3, b.grao_densidade_kg_m3) &&
         same_real(a.queima_pressao_min_mpa, b.queima_pressao_min_mpa) &&
         std::memcmp(&a.queima_faixa_pressao, &b.queima_faixa_pressao, sizeof(double)) == 0 &&
         std::memcmp(&a.queima_corte_alma, &b.queima_corte_alma, sizeof(double)) == 0 &&
         a.queima_pressao == b.queima_pressao &&
         // A propellant of one's own.
         same_real(a.propelente_k, b.propelente_k) &&
         same_real(a.propelente_t0_k, b.propelente_t0_k) &&
         same_real(a.propelente_massa_molar, b.propelente_massa_molar) &&
         same_real(a.propelente_fracao_condensada, b.propelente_fracao_condensada) &&
         a.propelente_nome == b.propelente_nome &&
         // openMotor's motor files.
         a.ric_arquivo == b.ric_arquivo && a.propelente_ric == b.propelente_ric && a.ric == b.ric &&
         // The web page's key.
         a.relatorio_html == b.relatorio_html;
}

void check_warnings(const std::string& warnings, std::size_t lines) {
  const std::string prefix = std::string("AVISO: arquivo ") + kPath + ": ";
  std::string_view rest = warnings;
  while (!rest.empty()) {
    std::size_t nl = rest.find('\n');
    require(nl != std::string_view::npos, "a warning without its line end", rest);
    std::string_view w = rest.substr(0, nl);
    require(w.substr(0, prefix.size()) == prefix, "a warning that does not name the file", w);
    require(names_a_line(w.substr(prefix.size()), lines), "a warning without a real line", w);
    require(valid_utf8(w), "a warning that is not UTF-8", w);
    rest.remove_prefix(nl + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> lines = lines_of(text);
  const Outcome first = read(text);
  check_warnings(first.warnings, lines.size());

  if (!first.options) {
    require(names_a_line(first.error, lines.size()), "a refusal without a real line number",
            first.error);
    require(valid_utf8(first.error), "a refusal message that is not UTF-8", first.error);
    require(fuzz::one_line_of_text(first.error), "a refusal message with a control character",
            first.error);
    if (text.find('\r') == std::string::npos) {
      const Outcome crlf = read(with_crlf(text));
      require(!crlf.options && crlf.error == first.error,
              "CR LF line ends change the refusal's message", first.error);
    }
    return 0;
  }

  const Options& o = *first.options;
  require(o.present, "a file read from memory is not present");
  for (std::string_view line : lines) check_accepted_line(line);

  const std::string back = written_back(o);
  const Outcome again = read(back);
  require(again.options.has_value(), "the record written back is refused", again.error);
  require(same(*again.options, o), "the record written back reads differently", back);

  if (text.find('\r') == std::string::npos) {
    const Outcome crlf = read(with_crlf(text));
    require(crlf.options && same(*crlf.options, o), "CR LF line ends change the record");
  }
  std::string commented = text;
  if (!commented.empty() && commented.back() != '\n') commented += '\n';
  commented += "  ! fim\n";
  const Outcome more = read(commented);
  require(more.options && same(*more.options, o), "a comment line at the end changes the record");
  return 0;
}
