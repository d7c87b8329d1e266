#pragma once
#include "campaign/campaign_command_line.hpp"

/// Runs a campaign: checks that no folder is named twice (UsageError), creates
/// the comparison folder, runs the cases, prints one line per case and writes
/// the comparison files. Returns the campaign's exit status: 0 when every case
/// ended 0, otherwise the largest status of a case (3 for one that died), and
/// at least 1 when a comparison file cannot be written. Ended by an interrupt,
/// it ends the running cases and leaves the comparison files as they were.
int run_campaign(const CampaignRequest& request);

/// Runs what a command line of the campaign's forms asks for; returns the exit status.
int run_campaign_command(const CampaignCommand& command);
