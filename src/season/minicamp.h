// Minicamp at the start of the regular season: about one rostered player in twenty has an
// eventful camp and receives a swing of development points, part spent at once on skill steps
// (each a sure gain or loss) and the rest added to or taken from his season's budget. A large
// swing of one of the user's players brings a mail from his head coach.
#pragma once

#include <string>

#include "records/players.h"
#include "store/store.h"

namespace ostrel {

// The head coach's remark on a spent swing `spent`: the subject and body of his mail, or
// nothing (empty subject) while the swing stays within 150 either way.
struct MinicampRemark {
    std::string subject;
    std::string body;
};
MinicampRemark minicampRemark(const PlayerNew& player, Int spent);

// Over every rostered player's current sheet; inside the caller's write.
void runMinicampDevelopment(WriteTx& tx);

}  // namespace ostrel
