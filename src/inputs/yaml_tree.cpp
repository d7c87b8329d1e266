/*
 * Turns YAML text into a YamlNode tree in one pass. read_yaml_tree first checks the raw bytes,
 * then lets yaml-cpp's parser send events to a TreeBuilder, which places each node in the
 * innermost open collection and throws at the first thing it refuses. A second builder then probes
 * for another document. The UTF-8 helpers at the top serve both the byte check and shown_text,
 * which makes file text fit for error messages.
 */
#include "inputs/yaml_tree.hpp"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <exception>
#include <map>
#include <sstream>

#include "run/run_error.hpp"

namespace {

// The length of the UTF-8 character at the start of `s`, or 0 when it is not
// one (a stray continuation byte, an overlong form, a surrogate, past U+10FFFF,
// a cut-off sequence).
std::size_t utf8_length(std::string_view s) {
  // `s` must not be empty. The cast matters because plain char may be signed, which would make
  // bytes from 0x80 up negative and break the comparisons.
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(0);
  if (c < 0x80) return 1;
  // The lead byte gives the length. C0 and C1 could only start overlong forms, and F5 and above
  // would pass U+10FFFF, so they get 0.
  std::size_t n = c >= 0xC2 && c <= 0xDF   ? 2
                  : c >= 0xE0 && c <= 0xEF ? 3
                  : c >= 0xF0 && c <= 0xF4 ? 4
                                           : 0;
  // Must come before the loop, which reads n bytes. Example: E2 82 AC gives 3, but E2 82 alone
  // gives 0.
  if (n == 0 || s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i)
    if ((b(i) & 0xC0) != 0x80) return 0;
  if (c == 0xE0 && b(1) < 0xA0) return 0;   // overlong
  if (c == 0xED && b(1) >= 0xA0) return 0;  // a surrogate
  if (c == 0xF0 && b(1) < 0x90) return 0;   // overlong
  if (c == 0xF4 && b(1) >= 0x90) return 0;  // past U+10FFFF
  return n;
}

// Tests single bytes, so it also matches tab, CR and LF; callers that allow those exempt them.
bool control(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}

// The text's bytes before the parser sees them: UTF-8, and no control
// character but tab, CR and LF.
void check_bytes(const std::string& path, std::string_view text) {
  long line = 1;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Counts LF only, so a CR LF pair is one line end.
    if (c == '\n') ++line;
    const auto at = [&] { return "linha " + std::to_string(line) + ": "; };
    if (control(c) && c != '\t' && c != '\n' && c != '\r') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      throw RunError(path, at() + "o byte 0x" + kHex[c >> 4] + kHex[c & 0xF] +
                               " não é texto: o arquivo não é um arquivo de motor do openMotor "
                               "(texto YAML)");
    }
    const std::size_t n = utf8_length(text.substr(i));
    if (n == 0)
      throw RunError(path, at() +
                               "bytes que não são UTF-8 válido (o openMotor grava o arquivo do "
                               "motor em UTF-8; salve-o de novo nessa codificação)");
    i += n;
  }
}

// The parser expands the !! shorthand; this folds it back, so tag:yaml.org,2002:python/tuple
// becomes !!python/tuple.
std::string shown_tag(const std::string& tag) {
  constexpr std::string_view kCore = "tag:yaml.org,2002:";
  if (tag.compare(0, kCore.size(), kCore) == 0) return "!!" + tag.substr(kCore.size());
  return tag;
}

// Builds the tree from the parser's events, refusing at once what a motor file
// never holds.
class TreeBuilder : public YAML::EventHandler {
 public:
  TreeBuilder(const std::string& path, int max_depth) : path_(path), max_depth_(max_depth) {}

