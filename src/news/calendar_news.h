// A new mail or post stamped with the calendar of the moment it is written.
#pragma once

#include <string>

#include "records/news.h"

namespace ostrel {

// type "Mail" or "Social", detail its kind; season, week and off-season stage from the game
// state. Not stored.
MailSocial calendarNews(std::string type, std::string detail);

}  // namespace ostrel
