// The inbox and the social feed: every mail and post of a save is a MailSocial row; the
// accounts that author posts are Media rows.
#pragma once

#include <string>

#include "store/record.h"

namespace ostrel {

// One inbox mail (type "Mail") or social-media post (type "Social"). `detail` is its kind:
// "Expectations", "Roster", "Office", "Minicamp", "Development", "BlackMonday", "StaffPoach",
// "Suspension", "Discipline", "Injury", "Trade", "Holdout" or "GreatGame".
struct MailSocial {
    std::string iden = newUuid();
    std::string type;
    std::string detail;
    // The calendar when it was written.
    Int season = 0;
    Int week = 0;
    Int preSeasonWeek = 0;
    // Whom it is about.
    std::string staffIden;
    std::string playerIden;
    // A mail's sending staff member or player (empty for the owner and the league); a post's
    // Media account.
    std::string senderIden;
    std::string subject;  // mails only
    std::string body;
    std::string hashtag;  // posts only
    // Reactions to a post; mails keep 0.
    Int comments = 0;
    Int shares = 0;
    Int likes = 0;
    bool readFlag = false;
};

OSTREL_RECORD(MailSocial, OSTREL_FIELD(iden), OSTREL_FIELD(type), OSTREL_FIELD(detail),
              OSTREL_INDEXED(season), OSTREL_FIELD(week), OSTREL_FIELD(preSeasonWeek),
              OSTREL_FIELD(staffIden), OSTREL_FIELD(playerIden), OSTREL_FIELD(senderIden),
              OSTREL_FIELD(subject), OSTREL_FIELD(body), OSTREL_FIELD(hashtag),
              OSTREL_FIELD(comments), OSTREL_FIELD(shares), OSTREL_FIELD(likes),
              OSTREL_FIELD(readFlag))

// A social-media account that authors posts.
struct Media {
    std::string iden = newUuid();
    std::string type;  // "Fan", "Physio" or "Influencer"
    std::string name;
    std::string handle;
    Int followers = 0;  // scales the reactions to its posts
    std::string expertise;
    std::string imageRef;  // avatar image name
};

OSTREL_RECORD(Media, OSTREL_FIELD(iden), OSTREL_FIELD(type), OSTREL_FIELD(name),
              OSTREL_FIELD(handle), OSTREL_FIELD(followers), OSTREL_FIELD(expertise),
              OSTREL_FIELD(imageRef))

}  // namespace ostrel
