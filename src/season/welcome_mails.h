// The three mails that open a new save's inbox in its first week: the owner's welcome with the
// season's minimum expectation, and the ways to the roster and to the staff.
#pragma once

#include <string>

#include "records/gm.h"
#include "records/news.h"
#include "records/team.h"
#include "store/store.h"

namespace ostrel {

// A new mail of the kind `detail`, stamped with the calendar of the moment. Not stored.
MailSocial calendarMail(std::string detail);

// Adds the three mails inside the caller's write; `record` is the user's club's season record
// of the current season.
void sendWelcomeMails(WriteTx& tx, const GenMan& gm, const SeasonRecord& record);

// In week 1 of the save's first season, when the save holds no mail or post at all, the
// welcome mails in one write. Returns whether they were written.
bool sendWelcomeMailsIfDue(const GenMan& gm);

}  // namespace ostrel
