/*
 * Reads the first GenMan record afresh on each call, caching nothing.
 */
#include "players/user_club.h"

#include "records/gm.h"
#include "store/store.h"

namespace ostrel {

std::string userClubName() {
    auto gm = store().first<GenMan>();
    return gm ? gm->team : std::string();
}

}  // namespace ostrel
