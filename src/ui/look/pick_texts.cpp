/*
 * Derives round and pick texts from one-based numbers, and a player's text from the zero-based
 * draftNum.
 */
#include "ui/look/pick_texts.h"

#include "records/draft_pick.h"

namespace ostrel {

std::string pickRoundText(Int number) {
    return std::to_string((number - 1) / picksPerRound + 1);
}

std::string pickInRoundText(Int number) {
    // Subtracting first keeps a round's last pick: 32 gives 31 % 32 + 1 = 32, not 0.
    const Int p = (number - 1) % picksPerRound + 1;
    return (p >= 10 ? "" : "0") + std::to_string(p);
}

std::string playerPickText(const PlayerNew& player) {
    if (player.draftNum < 0 || player.draftNum >= picksPerDraft) return "UDFA";
    const Int number = player.draftNum + 1;
    return "Pick " + pickRoundText(number) + "." + pickInRoundText(number);
}

}  // namespace ostrel
