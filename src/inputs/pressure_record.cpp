#include "inputs/pressure_record.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/pressure_comparison.hpp"
#include "run/run_error.hpp"
#include "textio/cp1252.hpp"
#include "textio/sample_fields.hpp"
#include "textio/shortest_number.hpp"

namespace {

const char* const kForm =
    " (cada linha: tempo em s e pressão, separados por espaços, tabulações ou vírgula com ponto "
    "decimal, ou por ; com vírgula decimal)";

class Reader {
 public:
  Reader(LineSource& source) : source_(source) {}

  [[noreturn]] void fail(const std::string& why) const {
    throw RunError(source_.path(), "linha " + std::to_string(source_.line_number()) + ": " + why);
  }

  /// The two fields of a sample line; the first sample decides the separator.
  void split(std::string_view line, std::vector<std::string_view>& fields) {
    if (!separator_) separator_ = separator_of_first_sample(line);
    const bool semicolon = *separator_ == FieldSeparator::Semicolon;
    switch (split_strict(line, *separator_, 2, fields)) {
      case SplitFault::None:
        break;
      case SplitFault::EmptyField:
        fail("campo vazio entre dois separadores" + std::string(kForm));
      case SplitFault::TooMany:
        fail("há mais de dois campos; espera-se só o tempo e a pressão" + std::string(kForm));
      case SplitFault::NothingAfterSeparator:
        fail("falta um número depois do separador" + std::string(kForm));
      case SplitFault::OtherSeparator:
        fail(semicolon ? "o arquivo separa os campos com ; (vírgula decimal), mas esta linha não" +
                             std::string(kForm)
                       : "o arquivo separa os campos com espaços, tabulações ou vírgulas, mas "
                         "esta linha usa ;" +
                             std::string(kForm));
      case SplitFault::BlankInside:
        fail("com ; os campos são separados só por ;" + std::string(kForm));
    }
    if (fields.size() < 2)
      fail("falta a pressão: espera-se o tempo e a pressão" + std::string(kForm));
  }

  /// One number: sign, digits with the file's decimal mark, exponent.
  double number(std::string_view field, const char* what) const {
    const bool semicolon = separator_ == FieldSeparator::Semicolon;
    double v = 0;
    switch (parse_decimal(field, semicolon ? ',' : '.', v)) {
      case NumberFault::None:
        return v;
      case NumberFault::Word:
        fail(about(field, what) + " não é um número finito (NaN e infinito não são aceitos)");
      case NumberFault::TooLarge:
        fail(about(field, what) + " não é um número finito (fora da faixa)");
      case NumberFault::Malformed:
        break;
    }
    if (semicolon && field.find('.') != std::string_view::npos)
      fail(about(field, what) + " tem ponto: com ; a marca decimal é a vírgula");
    fail(about(field, what) + " não é um número" + kForm);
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

  LineSource& source_;
  std::optional<FieldSeparator> separator_;  // set by the first sample
};

}  // namespace

MeasuredPressure read_pressure_record(LineSource& source, const Options& options, double pa_Pa) {
  MeasuredPressure m;
  m.present = true;
  m.path = source.path();
  if (source.missing()) throw RunError(m.path, "o arquivo do registro de pressão não existe");
  const bool gauge = options.pressao_referencia == "manometrica";

  Reader reader(source);
  std::string_view line;
  std::vector<std::string_view> fields;
  long previous_line = 0;
  while (source.next(line)) {
    if (source.line_number() == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    if (is_blank_line(line)) continue;
    if (source.line_number() == 1 && !starts_with_number(line)) continue;  // a heading
    reader.split(line, fields);
    const double t = reader.number(fields[0], "tempo");
    const double p = reader.number(fields[1], "valor de pressão");
    if (!m.t.empty() && !(t > m.t.back()))
      reader.fail("o tempo " + shortest(t) + " s não é maior que o da amostra anterior (" +
                  shortest(m.t.back()) + " s, linha " + std::to_string(previous_line) +
                  "): os tempos devem crescer");
    m.t.push_back(t);
    m.p_bar.push_back(reader.absolute_bar(fields[1], p, options.pressao_unidade, gauge, pa_Pa));
    previous_line = source.line_number();
  }
  if (m.t.empty())
    throw RunError(m.path, "o registro de pressão não tem nenhuma amostra (tempo e pressão)");
  return m;
}
