// Mail to the user from his head coach, stamped with the calendar.
#pragma once

#include <string>

#include "records/news.h"
#include "store/store.h"

namespace ostrel {

// A new, unstored "Mail" of this detail whose sender is the first head coach of the user's
// club; the sender stays empty while the club has none. Reads inside the caller's write.
MailSocial headCoachMail(WriteTx& tx, std::string detail);

}  // namespace ostrel
