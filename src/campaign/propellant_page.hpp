#pragma once
#include <vector>

#include "campaign/propellant_files.hpp"
#include "page/page_model.hpp"

/// The propellant's section of campanha.html: each group's figure lines as
/// campanha_propelente.txt prints them (the lines without a figure as notes),
/// its firings' table, its warnings; r against p on log scales (each firing's
/// points, the Nakka points, the pooled law and the pieces), and each fitted
/// group's predicted against reconstructed pressure, from each firing's start.
PageSection propellant_section(const std::vector<PropellantGroup>& groups,
                               const std::vector<LeftOutFiring>& left_out);