  YamlNode root;
  // Set only when a document ends, so read_yaml_tree can tell a finished tree from an untouched
  // one.
  bool done = false;

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override { done = true; }

  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    YamlNode n;
    n.kind = YamlNode::Kind::Null;
    add(mark, anchor, std::move(n));
  }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override { refuse_anchor(mark); }
  void OnAnchor(const YAML::Mark& mark, const std::string&) override { refuse_anchor(mark); }
  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& value) override {
    YamlNode n;
    n.kind = YamlNode::Kind::Scalar;
    // yaml-cpp reports an untagged scalar as "?" when plain and "!" when not plain. Neither is a
    // tag from the file, so they set `quoted` and leave `tag` empty.
    n.quoted = tag == "!";
    if (tag != "?" && tag != "!") n.tag = shown_tag(tag);
    n.value = value;
    add(mark, anchor, std::move(n));
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open(mark, tag, anchor, YamlNode::Kind::Sequence);
  }
  void OnSequenceEnd() override { close(); }
  void OnMapStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open(mark, tag, anchor, YamlNode::Kind::Map);
  }
  void OnMapEnd() override { close(); }

 private:
  [[noreturn]] void fail(const YAML::Mark& mark, const std::string& why) const {
    // Marks count lines from 0, messages from 1.
    throw RunError(path_, "linha " + std::to_string(mark.line + 1) + ": " + why);
  }
  [[noreturn]] void refuse_anchor(const YAML::Mark& mark) const {
    fail(mark,
         "âncora (&) ou referência (*) do YAML: o openMotor nunca as grava, e um arquivo de "
         "motor não pode tê-las");
  }

  void open(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
            YamlNode::Kind kind) {
    // Tested before the push: with a limit of 64, the 64th nested collection opens and the 65th is
    // refused. Scalars do not count.
    if (static_cast<int>(stack_.size()) >= max_depth_)
      fail(mark, "listas e mapas aninhados em mais de " + std::to_string(max_depth_) +
                     " níveis: não é um arquivo de motor do openMotor");
    YamlNode n;
    n.kind = kind;
    if (tag != "?" && tag != "!") n.tag = shown_tag(tag);
    // The pointer is never null here, because add throws for a collection in key position. It
    // stays valid while the collection is open: its parent's items grow only once this one has
    // closed and the parent is on top again.
    stack_.push_back({add(mark, anchor, std::move(n)), {}});
  }

  void close() {
    YamlNode* n = stack_.back().node;
    stack_.pop_back();
    if (n->kind == YamlNode::Kind::Map && n->keys.size() != n->items.size())
      throw RunError(path_, "linha " + std::to_string(n->line) + ": mapa com uma chave sem valor");
  }

  // Places a new node in its parent (as a key, or as a value) and returns it.
  YamlNode* add(const YAML::Mark& mark, YAML::anchor_t anchor, YamlNode n) {
    // The anchor number comes with the node's own event, so this catches anchors on scalars, nulls
    // and collections alike.
    if (anchor != YAML::NullAnchor) refuse_anchor(mark);
    n.line = mark.line + 1;
    if (stack_.empty()) {
      root = std::move(n);
      return &root;
    }
    Open& open = stack_.back();
    YamlNode& parent = *open.node;
    // Equal counts mean the map awaits a key; one key more than items means it awaits that key's
    // value. After `throat:` there is 1 key and 0 items, so 0.02 goes to items.
    if (parent.kind == YamlNode::Kind::Map && parent.keys.size() == parent.items.size()) {
      if (n.kind != YamlNode::Kind::Scalar || !n.tag.empty())
        fail(mark, "chave de mapa que não é um texto simples");
      // emplace leaves an existing entry alone, so `seen` still holds the line of the first use
      // for the message.
      const auto [seen, fresh] = open.key_lines.emplace(n.value, n.line);
      if (!fresh)
        fail(mark, "a chave '" + shown_text(n.value) +
                       "' se repete no mesmo mapa (já dada na linha " +
                       std::to_string(seen->second) + ")");
      parent.keys.push_back(std::move(n.value));
      return nullptr;  // a key is never a collection
    }
    parent.items.push_back(std::move(n));
    return &parent.items.back();
  }

  // A reference, so the caller's path must outlive the builder.
  const std::string& path_;
  int max_depth_;
  // An open collection, and for a map the line of each key given so far.
  struct Open {
    YamlNode* node;
    std::map<std::string, long> key_lines;
  };
  std::vector<Open> stack_;  // outermost first
};

}  // namespace

// Returns nullptr for a node that is not a map too, as its `keys` is empty. The pointer leads into
// `items` and lasts only as long as the tree is unchanged.
const YamlNode* YamlNode::find(std::string_view key) const {
  for (std::size_t i = 0; i < keys.size() && i < items.size(); ++i)
    if (keys[i] == key) return &items[i];
  return nullptr;
}

bool valid_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = utf8_length(text.substr(i));
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string shown_text(std::string_view text) {
  constexpr std::size_t kMost = 60;
  std::string out;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size();) {
    // Tested before a character is added, so a text of exactly 60 characters gets no dots and a
    // 61st brings them.
    if (characters == kMost) {
      out += "...";
      break;
    }
    const std::size_t n = utf8_length(text.substr(i));
    if (n == 0 || (n == 1 && control(static_cast<unsigned char>(text[i])))) {
      out += '?';
      // An invalid byte has length 0; stepping by 1 keeps the loop moving and gives each such byte
      // its own '?'.
      i += n ? n : 1;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
    ++characters;
  }
  return out;
}

YamlNode read_yaml_tree(const std::string& path, std::string_view text, int max_depth) {
  if (text.empty()) throw RunError(path, "o arquivo está vazio");
  check_bytes(path, text);
  std::istringstream in{std::string(text)};
  TreeBuilder builder(path, max_depth);
  try {
    YAML::Parser parser(in);
    if (!parser.HandleNextDocument(builder) || !builder.done)
      throw RunError(path, "o arquivo não tem nenhum valor YAML (só espaços ou comentários)");
    // Handling a second document is the only way to learn of one; its tree is thrown away.
    TreeBuilder second(path, max_depth);
    if (parser.HandleNextDocument(second))
      throw RunError(path, "mais de um documento YAML no arquivo (separados por ---)");
  } catch (const RunError&) {
    // Refusals from the builder pass through the parser and keep their own message and line.
    throw;
  } catch (const YAML::Exception& e) {
    // Some parser errors carry no position; the message then names only the file.
    const std::string at = e.mark.is_null()
                               ? std::string()
                               : "linha " + std::to_string(e.mark.line + 1) + ", coluna " +
                                     std::to_string(e.mark.column + 1) + ": ";
    throw RunError(path, at + "o texto não é YAML válido");
  } catch (const std::exception&) {
    throw RunError(path, "o texto não pôde ser lido como YAML");
  }
  // A member is not moved implicitly on return; without the move the whole tree would be copied.
  return std::move(builder.root);
}
