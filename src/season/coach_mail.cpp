/*
 * Builds a mail through calendarNews and sets its sender from a staff lookup; the caller fills in
 * player, subject and body and stores it.
 */
#include "season/coach_mail.h"

#include "news/calendar_news.h"
#include "records/game_state.h"
#include "records/staff.h"

namespace ostrel {

MailSocial headCoachMail(WriteTx& tx, std::string detail) {
    MailSocial mail = calendarNews("Mail", std::move(detail));
    if (const StaffNew* coach =
            tx.first<StaffNew>(field(&StaffNew::team) == gameState().userTeam.name &&
                               field(&StaffNew::role) == "Head Coach"))
        mail.senderIden = coach->iden;
    return mail;
}

}  // namespace ostrel
