/*
 * Turns the two club idens a draft pick stores into TeamNew records, read afresh on each call; an
 * unmatched iden gives a default TeamNew.
 */
#include "store/draft_pick.h"

#include "store/store.h"

namespace ostrel {

TeamNew teamWithIden(const std::string& iden) {
    auto team = store().first<TeamNew>(field(&TeamNew::iden) == iden);
    return team ? std::move(*team) : TeamNew{};
}

TeamNew DraftPickNew::curTeamNew() const {
    return teamWithIden(curTmIden);
}
TeamNew DraftPickNew::origTeamNew() const {
    return teamWithIden(origTmIden);
}

}  // namespace ostrel
