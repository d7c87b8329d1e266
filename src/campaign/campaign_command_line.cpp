/*
 * Sorts a command line into one of the campaign's two forms, or into neither. A first pass looks
 * for --novo, which must stand alone with its folder. A second only counts folders and campaign
 * options, and gives nullopt when there are fewer than two folders and no such option. A line that
 * gets past it is parsed in full, and from there on a mistake is a UsageError.
 */
#include "campaign/campaign_command_line.hpp"

#include <charconv>

#include "platform/process.hpp"
#include "run/run_error.hpp"

namespace {

// A lone "-" and an empty argument are not options, so both count as folders.
bool is_option(const std::string& arg) {
  return arg.size() > 1 && arg[0] == '-';
}

bool starts_with(const std::string& text, const char* start) {
  return text.rfind(start, 0) == 0;
}

bool campaign_option(const std::string& arg) {
  return starts_with(arg, "-j") || arg == "--campanha" || starts_with(arg, "--campanha=");
}

unsigned jobs_of(const std::string& text) {
  unsigned n = 0;
  const char* end = text.data() + text.size();
  // For an unsigned, from_chars takes no sign or leading blank and reports overflow in ec. The
  // test of ptr refuses trailing text, so "4x" fails although 4 was read.
  const auto [ptr, ec] = std::from_chars(text.data(), end, n);
  if (ec != std::errc() || ptr != end || n < 1 || n > 1024)
    throw UsageError("-j pede o número de casos rodados ao mesmo tempo, de 1 a 1024: '" +
                     argument_as_utf8(text) + "'");
  return n;
}

}  // namespace

std::optional<CampaignCommand> parse_campaign_command_line(const std::vector<std::string>& args) {
  CampaignCommand command;
  for (const std::string& arg : args) {
    if (arg != "--novo") continue;
    if (args.size() != 2 || args[0] != "--novo" || is_option(args[1]))
      throw UsageError(
          "--novo pede uma só pasta, a que será criada: propulsigraf_3p0 --novo PASTA");
    command.kind = CampaignCommand::Kind::NewFolder;
    command.new_folder = args[1];
    return command;
  }

  std::size_t folders = 0;
  bool options = false;
  for (const std::string& arg : args) {
    // The separate value in "-j 4 a" is counted as a folder here. That does no harm, since the
    // option by itself already selects the campaign.
    if (!is_option(arg)) ++folders;
    if (campaign_option(arg)) options = true;
  }
  if (folders < 2 && !options) return std::nullopt;

  CampaignRequest& c = command.campaign;
  bool jobs_given = false, dir_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!is_option(arg)) {
      c.folders.push_back(arg);
      continue;
    }
    std::string value;
    const bool jobs = starts_with(arg, "-j");
    if (jobs && arg.size() > 2) {
      value = arg.substr(2);
    } else if (starts_with(arg, "--campanha=")) {
      value = arg.substr(11);
    } else if (arg == "-j" || arg == "--campanha") {
      if (i + 1 == args.size()) throw UsageError(arg + " pede um valor depois dele");
      // Stepping i over the value keeps the main loop from taking it for a folder.
      value = args[++i];
    } else {
      throw UsageError("opção desconhecida numa campanha: " + argument_as_utf8(arg));
    }
    if (jobs) {
      if (jobs_given) throw UsageError("-j foi dado duas vezes");
      jobs_given = true;
      c.jobs = jobs_of(value);
    } else {
      if (dir_given) throw UsageError("--campanha foi dado duas vezes");
      if (value.empty()) throw UsageError("--campanha pede o nome de uma pasta");
      dir_given = true;
      c.comparison_dir = value;
    }
  }
  // This count is exact, unlike the one above: "-j 4 a" gets here with one folder and is refused.
  if (c.folders.size() < 2)
    throw UsageError(
        "uma campanha pede duas ou mais pastas de trabalho (para uma só: "
        "propulsigraf_3p0 PASTA)");
  return command;
}
