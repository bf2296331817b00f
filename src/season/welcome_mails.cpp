/*
 * Puts together a new save's opening mails from the calendar, the club's season record and a small
 * table of fixed texts. sendWelcomeMailsIfDue decides whether they are due and opens the write,
 * and sendWelcomeMails fills it. Each mail starts from calendarMail, which supplies its date.
 */
#include "season/welcome_mails.h"

#include <string>

#include "records/game_state.h"
#include "records/news.h"

namespace ostrel {
namespace {

struct WelcomeMail {
    const char* detail;
    const char* subject;
    const char* body;
};
// Sent after the owner's welcome, in this order; a further row here becomes a further mail.
constexpr WelcomeMail laterMails[] = {
    {"Roster", "Meet The Players",
     "Use the 'Team' tab to view the roster and explore trades or free agency pickups to "
     "improve."},
    {"Office", "Meet Your Staff",
     "Use the 'Office' tab to view your backroom team and their insight, such as injury reports "
     "or scouted college prospects."},
};

}  // namespace

// The subject and body are left for the caller to fill in before the mail is added.
MailSocial calendarMail(std::string detail) {
    const GameState& state = gameState();
    MailSocial mail;
    mail.type = "Mail";
    mail.detail = std::move(detail);
    mail.season = state.curSeason;
    mail.week = state.curWeek;
    mail.preSeasonWeek = state.curPreSeasonWeek;
    return mail;
}

void sendWelcomeMails(WriteTx& tx, const GenMan& gm, const SeasonRecord& record) {
    MailSocial welcome = calendarMail("Expectations");
    welcome.subject = "Welcome To " + gameState().userTeam.name;
    welcome.body = "Hi " + gm.forename + " " + gm.surname + ", great to have you join the team. " +
                   ownerExpectText(record.ownerExpectRankMin) +
                   " is the minimum we expect this year. If you think you can deliver more, we "
                   "may be able to increase Staff budget.";
    tx.add(std::move(welcome));
    for (const WelcomeMail& row : laterMails) {
        MailSocial mail = calendarMail(row.detail);
        mail.subject = row.subject;
        mail.body = row.body;
        tx.add(std::move(mail));
    }
}

bool sendWelcomeMailsIfDue(const GenMan& gm) {
    const GameState& state = gameState();
    if (state.curWeek != 1 || state.curSeason != state.initialSeason) return false;
    const auto record =
        store().first<SeasonRecord>(field(&SeasonRecord::teamName) == state.userTeam.name &&
                                    field(&SeasonRecord::season) == state.curSeason);
    // Any stored mail or post blocks the welcome, whatever its kind. This also keeps a second call
    // in the same week from sending the mails twice, since the first call leaves the store with
    // mail in it.
    if (!record || store().count<MailSocial>() > 0) return false;
    store().write([&](WriteTx& tx) { sendWelcomeMails(tx, gm, *record); });
    return true;
}

}  // namespace ostrel
