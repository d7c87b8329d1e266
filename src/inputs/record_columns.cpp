/*
 * Reads a thrust record into a column of thrust in N and, when there is a time column, one of time
 * in s. Reader::read runs a state machine that passes over the heading; first_sample then fixes
 * the separator, decimal mark and columns, and take converts every line from there on with them.
 * Consecutive samples with equal times are collected and averaged into one row by finish_group.
 * What was detected is written to the caller's ImportDetails along the way, so it is partly filled
 * when a failure throws.
 */
#include "inputs/record_columns.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "figures/performance.hpp"
#include "run/run_error.hpp"
#include "textio/cp1252.hpp"
#include "textio/sample_fields.hpp"
#include "textio/shortest_number.hpp"

namespace {

constexpr double kLbf = 4.4482216152605;  // N

// Thrusts (N) and times (s) beyond this are no test stand's: refused, so that
// every later step stays within the finite numbers.
constexpr double kLargest = 1e12;

// Closes a header block of a LabVIEW file; compared after trimming blanks.
constexpr std::string_view kEndOfHeader = "***End_of_Header***";

std::string_view without_blanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

const char* separator_words(FieldSeparator s) {
  switch (s) {
    case FieldSeparator::Plain:
      return "espaços, tabulações ou vírgula";
    case FieldSeparator::Semicolon:
      return "ponto e vírgula";
    case FieldSeparator::Comma:
      return "vírgula";
    case FieldSeparator::Tab:
      return "tabulação";
    case FieldSeparator::Blanks:
      return "espaços ou tabulações";
  }
  return "";
}

// Any other name, "auto" among them, gives nothing, which leaves the separator to be detected.
std::optional<FieldSeparator> separator_named(const std::string& name) {
  if (name == "virgula") return FieldSeparator::Comma;
  if (name == "ponto_e_virgula") return FieldSeparator::Semicolon;
  if (name == "tab") return FieldSeparator::Tab;
  if (name == "brancos") return FieldSeparator::Blanks;
  return std::nullopt;
}

// Seconds per unit; a unit other than ms or us counts as seconds.
double time_scale(const std::string& unit) {
  return unit == "ms" ? 1e-3 : unit == "us" ? 1e-6 : 1.0;
}

// Good for one read: the result is moved out at the end. It keeps references to the source,
// settings and details, which must outlive it.
class Reader {
 public:
  Reader(LineSource& source, const ImportSettings& r, ImportDetails& d)
      : source_(source),
        r_(r),
        d_(d),
        scale_(thrust_scale(r)),
        tscale_(time_scale(r.unidade_tempo)) {
    // Values set here from the settings come first in separator_for and mark_for, so nothing found
    // in the file replaces them.
    separator_ = separator_named(r.separador);
    if (r.decimal == "ponto") mark_ = '.';
    if (r.decimal == "virgula") mark_ = ',';
  }

  [[noreturn]] void fail(const std::string& why) const {
    throw RunError(source_.path(), "linha " + std::to_string(source_.line_number()) + ": " + why);
  }

