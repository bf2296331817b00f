#include "players/user_player_moves.h"

#include "players/player_contracts.h"
#include "players/roster_exits.h"
#include "players/roster_upkeep.h"
#include "players/team_ratings.h"
#include "records/draft_pick.h"
#include "records/game_state.h"
#include "records/players.h"
#include "records/team.h"

namespace ostrel {
namespace {

// A player out this long or longer goes on injured reserve rather than playing hurt.
constexpr Int reserveInjuryWeeks = 4;
// The option falls due in free agency of his fourth season, with a year left on his deal.
constexpr Int freeAgencyStage = 2;
constexpr Int optionSeasonsAfterDraft = 3;
constexpr Int optionGuaranteePercent = 67;
constexpr Int optionGuaranteeStep = 100'000;
// The weight the retirement talk gives greed when it asks free-agent terms.
constexpr Int retirementTalkGreed = 99;

bool atUserClub(const PlayerNew& player) {
    const std::string& club = gameState().userTeam.name;
    return !club.empty() && player.team == club;
}

// His club's rating row made again, when a move changed who can play.
void rerateClub(WriteTx& tx, const std::string& club) {
    if (TeamRating* row = tx.first<TeamRating>(field(&TeamRating::teamName) == club))
        updateTeamRatings(tx, {row});
}

// One write on the stored player: `move` answers whether it was open and makes it.
template <class Move>
PlayerMove onUserPlayer(const std::string& iden, Move&& move) {
    PlayerMove result = PlayerMove::notAtClub;
    store().write([&](WriteTx& tx) {
        PlayerNew* player = tx.find<PlayerNew>(iden);
        if (!player || !atUserClub(*player)) return;
        result = move(tx, *player) ? PlayerMove::done : PlayerMove::notOpen;
    });
    return result;
}

// The retirement talk is open in the off-season to a retiring player who has not yet agreed
// to a season more (a deferral of 0, or one for a later season).
bool retirementTalkOpen(const PlayerNew& player) {
    const GameState& state = gameState();
    return player.retiring && state.curWeek == 0 &&
           (player.deferRetire == 0 || player.deferRetire > state.curSeason);
}

}  // namespace

PlayerMove releaseUserPlayer(const std::string& iden) {
    return onUserPlayer(iden, [](WriteTx& tx, PlayerNew& player) {
        const std::string club = player.team;
        releasePlayerWithDeadCap(tx, player, gameState().curWeek);
        rerateClub(tx, club);
        return true;
    });
}

PlayerMove setUserTradeBlock(const std::string& iden, bool on) {
    return onUserPlayer(iden, [on](WriteTx& tx, PlayerNew& player) {
        if (player.tradeBlock == on || (on && player.length < 1)) return false;
        tx.update(player, [on](PlayerNew& p) { p.tradeBlock = on; });
        return true;
    });
}

PlayerMove setUserPlayInjured(const std::string& iden, bool on) {
    return onUserPlayer(iden, [on](WriteTx& tx, PlayerNew& player) {
        if (!player.injuryFlag || player.irFlag || player.injuryLen >= reserveInjuryWeeks ||
            player.playInjFlag == on)
            return false;
        setPlayInjured(tx, player, on);
        rerateClub(tx, player.team);
        return true;
    });
}

PlayerMove placeOnInjuredReserve(const std::string& iden) {
    return onUserPlayer(iden, [](WriteTx& tx, PlayerNew& player) {
        if (!player.injuryFlag || player.irFlag || player.injuryLen < reserveInjuryWeeks)
            return false;
        tx.update(player, [](PlayerNew& p) {
            p.irFlag = true;
            p.irLen = p.injuryLen;
        });
        return true;
    });
}

OptionYear fifthYearOptionYear(Int optionSalary) {
    const Int guarantee =
        optionSalary * optionGuaranteePercent / (100 * optionGuaranteeStep) * optionGuaranteeStep;
    return {optionSalary - guarantee, guarantee};
}

PlayerMove takeFifthYearOption(const std::string& iden) {
    return onUserPlayer(iden, [](WriteTx& tx, PlayerNew& player) {
        const GameState& state = gameState();
        const bool due = state.curPreSeasonWeek == freeAgencyStage &&
                         state.curSeason - player.draftSeason == optionSeasonsAfterDraft &&
                         player.draftNum >= 0 && player.draftNum < picksPerRound &&
                         player.length == 1;
        if (!due) return false;
        const OptionYear year = fifthYearOptionYear(fifthYearOptionSalary(player));
        tx.update(player, [&](PlayerNew& p) {
            p.salary.push_back(year.salary);
            p.guarantee.push_back(year.guarantee);
            p.length += 1;
        });
        return true;
    });
}

PlayerMove agreeOneMoreSeason(const std::string& iden) {
    return onUserPlayer(iden, [](WriteTx& tx, PlayerNew& player) {
        if (!retirementTalkOpen(player) || player.length < 1) return false;
        tx.update(player, [](PlayerNew& p) { p.deferRetire = gameState().curSeason; });
        return true;
    });
}

PlayerMove askOneSeasonTerms(const std::string& iden) {
    PlayerMove result = PlayerMove::notAtClub;
    store().write([&](WriteTx& tx) {
        PlayerNew* player = tx.find<PlayerNew>(iden);
        // The talk is also open to a retiring free agent.
        if (!player || (!atUserClub(*player) && player->team != "Free Agent")) return;
        if (!retirementTalkOpen(*player) || player->length != 0) {
            result = PlayerMove::notOpen;
            return;
        }
        const ExpectedContract terms =
            freeAgentContractAsk(player->age, player->draftSeason, player->curRatingOVR,
                                 retirementTalkGreed, 0, player->basePosition, player->team, false);
        tx.update(*player, [&](PlayerNew& p) {
            p.eSalary = terms.eSalary;
            p.eGuarantee = terms.eGuarantee;
            p.eLength = 1;
        });
        result = PlayerMove::done;
    });
    return result;
}

}  // namespace ostrel
