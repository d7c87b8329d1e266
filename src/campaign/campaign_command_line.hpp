#pragma once
#include <optional>
#include <string>
#include <vector>

/// A campaign: several working folders evaluated, each by the program itself,
/// and compared.
struct CampaignRequest {
  std::vector<std::string> folders;  // two or more, in the order given
  unsigned jobs = 0;                 // cases at a time; 0: the usable processors
  std::string comparison_dir = "campanha";
};

/// What a command line of the campaign's forms asks for.
struct CampaignCommand {
  enum class Kind { Campaign, NewFolder };
  Kind kind = Kind::Campaign;
  CampaignRequest campaign;
  std::string new_folder;  // --novo PASTA
};

/// The campaign's forms of the command line: "[-j N] [--campanha DIR] PASTA1
/// PASTA2 ..." and "--novo PASTA"; nullopt for every other form (a single run,
/// -h, -V, and the errors parse_command_line() reports). Throws UsageError for
/// a campaign's form that is wrong (-j without a number of 1 or more, one
/// folder only, an unknown option among the folders, an option given twice).
std::optional<CampaignCommand> parse_campaign_command_line(const std::vector<std::string>& args);