  RecordColumns read() {
    std::string_view line;
    enum class State {
      Count,
      LabviewHeader,
      LabviewAfterEnd,
      Leading,
      Data
    } state = r_.cabecalho ? State::Count : State::Leading;
    long to_skip = r_.cabecalho ? static_cast<long>(*r_.cabecalho) : 0;
    while (source_.next(line)) {
      if (source_.line_number() == 1) {
        if (line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
        d_.labview = line.substr(0, 19) == "LabVIEW Measurement";
        // A given line count wins over walking the header, but the header's separator settings are
        // still picked up from the counted lines.
        if (d_.labview && !r_.cabecalho) state = State::LabviewHeader;
      }
      if (d_.labview && state != State::Data) labview_setting(line);
      switch (state) {
        case State::Count:
          if (to_skip > 0) {
            --to_skip;
            continue;
          }
          state = State::Data;
          break;
        case State::LabviewHeader:
          if (without_blanks(line) == kEndOfHeader) state = State::LabviewAfterEnd;
          continue;
        case State::LabviewAfterEnd:
          if (is_blank_line(line)) continue;
          // Another header block (a channel header starts "Channels"), or the
          // line of channel names above the samples.
          state = without_blanks(line).substr(0, 8) == "Channels" ? State::LabviewHeader
                                                                  : State::Leading;
          // This line is consumed either way, so the line of channel names is never tried as a
          // sample.
          continue;
        case State::Leading:
          // Lines that are not samples are passed over only until the first one that is. After
          // that, a line that does not parse is an error.
          if (is_blank_line(line) || !is_sample(line)) continue;
          state = State::Data;
          break;
        case State::Data:
          break;
      }
      if (is_blank_line(line)) continue;
      // Counts on samples_read being 0 on entry: take needs the separator, mark and columns set
      // here.
      if (d_.samples_read == 0) first_sample(line);
      take(line);
    }
    // The last group has no later time to close it, so it is stored here.
    finish_group();
    // Rows are counted after merging: three samples all at time 0 make one row and are refused.
    if (state != State::Data || out_.F.size() < 2) no_samples();
    d_.stamps_merged = d_.samples_read - out_.F.size();
    return std::move(out_);
  }

 private:
  // The separator and decimal mark that a line would be read with.
  FieldSeparator separator_for(std::string_view line) const {
    // Order of choice: the settings, then the LabVIEW header, then a guess from the line itself.
    if (separator_) return *separator_;
    if (labview_separator_) return *labview_separator_;
    const FieldSeparator s = separator_of_first_sample(line);
    // A decimal comma cannot be read where a comma separates.
    return s == FieldSeparator::Plain && mark_ == ',' ? FieldSeparator::Blanks : s;
  }
  char mark_for(FieldSeparator s) const {
    if (mark_) return *mark_;
    if (labview_mark_) return *labview_mark_;
    return s == FieldSeparator::Semicolon ? ',' : '.';
  }

  // Header settings are a name and a value split by a tab, such as "Separator" and "Comma". They
  // are kept only where the settings say "auto"; other values are ignored, leaving the guess.
  void labview_setting(std::string_view line) {
    std::vector<std::string_view> f;
    split_lenient(line, FieldSeparator::Tab, f);
    if (f.size() < 2) return;
    if (f[0] == "Separator" && r_.separador == "auto") {
      if (f[1] == "Tab") labview_separator_ = FieldSeparator::Tab;
      if (f[1] == "Comma") labview_separator_ = FieldSeparator::Comma;
    }
    if (f[0] == "Decimal_Separator" && r_.decimal == "auto" && f[1].size() == 1 &&
        (f[1][0] == '.' || f[1][0] == ','))
      labview_mark_ = f[1][0];
  }

  // The columns for a line of `n` fields, from the keys or by default.
  void columns_for(std::size_t n, std::int64_t& thrust, std::int64_t& time) const {
    // Columns count from 1, and time 0 means there is none. Without keys, one field gives thrust 1
    // and no time; two or more give time 1 and thrust 2. Thrust given as 1 alone leaves no time
    // column.
    time =
        r_.coluna_tempo ? *r_.coluna_tempo : (n >= 2 && r_.coluna_empuxo.value_or(2) != 1 ? 1 : 0);
    // With time given as 2 or beyond and no thrust key, thrust falls back to column 1.
    thrust = r_.coluna_empuxo ? *r_.coluna_empuxo : (n >= 2 && time <= 1 ? 2 : 1);
  }

  bool holds_number(std::string_view field, char mark) const {
    double v = 0;
    // NaN or a number too large still counts here, so its line becomes a sample that number
    // refuses, rather than being skipped as heading.
    return parse_decimal(field, mark, v) != NumberFault::Malformed;
  }

  // A sample: its time and thrust columns hold numbers.
  bool is_sample(std::string_view line) {
    // Nothing is fixed yet while leading lines are tried, so separator, mark and columns are
    // worked out afresh for each.
    const FieldSeparator s = separator_for(line);
    split_lenient(line, s, fields_);
    std::int64_t thrust = 0, time = 0;
    columns_for(fields_.size(), thrust, time);
    const auto n = static_cast<std::int64_t>(fields_.size());
    const char mark = mark_for(s);
    if (thrust > n || time > n) {
      // The first line that starts with a number but lacks a wanted column is remembered, so that
      // no_samples can explain an empty result.
      if (!short_line_ && !fields_.empty() && holds_number(fields_[0], mark))
        short_line_ = std::pair{source_.line_number(), fields_.size()};
      return false;
    }
    return holds_number(fields_[static_cast<std::size_t>(thrust - 1)], mark) &&
           (time == 0 || holds_number(fields_[static_cast<std::size_t>(time - 1)], mark));
  }

  void first_sample(std::string_view line) {
    d_.lines_skipped = source_.line_number() - 1;
    d_.heading_given = r_.cabecalho.has_value();
    // Stored over the settings' optionals, so every later line is read the same way, whatever it
    // looks like.
    separator_ = separator_for(line);
    mark_ = mark_for(*separator_);
    split_lenient(line, *separator_, fields_);
    columns_for(fields_.size(), thrust_col_, time_col_);
    d_.separator = separator_words(*separator_);
    d_.decimal = *mark_;
    d_.thrust_column = thrust_col_;
    d_.time_column = time_col_;
  }

  // The column counts from 1 and must exist in fields_; take checks that first. Returns a value or
  // throws.
  double number(std::size_t column, const char* what) const {
    const std::string_view field = fields_[column - 1];
    double v = 0;
    switch (parse_decimal(field, *mark_, v)) {
      case NumberFault::None:
        return v;
      case NumberFault::Word:
        fail(about(field, what, column) +
             " não é um número finito (NaN e infinito não são aceitos)");
      case NumberFault::TooLarge:
        fail(about(field, what, column) + " não é um número finito (fora da faixa)");
      case NumberFault::Malformed:
        break;
    }
    if (field.empty())
      fail(std::string("a coluna ") + std::to_string(column) + " (" + what +
           ") está vazia nesta linha");
    // Hints at the wrong decimal mark only if the other one stands alone: with '.', "1,5" gets the
    // hint and "1.234,5" the plain message.
    const char other = *mark_ == ',' ? '.' : ',';
    if (field.find(other) != std::string_view::npos && field.find(*mark_) == std::string_view::npos)
      fail(about(field, what, column) + " não é um número: a marca decimal do arquivo é " +
           (*mark_ == ',' ? "a vírgula" : "o ponto") + " (registro_decimal)");
    fail(about(field, what, column) + " não é um número");
  }

  void take(std::string_view line) {
    split_lenient(line, *separator_, fields_);
    const std::int64_t needed = std::max(thrust_col_, time_col_);
    if (static_cast<std::int64_t>(fields_.size()) < needed)
      fail("a linha tem " + std::to_string(fields_.size()) + " campo(s), mas a coluna " +
           std::to_string(needed) + " é lida (separador: " + separator_words(*separator_) + ")");
    ++d_.samples_read;
    const double reading = number(static_cast<std::size_t>(thrust_col_), "empuxo");
    // The zero is in the reading's own unit, so it is subtracted before scaling.
    double f = scale_.factor * (reading - scale_.zero);
    if (r_.inverter) f = -f;
    // Written as a negation so that a NaN fails as well.
    if (!(std::fabs(f) <= kLargest))
      fail(about(fields_[static_cast<std::size_t>(thrust_col_) - 1], "empuxo",
                 static_cast<std::size_t>(thrust_col_)) +
           ", convertido para N, passa de 1e12 N em valor absoluto");
    // Without times there is no grouping: each sample is a row and t stays empty.
    if (time_col_ == 0) {
      out_.F.push_back(f);
      return;
    }
    const double raw_t = number(static_cast<std::size_t>(time_col_), "tempo");
    const double t = raw_t * tscale_;
    if (!(std::fabs(t) <= kLargest))
      fail(about(fields_[static_cast<std::size_t>(time_col_) - 1], "tempo",
                 static_cast<std::size_t>(time_col_)) +
           ", convertido para s, passa de 1e12 s em valor absoluto");
    if (!out_.t.empty() || group_count_ > 0) {
      if (t < group_t_)
        fail("o tempo " + shortest(t) + " s é menor que o da amostra anterior (" +
             shortest(group_t_) + " s, linha " + std::to_string(group_line_) +
             "): os tempos não podem voltar");
      // Compared exactly, after scaling. Samples of 10 N and 20 N at 0.1 s become one row of 15 N
      // at 0.1 s.
      if (t == group_t_) {
        group_sum_ += f;
        ++group_count_;
        group_line_ = source_.line_number();
        return;
      }
      // A later time closes the open group, which must be stored before the fields below are
      // overwritten.
      finish_group();
    }
    group_t_ = t;
    group_sum_ = f;
    group_count_ = 1;
    group_line_ = source_.line_number();
  }

  void finish_group() {
    // Nothing is open when no sample was read or there is no time column.
    if (group_count_ == 0) return;
    out_.t.push_back(group_t_);
    out_.F.push_back(group_count_ == 1 ? group_sum_
                                       : group_sum_ / static_cast<double>(group_count_));
    // Only the count is reset; group_t_ stays.
    group_count_ = 0;
  }

  // Names the file without a line, since the fault lies in the record as a whole.
  [[noreturn]] void no_samples() const {
    const std::size_t n = out_.F.size();
    std::string why = n == 1 ? "o registro tem só 1 amostra" : "o registro não tem nenhuma amostra";
    if (n == 0 && short_line_)
      why += " (a linha " + std::to_string(short_line_->first) + " tem " +
             std::to_string(short_line_->second) +
             " campo(s): a coluna de empuxo ou de tempo dada está além deles)";
    why +=
        "; são precisas ao menos 2 (uma amostra é uma linha com números nas colunas de tempo "
        "e de empuxo; veja registro_cabecalho, registro_coluna_tempo e "
        "registro_coluna_empuxo)";
    throw RunError(source_.path(), why);
  }

  static std::string about(std::string_view field, const char* what, std::size_t column) {
    return std::string("o ") + what + " '" + cp1252_to_utf8(field) + "' (coluna " +
           std::to_string(column) + ")";
  }

  LineSource& source_;
  const ImportSettings& r_;
  ImportDetails& d_;
  const ThrustScale scale_;
  const double tscale_;
  std::optional<FieldSeparator> separator_, labview_separator_;
  std::optional<char> mark_, labview_mark_;
  std::int64_t thrust_col_ = 0, time_col_ = 0;
  // Views into the line last split, replaced at each split and not to be used once another line is
  // read.
  std::vector<std::string_view> fields_;
  // Line number and field count.
  std::optional<std::pair<long, std::size_t>> short_line_;
  RecordColumns out_;
  double group_t_ = 0, group_sum_ = 0;
  std::size_t group_count_ = 0;
  long group_line_ = 0;
};

}  // namespace

// The result is applied as factor * (reading - zero), giving N.
ThrustScale thrust_scale(const ImportSettings& r) {
  const std::string& u = r.unidade_empuxo;
  if (u == "kN") return {1000, 0};
  if (u == "kgf" || u == "kg") return {kGo, 0};
  if (u == "gf" || u == "g") return {kGo / 1000, 0};
  if (u == "lbf") return {kLbf, 0};
  if (u == "V" || u == "mV") {
    const double per_volt = u == "mV" ? 1e-3 : 1.0;
    // Both are brought from volts to the reading's unit. With 50 N/V and a zero of 0.1 V, mV gives
    // factor 0.05 and zero 100, so 300 mV is 10 N.
    if (r.fator_n_por_v) return {*r.fator_n_por_v * per_volt, r.zero_v.value_or(0) / per_volt};
    // thrust = V / ganho / (excitação x sensibilidade / 1000) x capacidade x g0
    const double full_scale_v = r.excitacao_v.value_or(1) * r.sensibilidade_mv_v.value_or(1) / 1000;
    // With gain 100, excitation 10 V and 2 mV/V, full scale is 0.02 V. A reading of 1 V is then
    // 0.01 V at the cell, half of the capacity: 25 kgf for a 50 kgf cell. An absent value counts
    // as 1.
    return {per_volt / r.ganho.value_or(1) / full_scale_v * r.capacidade_kgf.value_or(1) * kGo, 0};
  }
  return {1, 0};
}

RecordColumns read_record_columns(LineSource& source, const ImportSettings& settings,
                                  ImportDetails& details) {
  // Set before the test below, so the details name the file even when it is missing.
  details.path = source.path();
  if (source.missing()) throw RunError(source.path(), "o arquivo do registro não existe");
  Reader reader(source, settings, details);
  return reader.read();
}
