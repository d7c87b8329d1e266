/*
 * Turns a text record of time and chamber pressure into two parallel arrays, seconds and absolute
 * bar, stopping at the first line it cannot accept. read_pressure_record pulls the lines, and for
 * each sample Reader splits the line, parses both fields and converts the pressure. Reader carries
 * the separator from the first line split to all later ones, and number takes its decimal mark
 * from it, so split must run before number. Failures quote the source's current line number, so a
 * line is fully checked before the next is read.
 */
#include "inputs/pressure_record.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "figures/pressure_comparison.hpp"
#include "run/run_error.hpp"
#include "textio/cp1252.hpp"
#include "textio/shortest_number.hpp"

namespace {

bool blank(char c) {
  return c == ' ' || c == '\t';
}

bool digit(char c) {
  return c >= '0' && c <= '9';
}

/// Whether the line (after blanks) starts as a number does: a digit, or a
/// sign or decimal mark followed by one.
bool starts_with_number(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && blank(line[i])) ++i;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) ++i;
  // One sign and then one mark may precede the digit: "-,5" passes, "-tempo" and a lone "-" do
  // not.
  if (i < line.size() && (line[i] == '.' || line[i] == ',')) ++i;
  return i < line.size() && digit(line[i]);
}

// Unknown lasts until the first split. Plain goes with a decimal point, Semicolon with a decimal
// comma.
enum class Separator { Unknown, Plain, Semicolon };

const char* const kForm =
    " (cada linha: tempo em s e pressão, separados por espaços, tabulações ou vírgula com ponto "
    "decimal, ou por ; com vírgula decimal)";

class Reader {
 public:
  Reader(LineSource& source) : source_(source) {}

  [[noreturn]] void fail(const std::string& why) const {
    throw RunError(source_.path(), "linha " + std::to_string(source_.line_number()) + ": " + why);
  }

  /// The two fields of a sample line.
  void split(std::string_view line, std::string_view (&fields)[2]) {
    // A ';' anywhere in the first line split decides for the file: "0,5;1,2" gives Semicolon,
    // "0.5,1.2" gives Plain.
    if (separator_ == Separator::Unknown)
      separator_ =
          line.find(';') != std::string_view::npos ? Separator::Semicolon : Separator::Plain;
    std::size_t count = 0, i = 0, n = line.size();
    auto skip_blanks = [&] {
      while (i < n && blank(line[i])) ++i;
    };
    skip_blanks();
    while (i < n) {
      const std::size_t start = i;
      // With Semicolon a comma stays inside the field as its decimal mark. With Plain a ';' also
      // ends the field, so that the test further down can refuse it by name.
      if (separator_ == Separator::Semicolon) {
        while (i < n && line[i] != ';' && !blank(line[i])) ++i;
      } else {
        while (i < n && line[i] != ',' && line[i] != ';' && !blank(line[i])) ++i;
      }
      const std::string_view field = line.substr(start, i - start);
      // The scan stops at once on a separator, as at the second comma of "1,,2" or at the start of
      // ";1,0".
      if (field.empty()) fail("campo vazio entre dois separadores" + std::string(kForm));
      // Tested before the store: a third field would be written past the end of the array.
      if (count == 2)
        fail("há mais de dois campos; espera-se só o tempo e a pressão" + std::string(kForm));
      fields[count++] = field;
      skip_blanks();
      if (i == n) break;
      const char sep = separator_ == Separator::Semicolon ? ';' : ',';
      // At most one separator is taken, with blanks allowed on both sides. A trailing one, as in
      // "0.5,1.2,", is refused because no field follows it.
      if (line[i] == sep) {
        ++i;
        skip_blanks();
        if (i == n) fail("falta um número depois do separador" + std::string(kForm));
      } else if (line[i] == ';' || line[i] == ',') {
        fail(separator_ == Separator::Semicolon
                 ? "o arquivo separa os campos com ; (vírgula decimal), mas esta linha não" +
                       std::string(kForm)
                 : "o arquivo separa os campos com espaços, tabulações ou vírgulas, mas esta "
                   "linha usa ;" +
                       std::string(kForm));
      } else if (separator_ == Separator::Semicolon) {
        // Blanks alone do not separate in a Semicolon file: "0,5 1,2" ends here.
        fail("com ; os campos são separados só por ;" + std::string(kForm));
      }
    }
    if (count < 2) fail("falta a pressão: espera-se o tempo e a pressão" + std::string(kForm));
  }

