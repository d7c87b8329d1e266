/*
 * Reads an openMotor motor file into a RicMotor, or throws RunError at the first thing it does not
 * accept. read_ric_file looks at the path and size and loads the bytes, read_ric_text parses them
 * into a tree of nodes, and Reader walks that tree one section at a time. Values pass through a
 * few typed getters that check the tag, the kind of node and the range, so the section methods
 * mostly name keys and limits. Tags are compared as text, and nothing they name is run.
 */
#include "inputs/ric_file.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>

#include "inputs/yaml_tree.hpp"
#include "platform/platform.hpp"
#include "run/run_error.hpp"
#include "textio/shortest_number.hpp"

namespace {

using Kind = YamlNode::Kind;

// The two tags of openMotor's `type` and the one of its `version`.
constexpr std::string_view kTuple = "!!python/tuple";
// These tags are matched as plain strings in version() and type(); elsewhere a tag is refused by
// untagged().
constexpr std::string_view kFileTypes = "!!python/object/apply:uilib.fileIO.fileTypes";
constexpr std::string_view kGetattr = "!!python/object/apply:builtins.getattr";
constexpr std::string_view kFileTypesName = "!!python/name:uilib.fileIO.fileTypes";

// A value's accepted range, openMotor's own (outside it openMotor silently puts
// its default in place); `above_min`: the minimum itself is refused.
struct Range {
  // The maximum itself is accepted: kThroat takes 0.5 m but not 0.
  double min, max;
  bool above_min;
  const char* unit;
};

constexpr Range kLength{0, 1, true, " m"};
constexpr Range kGrainLength{0, 3, true, " m"};
constexpr Range kThroat{0, 0.5, true, " m"};
constexpr Range kAngle{0, 90, false, "°"};
// Infinite bounds let every finite value through the common range test; number() has refused NaN
// and infinity before it gets there.
constexpr Range kAnyFinite{-INFINITY, INFINITY, false, ""};

std::string kind_name(const YamlNode& n) {
  switch (n.kind) {
    case Kind::Null:
      return "vazio";
    case Kind::Scalar:
      return "um valor simples";
    case Kind::Sequence:
      return "uma lista";
    case Kind::Map:
      return "um mapa";
  }
  return "";
}

// Whether `t` is a decimal number as YAML writes one: a sign, digits with a
// point (or a point and digits), an exponent.
bool number_form(std::string_view t, bool integer) {
  // The whole text has to match, because the from_chars calls that follow do not look at where
  // they stopped: 12abc would otherwise read as 12.
  std::size_t i = 0, n = t.size(), digits = 0;
  if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
  while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
  // An integer is a sign and digits up to the end, so 3.0 and 3e0 are refused.
  if (integer) return digits > 0 && i == n;
  if (i < n && t[i] == '.') {
    ++i;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
  }
  // One digit on either side of the point is enough: `5.` and `.5` pass, a lone point or sign does
  // not.
  if (digits == 0) return false;
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exponent = 0;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++exponent;
    if (exponent == 0) return false;
  }
  return i == n;
}

// number_form would refuse these words too; picking them out first gives them a message of their
// own. Case and one leading sign are ignored, so -.INF is recognised.
bool not_a_number_word(std::string t) {
  for (char& c : t) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.erase(0, 1);
  return t == ".nan" || t == ".inf" || t == "nan" || t == "inf" || t == "infinity";
}

// Holds nothing but the path for its messages, and its methods are const, so what has been read
// travels in the returned structures. The getters check the tag before the kind and the kind
// before the value.
class Reader {
 public:
  explicit Reader(const std::string& path) : path_(path) {}

  // Does not return, which is what lets callers use a pointer or a value right after a failed
  // check.
  [[noreturn]] void fail(const YamlNode& n, const std::string& why) const {
    throw RunError(path_, "linha " + std::to_string(n.line) + ": " + why);
  }

  // A node without a tag: the three of openMotor are taken only in their place.
  void untagged(const YamlNode& n, const std::string& where) const {
    if (!n.tag.empty())
      fail(n, where + ": a marca (tag) " + shown_text(n.tag) +
                  " não é aceita; um arquivo de motor só tem as do openMotor em version e "
                  "type, e nenhuma é executada");
  }

  const YamlNode& map(const YamlNode& n, const std::string& where) const {
    untagged(n, where);
    if (n.kind != Kind::Map) fail(n, where + " deve ser um mapa de chaves; é " + kind_name(n));
    return n;
  }

