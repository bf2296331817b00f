/*
 * Applies a trade offer to the stored league inside a single write. executeTrade copies both
 * clubs, checks the status, moves players and then picks, and gathers the idens of what really
 * moved. Those idens drive the cancelling of competing offers, after which the offer is marked
 * accepted and computer rosters are put right. moveTradedPlayer works out the old club's dead cap
 * before it rewrites the contract, because that sum needs the guarantees it then clears.
 */
#include "cpu/trade_execution.h"

#include <string>
#include <vector>

#include "core/random.h"
#include "core/save_check.h"
#include "cpu/roster_legality.h"
#include "league/contract_cap_split.h"
#include "players/contract_schedule.h"
#include "players/roster_upkeep.h"
#include "records/draft_pick.h"
#include "records/game_state.h"
#include "records/gm.h"

namespace ostrel {
namespace {

constexpr Int tradedMorale = 80;
constexpr Int newChemistryRange = 30;
// Rosters are left alone while the season has not properly started.
constexpr Int firstValidatedWeek = 2;

bool stillToCarryOut(Int complete) {
    return complete == offerOpen || complete == offerComposing;
}

// Returns a copy, so the names and idens used throughout the trade stay as they were when it
// began.
TeamNew tradingClub(const std::string& name) {
    std::optional<TeamNew> club = store().first<TeamNew>(field(&TeamNew::name) == name);
    OSTREL_SAVE_CHECK(club, "a trade offer names a club that is not stored: " + name);
    return *club;
}

// Every other open offer that holds the record in one of its two lists is cancelled.
template <class Field>
void cancelOffersHolding(WriteTx& tx, const std::string& offerIden, Field offerSide, Field recSide,
                         const std::string& iden) {
    // The offer being carried out is left out by iden, since it is still open and holds the same
    // records until executeTrade marks it accepted. One at offerComposing is not matched and keeps
    // its status.
    for (OfferNew* other : tx.query<OfferNew>(
             field(&OfferNew::complete) == Int{offerOpen} && field(&OfferNew::iden) != offerIden &&
             (field(offerSide).contains(iden) || field(recSide).contains(iden))))
        tx.update(*other, [](OfferNew& o) { o.complete = offerDeclined; });
}

// The players and picks of one side change clubs; their idens are collected.
void movePlayers(WriteTx& tx, const RecordList<PlayerNew>& list, const TeamNew& from,
                 const TeamNew& to, std::vector<std::string>& moved) {
    for (const std::string& iden : list.idens()) {
        PlayerNew* player = tx.find<PlayerNew>(iden);
        // An iden with no stored record is skipped and not collected, so it cancels no other
        // offer.
        if (!player) continue;
        moveTradedPlayer(tx, from, to, *player);
        moved.push_back(iden);
    }
}

void movePicks(WriteTx& tx, const RecordList<DraftPickNew>& list, const TeamNew& to,
               std::vector<std::string>& moved) {
    for (const std::string& iden : list.idens()) {
        DraftPickNew* pick = tx.find<DraftPickNew>(iden);
        if (!pick) continue;
        // A pick refers to its owner by the club's iden, whereas a player carries the club's name.
        tx.update(*pick, [&](DraftPickNew& p) { p.curTmIden = to.iden; });
        moved.push_back(iden);
    }
}

}  // namespace

void moveTradedPlayer(WriteTx& tx, const TeamNew& from, const TeamNew& to, PlayerNew& player) {
    const GameState& state = gameState();
    // Kept as the league has always had it: the old club keeps the salary of the weeks played
    // while the new club's cap counts his whole salary of this year.
    const Int kept = contractCapSplit(player).kept;
    // The amount is added to what is there, so several players leaving in one trade build up the
    // same club's dead cap.
    if (TeamNew* oldClub = tx.first<TeamNew>(field(&TeamNew::name) == from.name))
        tx.update(*oldClub, [&](TeamNew& t) { t.deadCap += kept; });

    const Int chemistry = 1 + randomBelow(newChemistryRange);
    tx.update(player, [&](PlayerNew& p) {
        p.team = to.name;
        // One zero for each contract year. Guarantees of {5, 4, 3} went into kept as 12 above;
        // once cleared, another trade charges only the salary share for weeks played.
        p.guarantee.assign(static_cast<std::size_t>(
                               storedContractYears(std::max<Int>(p.length, 0), "PlayerNew.length")),
                           0);
        // His natural position before any depth order places him there.
        p.position = p.basePosition;
        if (from.name == state.userTeam.name) p.posOrder = 0;
        p.morale = tradedMorale;
        p.chemistry = chemistry;
        p.tagHoldout = false;
        p.tradeBlock = false;
        p.tradeBlockReq = false;
    });
    if (Skill* sheet = tx.first<Skill>(field(&Skill::playerIden) == player.iden &&
                                       field(&Skill::season) == state.curSeason))
        tx.update(*sheet, [&](Skill& s) { s.playerTeam = to.name; });
    // Week 0 is the season total. Lines of single weeks are not touched and keep the club they
    // were recorded with.
    if (GameStat* line = tx.first<GameStat>(field(&GameStat::playerIden) == player.iden &&
                                            field(&GameStat::season) == state.curSeason &&
                                            field(&GameStat::week) == 0))
        tx.update(*line, [&](GameStat& g) { g.team = to.name; });
    // Comes last, when the player already has his new team and natural position.
    if (to.name == state.userTeam.name) updateDepthOrder(tx, player, to);
}

bool executeTrade(WriteTx& tx, const OfferNew& offer) {
    const TeamNew receiving = tradingClub(offer.recTeam);
    const TeamNew offering = tradingClub(offer.offerTeam);
    const std::string& userClub = gameState().userTeam.name;

    // The status as stored decides: a trade is carried out once.
    OfferNew* stored = tx.find<OfferNew>(offer.iden);
    // The lists are also taken from the stored offer when there is one. If the caller's copy still
    // says open but the stored one is accepted, the result is false and nothing moves.
    const OfferNew& deal = stored ? *stored : offer;
    if (!stillToCarryOut(deal.complete)) return false;

    std::vector<std::string> players, picks;
    // Each list names what its own club gives up, so recTeamPlayers go from the receiving club to
    // the offering one.
    movePlayers(tx, deal.recTeamPlayers, receiving, offering, players);
    movePlayers(tx, deal.offerTeamPlayers, offering, receiving, players);
    movePicks(tx, deal.recTeamPicks, offering, picks);
    movePicks(tx, deal.offerTeamPicks, receiving, picks);
    for (const std::string& iden : players)
        cancelOffersHolding(tx, offer.iden, &OfferNew::offerTeamPlayers, &OfferNew::recTeamPlayers,
                            iden);
    for (const std::string& iden : picks)
        cancelOffersHolding(tx, offer.iden, &OfferNew::offerTeamPicks, &OfferNew::recTeamPicks,
                            iden);

    if (stored) {
        tx.update(*stored, [](OfferNew& o) { o.complete = offerAccepted; });
    } else {
        // The caller's offer is const, so a copy is marked and stored.
        OfferNew done = offer;
        done.complete = offerAccepted;
        tx.add(std::move(done));
    }
    if (receiving.name == userClub || offering.name == userClub)
        if (GenMan* gm = tx.first<GenMan>()) tx.update(*gm, [](GenMan& g) { g.tradesMade += 1; });

    // Waits until both sides have moved; checked earlier, a club could have given players without
    // having received any.
    if (gameState().curWeek >= firstValidatedWeek)
        for (const TeamNew* club : {&receiving, &offering})
            if (club->name != userClub) aiValidateRoster(tx, *club);
    return true;
}

bool executeTrade(const OfferNew& offer) {
    bool carriedOut = false;
    store().write([&](WriteTx& tx) { carriedOut = executeTrade(tx, offer); });
    return carriedOut;
}

}  // namespace ostrel
