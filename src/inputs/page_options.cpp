// The key of the report as one web page.
#include "inputs/option_rules.hpp"

namespace {

const KeyRule kRules[] = {
    {"relatorio_html", Kind::Switch,
     [](Options& o, const Value& v) { o.relatorio_html = v.integer; }},
};

}  // namespace

const OptionGroup kPageOptions{kRules, nullptr};