  /// One number: sign, digits with the file's decimal mark, exponent.
  double number(std::string_view field, const char* what) const {
    const char mark = separator_ == Separator::Semicolon ? ',' : '.';
    // A copy, because the decimal mark is rewritten as '.' for the conversion and strtod needs a
    // terminated string.
    std::string t(field);
    std::size_t i = 0, n = t.size(), digits = 0;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    while (i < n && digit(t[i])) ++i, ++digits;
    if (i < n && t[i] == mark) {
      t[i] = '.';
      ++i;
      while (i < n && digit(t[i])) ++i, ++digits;
    }
    // Digits on both sides of the mark count together, so ".5" and "5." pass and "." alone does
    // not.
    bool ok = digits > 0;
    if (ok && i < n && (t[i] == 'e' || t[i] == 'E')) {
      ++i;
      if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
      std::size_t exp_digits = 0;
      while (i < n && digit(t[i])) ++i, ++exp_digits;
      ok = exp_digits > 0;
    }
    // The whole field must be used up: "1.5bar" stops at the b and is refused.
    ok = ok && i == n;
    if (!ok) {
      std::string lower;
      // Lower-cased so that "NaN", "-Inf" and the like get their own message instead of the
      // general one.
      for (char c : field) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
      const std::string_view bare = std::string_view(lower).substr(
          !lower.empty() && (lower[0] == '+' || lower[0] == '-') ? 1 : 0);
      if (bare == "nan" || bare == "inf" || bare == "infinity")
        fail(about(field, what) + " não é um número finito (NaN e infinito não são aceitos)");
      if (separator_ == Separator::Semicolon && field.find('.') != std::string_view::npos)
        fail(about(field, what) + " tem ponto: com ; a marca decimal é a vírgula");
      fail(about(field, what) + " não é um número" + kForm);
    }
    double v = 0;
    const char* b = t.data();
    // from_chars takes a leading '-' but not a '+'.
    if (*b == '+') ++b;
    const auto res = std::from_chars(b, t.data() + n, v);
    // Out of range: a tiny number reads as 0 (or the nearest subnormal), as
    // the other input files read it; a huge one is refused.
    if (res.ec == std::errc::result_out_of_range)
      v = std::strtod(t.c_str(), nullptr);
    else if (res.ec != std::errc() || res.ptr != t.data() + n)
      fail(about(field, what) + " não é um número" + kForm);
    // 1e400 is out of range above, comes back from strtod as infinity and is refused here.
    if (!std::isfinite(v)) fail(about(field, what) + " não é um número finito (fora da faixa)");
    return v;
  }

  /// The pressure `field` read as `value` in `unit`, in absolute bar; a
  /// reading that leaves the finite numbers on the way (1e308 MPa) is refused.
  double absolute_bar(std::string_view field, double value, std::string_view unit, bool gauge,
                      double pa_Pa) const {
    const double bar = to_absolute_bar(value, pressure_unit(unit), gauge, pa_Pa);
    if (!std::isfinite(bar))
      fail(about(field, "valor de pressão") + " " + std::string(unit) +
           ", convertido para bar, não é um número finito (fora da faixa)");
    return bar;
  }

 private:
  // "o tempo '0,5x'": the field as the message shows it, in UTF-8.
  static std::string about(std::string_view field, const char* what) {
    std::string out = "o ";
    out += what;
    out += " '";
    out += message_text(field);
    out += '\'';
    return out;
  }

  // Held by reference: the source must outlive the Reader.
  LineSource& source_;
  Separator separator_ = Separator::Unknown;
};

// An empty line counts as blank.
bool is_blank_line(std::string_view line) {
  for (char c : line)
    if (!blank(c)) return false;
  return true;
}

}  // namespace

MeasuredPressure read_pressure_record(LineSource& source, const Options& options, double pa_Pa) {
  MeasuredPressure m;
  m.present = true;
  m.path = source.path();
  if (source.missing()) throw RunError(m.path, "o arquivo do registro de pressão não existe");
  // Any value other than "manometrica" leaves the readings absolute.
  const bool gauge = options.pressao_referencia == "manometrica";

  Reader reader(source);
  std::string_view line;
  std::string_view fields[2];
  long previous_line = 0;
  while (source.next(line)) {
    if (source.line_number() == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    if (is_blank_line(line)) continue;
    if (source.line_number() == 1 && !starts_with_number(line)) continue;  // a heading
    reader.split(line, fields);
    const double t = reader.number(fields[0], "tempo");
    const double p = reader.number(fields[1], "valor de pressão");
    // An equal time is refused too: 0.01 twice in a row stops the reading.
    if (!m.t.empty() && !(t > m.t.back()))
      reader.fail("o tempo " + shortest(t) + " s não é maior que o da amostra anterior (" +
                  shortest(m.t.back()) + " s, linha " + std::to_string(previous_line) +
                  "): os tempos devem crescer");
    // Both arrays grow by one per sample, so an index names the same sample in each.
    m.t.push_back(t);
    m.p_bar.push_back(reader.absolute_bar(fields[1], p, options.pressao_unidade, gauge, pa_Pa));
    previous_line = source.line_number();
  }
  if (m.t.empty())
    throw RunError(m.path, "o registro de pressão não tem nenhuma amostra (tempo e pressão)");
  return m;
}