  // The error carries the line of the map `m`, since an absent key has no line. Callers pass `m`
  // through map() first.
  const YamlNode& need(const YamlNode& m, const char* key, const std::string& where) const {
    const YamlNode* n = m.find(key);
    if (!n) fail(m, where + ": falta a chave " + key);
    return *n;
  }

  // The tests run from the most specific to the most general, so that each mistake gets the
  // message that explains it; number_form must still come before the conversion.
  double number(const YamlNode& n, const std::string& where, const Range& r) const {
    untagged(n, where);
    if (n.kind != Kind::Scalar) fail(n, where + " deve ser um número; é " + kind_name(n));
    const std::string shown = where + " = " + shown_text(n.value);
    if (n.quoted) fail(n, shown + ": está entre aspas, é um texto; deve ser um número");
    const std::string& t = n.value;
    if (not_a_number_word(t)) fail(n, shown + ": NaN e infinito não são números aceitos");
    // 0,5 turns into 0.5 and gets the message about the decimal comma; 1,2,3 turns into 1.2.3,
    // which is no number, and goes on to the general message.
    if (t.find(',') != std::string::npos && number_form(comma_to_point(t), false))
      fail(n, shown + ": vírgula decimal; o YAML escreve os números com ponto");
    if (!number_form(t, false)) fail(n, shown + ": deve ser um número");
    double v = 0;
    // from_chars does not accept a leading plus, so it is stepped over: +5 is read from the 5.
    const char* b = t.data() + (t[0] == '+');
    const auto res = std::from_chars(b, t.data() + t.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
      // Beyond a double: refused; below the smallest one: 0, as the other inputs read it.
      const std::size_t e = t.find_first_of("eE");
      // The same error code covers too large and too small, and the exponent's sign separates
      // them: 1e400 is refused, 1e-400 becomes 0. An exponent has at least one digit by now, so
      // t[e + 1] exists.
      if (e == std::string::npos || t[e + 1] != '-')
        fail(n, shown + ": fora da faixa dos números (maior que 1.8e308)");
      v = t[0] == '-' ? -0.0 : 0.0;
    } else if (res.ec != std::errc() || !std::isfinite(v)) {
      fail(n, shown + ": deve ser um número");
    }
    if (!(r.above_min ? v > r.min : v >= r.min) || !(v <= r.max)) {
      // A throat of 0 gets the short message; one of 0.6 gets the full range, above 0 and at most
      // 0.5 m.
      if (r.min == 0 && r.above_min && !(v > 0)) fail(n, shown + ": deve ser maior que 0");
      const std::string range = r.above_min ? "maior que " + shortest_text(r.min) + " e no máximo "
                                            : "de " + shortest_text(r.min) + " a ";
      fail(n, shown + ": fora da faixa que o openMotor aceita (" + range + shortest_text(r.max) +
                  r.unit + ")");
    }
    return v;
  }

  std::int64_t integer(const YamlNode& n, const std::string& where) const {
    untagged(n, where);
    if (n.kind != Kind::Scalar || n.quoted || !number_form(n.value, true))
      fail(n, where + " deve ser um número inteiro");
    std::int64_t v = 0;
    const char* b = n.value.data() + (n.value[0] == '+');
    const auto res = std::from_chars(b, n.value.data() + n.value.size(), v);
    // The form is known to be good here, so what is left is a number that does not fit in 64 bits.
    if (res.ec != std::errc())
      fail(n, where + " = " + shown_text(n.value) + ": inteiro grande demais");
    return v;
  }

  // A key with nothing after it gives an empty text instead of an error; callers that need a
  // certain word refuse it themselves.
  std::string text(const YamlNode& n, const std::string& where) const {
    untagged(n, where);
    if (n.kind == Kind::Null) return "";
    if (n.kind != Kind::Scalar) fail(n, where + " deve ser um texto; é " + kind_name(n));
    return n.value;
  }

