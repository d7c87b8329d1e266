/*
 * Parses a format text into a list of items and runs that list over values to make output lines.
 * Parser works through the text recursively, so a repeated group holds its own list of items. For
 * each write a new Writer walks the list, takes the next value at each descriptor that needs one
 * and builds the line in a buffer that reaches the output when the line ends. A write does not
 * change the parsed items, so one Format serves many writes. write_free needs no format and
 * appends its values directly.
 */
#include "textio/format.hpp"

#include <cctype>
#include <stdexcept>

#include "textio/cp1252.hpp"
#include "textio/number_fields.hpp"

namespace {

using Item = Format::Item;
using Kind = Item::Kind;

class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  std::vector<Item> parse_all() {
    skip_blanks();
    expect('(');
    auto items = parse_list();
    expect(')');
    skip_blanks();
    // Anything but blanks after the closing parenthesis is an error: "(I5) x" throws.
    if (i_ != s_.size()) fail();
    return items;
  }

 private:
  [[noreturn]] void fail() const {
    throw std::invalid_argument("invalid format: " + std::string(s_));
  }
  void skip_blanks() {
    while (i_ < s_.size() && s_[i_] == ' ') ++i_;
  }
  void expect(char c) {
    skip_blanks();
    if (i_ >= s_.size() || s_[i_] != c) fail();
    ++i_;
  }
  bool digit() const { return i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_])); }
  int number() {
    if (!digit()) fail();
    int n = 0;
    while (digit()) {
      n = n * 10 + (s_[i_++] - '0');
      // Testing after each digit also keeps n from overflowing, since it can reach at most 100000
      // * 10 + 9 before the parse fails.
      if (n > 100000) fail();  // no count, width or column of a format is that large
    }
    return n;
  }
  char upper() const {
    return i_ < s_.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(s_[i_]))) : 0;
  }

  // Stops at the closing parenthesis without taking it; the caller's expect(')') does that. Commas
  // only separate, so "1P,E10.2" and "1PE10.2" give the same two items.
  std::vector<Item> parse_list() {
    std::vector<Item> items;
    for (;;) {
      skip_blanks();
      if (i_ >= s_.size()) fail();
      if (s_[i_] == ')') return items;
      if (s_[i_] == ',') {
        ++i_;
        continue;
      }
      parse_item(items);
    }
  }

  void parse_item(std::vector<Item>& items) {
    if (s_[i_] == '\'') {
      // Converting here makes an accented letter one byte, so the byte positions Writer keeps are
      // also columns.
      items.push_back(Item{Kind::Literal, 0, 0, to_cp1252(literal()), {}});
      return;
    }
    if (s_[i_] == '/') {
      ++i_;
      items.push_back(Item{Kind::Slash, 1, 0, {}, {}});
      return;
    }
    // The number of T follows its letter, so T is handled before a leading count is read.
    if (upper() == 'T') {
      ++i_;
      items.push_back(Item{Kind::Tab, number(), 0, {}, {}});
      return;
    }
    // For P this leading number is the scale factor itself, not a repeat count; without a number
    // it is 1.
    int count = digit() ? number() : 1;
    char c = upper();
    if (c == '(') {
      ++i_;
      Item group{Kind::Group, count, 0, {}, parse_list()};
      expect(')');
      items.push_back(std::move(group));
      return;
    }
    ++i_;
    switch (c) {
      case '/':
        items.push_back(Item{Kind::Slash, count, 0, {}, {}});
        return;
      case 'X':
        items.push_back(Item{Kind::Skip, count, 0, {}, {}});
        return;
      case 'P':
        items.push_back(Item{Kind::Scale, count, 0, {}, {}});
        skip_blanks();
        if (upper() == 'E' || upper() == 'F') parse_item(items);
        return;
      case 'A': {
        // Repeated value descriptors become separate items (3A gives three Text items), so Writer
        // needs no repeat count for them.
        for (int k = 0; k < count; ++k) items.push_back(Item{Kind::Text, 0, 0, {}, {}});
        return;
      }
      case 'I':
      case 'F':
      case 'E': {
        int w = number();
        int d = 0;
        if (c != 'I') {
          expect('.');
          d = number();
        }
        Kind kind = c == 'I' ? Kind::Int : c == 'F' ? Kind::Fixed : Kind::Exp;
        for (int k = 0; k < count; ++k) items.push_back(Item{kind, w, d, {}, {}});
        return;
      }
      default:
        fail();
    }
  }

  std::string literal() {
    std::string text;
    ++i_;
    for (;;) {
      if (i_ >= s_.size()) fail();
      char c = s_[i_++];
      if (c == '\'') {
        if (i_ < s_.size() && s_[i_] == '\'') {
          text += '\'';
          ++i_;
        } else {
          return text;
        }
      } else {
        text += c;
      }
    }
  }

  std::string_view s_;
  std::size_t i_ = 0;
};

