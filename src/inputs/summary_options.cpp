// The key of the one-page summary chart.
#include "inputs/option_rules.hpp"

namespace {

const KeyRule kRules[] = {
    {"grafico_resumo", Kind::Switch,
     [](Options& o, const Value& v) { o.grafico_resumo = v.integer; }},
};

}  // namespace

const OptionGroup kSummaryOptions{kRules, nullptr};