  // data.config: every key may be left out (openMotor's default), none may be wrong.
  RicConfig config(const YamlNode& c) const {
    RicConfig out;
    const std::string w = "data.config";
    map(c, w);
    // A key left out does not touch `target`, so the value RicConfig starts with stands. A key
    // present but empty is an error, as number() wants a scalar.
    const auto real = [&](const char* key, double& target) {
      if (const YamlNode* n = c.find(key)) target = number(*n, w + "." + key, kAnyFinite);
    };
    real("ambPressure", out.amb_pressure);
    real("burnoutThrustThres", out.burnout_thrust_thres);
    real("burnoutWebThres", out.burnout_web_thres);
    real("flowSeparationWarnPercent", out.flow_separation_warn_percent);
    if (const YamlNode* n = c.find("mapDim")) {
      const std::int64_t v = integer(*n, w + ".mapDim");
      // Checked in 64 bits before the cast, so the narrowing cannot change the value.
      if (v < 1 || v > 100000) fail(*n, w + ".mapDim = " + std::to_string(v) + ": fora da faixa");
      out.map_dim = static_cast<std::int32_t>(v);
    }
    real("maxMassFlux", out.max_mass_flux);
    real("maxPressure", out.max_pressure);
    real("minPortThroat", out.min_port_throat);
    real("sepPressureRatio", out.sep_pressure_ratio);
    real("timestep", out.timestep);
    return out;
  }

  RicNozzle nozzle(const YamlNode& z) const {
    RicNozzle out;
    const std::string w = "data.nozzle";
    map(z, w);
    // Throat and exit must be given; the keys read through `optional` keep RicNozzle's own values
    // when absent.
    out.throat = number(need(z, "throat", w), w + ".throat", kThroat);
    out.exit = number(need(z, "exit", w), w + ".exit", kLength);
    const auto optional = [&](const char* key, double& target, const Range& r) {
      if (const YamlNode* n = z.find(key)) target = number(*n, w + "." + key, r);
    };
    optional("efficiency", out.efficiency, {0, 2, false, ""});
    optional("divAngle", out.div_angle, kAngle);
    optional("convAngle", out.conv_angle, kAngle);
    optional("throatLength", out.throat_length, {0, 0.5, false, " m"});
    optional("slagCoeff", out.slag_coeff, {0, 1e6, false, " (m·Pa)/s"});
    optional("erosionCoeff", out.erosion_coeff, {0, 1e6, false, " m/(s·Pa)"});
    return out;
  }

  RicSegment segment(const YamlNode& g, std::size_t number_of) const {
    const std::string w = "grão " + std::to_string(number_of);
    map(g, w);
    // The type is settled before the properties are opened, so a grain of another shape is
    // reported as such and not as a BATES grain with missing keys.
    const YamlNode& type = need(g, "type", w);
    const std::string kind = text(type, w + ": type");
    if (kind != "BATES")
      throw RunError(path_, "o grão " + std::to_string(number_of) + " é do tipo " +
                                shown_text(kind) +
                                "; a taxa de queima só conhece grãos BATES (furo circular, pontas "
                                "inibidas ou não); para só o propelente, use as chaves "
                                "propelente_*");
    const YamlNode& p = map(need(g, "properties", w), w + ": properties");
    RicSegment s;
    s.diameter = number(need(p, "diameter", w), w + ": diameter", kLength);
    s.core_diameter = number(need(p, "coreDiameter", w), w + ": coreDiameter", kLength);
    s.length = number(need(p, "length", w), w + ": length", kGrainLength);
    // Equal diameters would leave no propellant around the core, so they are refused too.
    if (!(s.core_diameter < s.diameter))
      fail(need(p, "coreDiameter", w), w + ": coreDiameter (" + shortest_text(s.core_diameter) +
                                           " m) deve ser menor que diameter (" +
                                           shortest_text(s.diameter) + " m)");
    const YamlNode& ends = need(p, "inhibitedEnds", w);
    s.inhibited = text(ends, w + ": inhibitedEnds");
    // The word must be unquoted and match in case: "Top" in quotes and top are both refused.
    if (ends.quoted || (s.inhibited != "Neither" && s.inhibited != "Top" &&
                        s.inhibited != "Bottom" && s.inhibited != "Both"))
      fail(ends, w + ": inhibitedEnds = " + shown_text(s.inhibited) +
                     ": deve ser Neither, Top, Bottom ou Both");
    // Neither gives 0, Top or Bottom 1, Both 2. The final 1 relies on the check above, as any
    // other word would land there too; which end it was stays in `inhibited`.
    s.inhibited_ends = s.inhibited == "Neither" ? 0 : s.inhibited == "Both" ? 2 : 1;
    return s;
  }