class Writer {
 public:
  Writer(std::string& out, std::span<const FieldValue> values, std::string_view eol)
      : out_(out), values_(values), eol_(eol) {}

  /// Runs the items; returns false once a descriptor found no value left.
  bool run(const std::vector<Item>& items) {
    for (const Item& item : items)
      if (!step(item)) return false;
    return true;
  }
  bool values_left() const { return next_ < values_.size(); }
  std::size_t used() const { return next_; }
  // The column starts again but scale_ stays, so a factor set by P holds on later lines and later
  // passes of the same write.
  void end_line() {
    out_.append(line_);
    out_.append(eol_);
    line_.clear();
    pos_ = 0;
  }

 private:
  bool step(const Item& item) {
    switch (item.kind) {
      case Kind::Literal:
        put(item.text);
        return true;
      case Kind::Tab:
        // Columns count from 1, pos_ from 0. Tn and nX only move pos_; put adds the blanks when
        // something is written there, so a move at the end of a line leaves no trailing blanks.
        pos_ = item.w > 0 ? static_cast<std::size_t>(item.w - 1) : 0;
        return true;
      case Kind::Skip:
        pos_ += static_cast<std::size_t>(item.w);
        return true;
      case Kind::Slash:
        for (int k = 0; k < item.w; ++k) end_line();
        return true;
      case Kind::Scale:
        scale_ = item.w;
        return true;
      case Kind::Group:
        for (int k = 0; k < item.w; ++k)
          if (!run(item.items)) return false;
        return true;
      default:
        break;
    }
    // This false passes up through run and the enclosing groups and ends the write; literals that
    // came before this descriptor are already in the line.
    if (next_ >= values_.size()) return false;
    const FieldValue& v = values_[next_++];
    field_.clear();
    switch (item.kind) {
      case Kind::Text:
        if (v.kind != FieldValue::Kind::Text) throw std::logic_error("A descriptor needs a text");
        put(v.t);
        return true;
      case Kind::Int:
        if (v.kind != FieldValue::Kind::Int)
          throw std::logic_error("I descriptor needs an integer");
        append_int(field_, v.i, item.w);
        break;
      case Kind::Fixed:
        append_fixed(field_, real_of(v), item.w, item.d);
        break;
      default:
        append_exp(field_, real_of(v), item.w, item.d, scale_);
        break;
    }
    put(field_);
    return true;
  }

  static double real_of(const FieldValue& v) {
    if (v.kind == FieldValue::Kind::Text) throw std::logic_error("F/E descriptor needs a number");
    return v.kind == FieldValue::Kind::Real ? v.r : static_cast<double>(v.i);
  }

  void put(std::string_view text) {
    if (pos_ > line_.size()) line_.append(pos_ - line_.size(), ' ');
    if (pos_ == line_.size()) {
      line_.append(text);
    } else {
      // After a move to the left, new text overwrites what stands there and the rest is appended:
      // "abcdef" with pos_ at 4 and "XYZ" gives "abcdXYZ".
      std::size_t overlap = std::min(text.size(), line_.size() - pos_);
      line_.replace(pos_, overlap, text.substr(0, overlap));
      line_.append(text.substr(overlap));
    }
    pos_ += text.size();
  }

  std::string& out_;
  std::span<const FieldValue> values_;
  std::string_view eol_;
  std::size_t next_ = 0;
  int scale_ = 0;
  std::string line_;
  std::size_t pos_ = 0;
  std::string field_;
};

}  // namespace

Format Format::parse(std::string_view text) {
  Format f;
  f.items_ = Parser(text).parse_all();
  return f;
}

void Format::write(std::string& out, std::span<const FieldValue> values,
                   std::string_view eol) const {
  Writer w(out, values, eol);
  // When the format ends with values left, it starts again on a new line, as
  // long as each pass takes at least one value.
  std::size_t before = 0;
  bool complete = w.run(items_);
  // With "(I5)" and the values 1, 2, 3, each pass takes one value and three lines result. A format
  // without value descriptors takes none, and the last test then stops it after one pass instead
  // of repeating forever.
  while (complete && w.values_left() && w.used() > before) {
    before = w.used();
    w.end_line();
    complete = w.run(items_);
  }
  // This also runs after an early stop, so the line begun so far is kept, and a write without
  // values still gives a line.
  w.end_line();
}

void write_free(std::string& out, std::span<const FieldValue> values, std::string_view eol) {
  bool first = true;
  for (const FieldValue& v : values) {
    switch (v.kind) {
      case FieldValue::Kind::Text:
        // A text after another value is joined to it with no blank between them.
        if (first) out += ' ';
        out.append(v.t);
        break;
      case FieldValue::Kind::Int:
        append_free_int(out, v.i);
        break;
      case FieldValue::Kind::Real:
        append_free_real(out, v.r);
        break;
    }
    first = false;
  }
  out.append(eol);
}
