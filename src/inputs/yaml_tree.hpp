#pragma once
#include <string>
#include <string_view>
#include <vector>

// A YAML document as a small tree of plain values, built from yaml-cpp's event
// parser (never its node API, whose lookups may change a tree). What a motor
// file never holds is refused while the tree is built, before any value is
// looked at:
//
//   data:                            <- a map; its keys are plain texts, none repeated
//     grains:
//     - type: BATES                  <- sequences and maps at most `max_depth` deep
//       properties: {diameter: 0.09, coreDiameter: 0.03, length: 0.1045, inhibitedEnds: Top}
//     nozzle: {throat: 0.02, exit: 0.05}
//   version: !!python/tuple [0, 6, 0]  <- a tag is kept as written ("!!python/tuple")
//   x: &a [1, 2]                     <- refused: an anchor (and any alias, *a)
//
// The text must be UTF-8 without control characters other than tab, CR and LF;
// one document only.

/// One node of the tree. A map keeps its keys in `keys` and the values, in the
/// same order, in `items`.
struct YamlNode {
  enum class Kind { Null, Scalar, Sequence, Map };
  Kind kind = Kind::Null;
  std::string tag;      // as written ("!!python/tuple", "!x"); empty without one
  bool quoted = false;  // a scalar between quotes (a text, never a number)
  std::string value;    // a scalar's text
  std::vector<std::string> keys;
  std::vector<YamlNode> items;
  long line = 0;  // the line the node starts on, from 1

  /// The value of `key` in a map, or nullptr.
  const YamlNode* find(std::string_view key) const;
};

/// Whether `text` is well-formed UTF-8 (no surrogate, nothing past U+10FFFF,
/// no overlong form).
bool valid_utf8(std::string_view text);

/// A text from the file as a message shows it: at most 60 characters (then
/// "..."), each control character and each byte that is not part of valid
/// UTF-8 as '?', so that the message stays one line of UTF-8.
/// Example: "MIT\n\xFF" -> "MIT??".
std::string shown_text(std::string_view text);

/// Builds the tree of the one YAML document in `text`. Throws RunError naming
/// `path` (and the line) for text that is not UTF-8 or holds a control
/// character, a text that is empty or holds no document, YAML the parser
/// refuses, nesting deeper than `max_depth`, an anchor or an alias, a map key
/// that is not a plain text, a key repeated in one map, or a second document.
YamlNode read_yaml_tree(const std::string& path, std::string_view text, int max_depth);