  RicTab tab(const YamlNode& t, std::size_t number_of) const {
    const std::string w = "tab " + std::to_string(number_of) + " do propelente";
    map(t, w);
    RicTab out;
    // Unlike the keys of data.config, each key of a tab is required, and the ranges include both
    // of their ends.
    const auto real = [&](const char* key, const Range& r) {
      return number(need(t, key, w), w + ": " + key, r);
    };
    out.min_pressure = real("minPressure", {0, 7e7, false, " Pa"});
    out.max_pressure = real("maxPressure", {0, 7e7, false, " Pa"});
    out.a = real("a", {1e-8, 2, false, " m/(s·Pa^n)"});
    out.n = real("n", {-0.99, 0.99, false, ""});
    out.k = real("k", {1 + 1e-6, 10, false, ""});
    out.t = real("t", {1, 10000, false, " K"});
    out.m = real("m", {1e-6, 100, false, " g/mol"});
    return out;
  }

  // Fills the motor directly, since name, density and tabs are fields of RicMotor itself. The name
  // may be left out; density and at least one tab may not.
  void propellant(const YamlNode& p, RicMotor& m) const {
    const std::string w = "data.propellant";
    map(p, w);
    if (const YamlNode* name = p.find("name")) {
      m.propellant_name = text(*name, w + ".name");
      // The cast matters where char is signed: the bytes of an accented letter would be negative
      // and count as below 0x20.
      for (char c : m.propellant_name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
          fail(*name, w + ".name tem um caractere de controle");
      if (!valid_utf8(m.propellant_name))
        fail(*name, w + ".name tem bytes que não são UTF-8 válido");
    }
    m.density = number(need(p, "density", w), w + ".density", {1, 10000, false, " kg/m³"});
    const YamlNode& tabs = need(p, "tabs", w);
    // No getter handles a list, so its tag has to be checked by hand before its kind.
    untagged(tabs, w + ".tabs");
    if (tabs.kind != Kind::Sequence)
      fail(tabs, w + ".tabs deve ser uma lista de tabs; é " + kind_name(tabs));
    if (tabs.items.empty()) fail(tabs, w + ".tabs está vazia: o propelente não tem nenhuma tab");
    for (std::size_t i = 0; i < tabs.items.size(); ++i) m.tabs.push_back(tab(tabs.items[i], i + 1));
  }

  std::string version(const YamlNode& v) const {
    const std::string how =
        "version deve ser !!python/tuple [0, 6, 0], como o openMotor a grava (uma lista "
        "simples o openMotor não lê)";
    if (v.kind != Kind::Sequence || v.tag != kTuple || v.items.size() != 3) {
      // A foreign tag is named in the message by untagged(), which throws; a plain list or a wrong
      // number of parts falls through to the general text.
      if (!v.tag.empty() && v.tag != kTuple) untagged(v, "version");
      fail(v, how);
    }
    std::string out;
    for (const YamlNode& part : v.items) {
      const std::int64_t n = integer(part, "version");
      if (n < 0 || n > 999) fail(part, how);
      // Joins the parts with points, so [0, 6, 0] becomes 0.6.0 for the comparison below.
      if (!out.empty()) out += '.';
      out += std::to_string(n);
    }
    if (out != "0.4.0" && out != "0.5.0" && out != "0.6.0")
      fail(v, "a versão " + out +
                  " do openMotor não é aceita: só 0.4.0, 0.5.0 e 0.6.0, as que o openMotor 0.6.0 "
                  "lê");
    return out;
  }

  // Returns nothing: it either accepts the node or throws. Two spellings pass, the enum built from
  // its number and the getattr pair with its name.
  void type(const YamlNode& t) const {
    const std::string how =
        "type não é o de um motor do openMotor (!!python/object/apply:uilib.fileIO.fileTypes "
        "[3])";
    if (t.kind != Kind::Sequence || (t.tag != kFileTypes && t.tag != kGetattr)) {
      if (!t.tag.empty()) untagged(t, "type");
      fail(t, how);
    }
    // [3] passes; [1] and [3, 3] fail.
    if (t.tag == kFileTypes) {
      if (t.items.size() != 1 || integer(t.items[0], "type") != 3) fail(t, how);
      return;
    }
    // getattr(fileTypes, 'MOTOR'), as openMotor writes the enum on newer Pythons.
    if (t.items.size() != 2 || t.items[0].kind != Kind::Scalar ||
        t.items[0].tag != kFileTypesName || !t.items[0].value.empty())
      fail(t, how);
    if (text(t.items[1], "type") != "MOTOR") fail(t, how);
  }

  RicMotor motor(const YamlNode& top) const {
    // Tested ahead of map() to give a fuller message for something that is no motor file at all;
    // map() then adds the check of the tag.
    if (top.kind != Kind::Map)
      fail(top,
           "o arquivo deve ser um mapa com data, type e version, como o openMotor o grava; "
           "é " +
               kind_name(top));
    map(top, "o topo do arquivo");
    // Finding the three keys first is what allows the results of find() to be dereferenced below
    // without a test.
    for (const char* key : {"data", "type", "version"})
      if (!top.find(key))
        fail(top, std::string("falta a chave ") + key +
                      " no topo do arquivo (um arquivo de motor do openMotor tem data, type e "
                      "version)");
    RicMotor m;
    // Version and type come before data, so a file from another release or of another kind is
    // refused for that reason and not for some key inside its data.
    m.version = version(*top.find("version"));
    type(*top.find("type"));
    const YamlNode& data = map(*top.find("data"), "data");
    // The same guard for the four sections: each find() on `data` below relies on it.
    for (const char* key : {"config", "nozzle", "propellant", "grains"})
      if (!data.find(key)) fail(data, std::string("falta a seção data.") + key);
    m.config = config(*data.find("config"));
    m.nozzle = nozzle(*data.find("nozzle"));
    const YamlNode& grains = *data.find("grains");
    untagged(grains, "data.grains");
    if (grains.kind != Kind::Sequence)
      fail(grains, "data.grains deve ser uma lista de grãos; é " + kind_name(grains));
    if (grains.items.empty()) fail(grains, "data.grains está vazia: o motor não tem nenhum grão");
    for (std::size_t i = 0; i < grains.items.size(); ++i)
      m.grains.push_back(segment(grains.items[i], i + 1));
    propellant(*data.find("propellant"), m);
    return m;
  }

 private:
  // Serves the choice of message in number() only; a value with a comma is not converted and read.
  static std::string comma_to_point(std::string t) {
    for (char& c : t)
      if (c == ',') c = '.';
    return t;
  }

  // A reference, so the string must outlive the Reader; read_ric_text uses its Reader within a
  // single expression.
  const std::string& path_;
};

}  // namespace

