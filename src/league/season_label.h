// Season labels as the player chose to see them (sznYearDisplaySetting): "2025/26", "2025" or
// "2026" for the season 2026.
#pragma once

#include <string>

#include "store/record.h"

namespace ostrel {

// Mode 0: previous year "/" season modulo 100; mode 1: the previous year; else the season.
std::string sznYearLabel(Int season);
// As sznYearLabel, but mode 0 writes the previous year modulo 100 too: "25/26".
std::string sznYearLabelShort(Int season);

}  // namespace ostrel