// `path` is used for messages and nothing is opened here, so text from any origin can be read. The
// nesting depth is limited by kRicMaxDepth.
RicMotor read_ric_text(const std::string& path, std::string_view text) {
  const YamlNode top = read_yaml_tree(path, text, kRicMaxDepth);
  return Reader(path).motor(top);
}

RicMotor read_ric_file(const std::string& path) {
  // The kind is looked at before opening, because opening a FIFO for reading can block until
  // something writes to it.
  const FileInfo info = file_info(path);
  switch (info.kind) {
    case FileKind::Missing:
      throw RunError(path, "o arquivo do motor (ric_arquivo) não existe");
    case FileKind::Folder:
      throw RunError(path, "é uma pasta, não um arquivo de motor do openMotor");
    case FileKind::Other:
      throw RunError(
          path, "não é um arquivo comum (é um dispositivo, um FIFO ou outro arquivo especial)");
    case FileKind::Regular:
      break;
  }
  const std::string too_large = " bytes, mais que o limite de " + std::to_string(kRicMaxBytes) +
                                " bytes (1 MiB) de um arquivo de motor";
  if (info.size > kRicMaxBytes)
    throw RunError(path, "tem " + std::to_string(info.size) + too_large);
  // The pointer closes the file on each way out, the throws included, and does not call fclose
  // when the open gave null.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(open_file(path, "rb"), std::fclose);
  if (!file) throw RunError(path, "o arquivo do motor não pôde ser aberto");
  // One byte past the limit tells a file that grew since it was looked at.
  std::string text(kRicMaxBytes + 1, '\0');
  const std::size_t got = std::fread(text.data(), 1, text.size(), file.get());
  // fread returns a short count both at the end of the file and on an error; ferror tells them
  // apart.
  if (std::ferror(file.get())) throw RunError(path, "o arquivo do motor não pôde ser lido");
  if (got > kRicMaxBytes)
    throw RunError(path, "passou de " + std::to_string(kRicMaxBytes) +
                             " bytes (1 MiB) enquanto era lido: não é um arquivo de motor");
  // Cuts the buffer to the bytes read, or the parser would be given the zero bytes that fill the
  // rest.
  text.resize(got);
  return read_ric_text(path, text);
}
