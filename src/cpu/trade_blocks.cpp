#include "cpu/trade_blocks.h"

#include <algorithm>
#include <deque>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/random.h"
#include "league/team_queries.h"
#include "players/player_contracts.h"
#include "records/game_state.h"
#include "records/news.h"
#include "records/players.h"
#include "records/staff.h"
#include "store/projected_reads.h"
#include "tables/positions.h"
#include "tables/schemes.h"

namespace ostrel {
namespace {

// Surplus players go on the block from this current rating up.
constexpr Int surplusBlockRating = 80;
// Players in their last contract year: the good ones now and then, the fair ones always.
constexpr Int occasionalBlockLow = 78, occasionalBlockHigh = 91;
constexpr Int expiringBlockLow = 75, expiringBlockHigh = 79;
constexpr Int expiringLength = 2;  // fewer years left than this
// Demands come only from established players: drafted more than this many seasons ago.
constexpr Int establishedSeasons = 3;
constexpr Int demandRating = 80;
constexpr std::size_t demandsPerCall = 2;
// The off-season stage at which players demand trades.
constexpr Int freeAgencyStage = 2;

constexpr std::string_view demandBody =
    "I don't believe the team can challenge for Championships. I will not play for the team "
    "again, unless we become contenders.";
constexpr std::string_view withdrawalBody =
    "I've changed my mind and would be happy to stay based on the progress the team is making.";

void putOnBlock(WriteTx& tx, const std::string& iden) {
    static const std::vector<const FieldInfo*> fields = projectedFields<PlayerNew>({"tradeBlock"});
    tx.patch<PlayerNew>(iden, fields, [](PlayerNew& p) { p.tradeBlock = true; });
}

Query<PlayerNew> ratedBetween(Int low, Int high) {
    return field(&PlayerNew::curRatingOVR) >= low && field(&PlayerNew::curRatingOVR) <= high;
}

// The club's players with fewer than two contract years left rated within the bounds.
std::vector<PlayerNew> expiringRated(const std::string& club, Int low, Int high) {
    return fetchProjected<PlayerNew>(field(&PlayerNew::team) == club &&
                                         field(&PlayerNew::length) < expiringLength &&
                                         ratedBetween(low, high),
                                     {"iden"});
}

// What the surplus rule reads of a player.
struct SurplusRow {
    std::string iden, position;
    Int curRatingOVR = 0, valRatingOVR = 0;
};

// Hands onRow the club and the surplus fields of every player matching q; one club's players
// come in the order they were made.
template <class OnRow>
void readSurplusRows(const Query<PlayerNew>& q, OnRow&& onRow) {
    static const std::vector<const FieldInfo*> fields = projectedFields<PlayerNew>(
        {"team", "iden", "position", "curRatingOVR", "valRatingOVR"});
    selectProjected(q, fields, RowOrder::any, [&](Statement& stmt) {
        onRow(stmt.columnText(0), SurplusRow{std::string(stmt.columnText(1)),
                                             std::string(stmt.columnText(2)), stmt.columnInt(3),
                                             stmt.columnInt(4)});
    });
}

// The club's players at a position past its starters, best value first (equals as they
// stand), go on the block when rated well.
void blockSurplusAmong(WriteTx& tx, std::vector<const SurplusRow*> players,
                       std::string_view position, std::string_view offStyle,
                       std::string_view defStyle) {
    std::stable_sort(players.begin(), players.end(),
                     [](const SurplusRow* a, const SurplusRow* b) {
                         return a->valRatingOVR > b->valRatingOVR;
                     });
    const std::string_view scheme = positionCountStyle(position, offStyle, defStyle);
    const auto starters = static_cast<std::size_t>(starterCountsByStyle(scheme, position));
    for (std::size_t i = starters; i < players.size(); ++i)
        if (players[i]->curRatingOVR >= surplusBlockRating) putOnBlock(tx, players[i]->iden);
}

void blockSurplusUnder(WriteTx& tx, const TeamNew& club, std::string_view position,
                       std::string_view offStyle, std::string_view defStyle) {
    std::vector<SurplusRow> players;
    readSurplusRows(field(&PlayerNew::team) == club.name &&
                        field(&PlayerNew::position) == std::string(position),
                    [&](std::string_view, SurplusRow row) { players.push_back(std::move(row)); });
    std::vector<const SurplusRow*> among;
    for (const SurplusRow& player : players) among.push_back(&player);
    blockSurplusAmong(tx, std::move(among), position, offStyle, defStyle);
}

// A computer club as the blocks read it: its name and its head coach's schemes.
struct BlockClub {
    std::string name, offStyle, defStyle;
};

// The clubs' players by club, read before any goes on the block: the block changes nothing
// the rule reads. A club at a time: by equality on the club the index always serves, while a
// list of clubs has SQLite scan every player the league has ever had.
std::unordered_map<std::string, std::vector<SurplusRow>> squadsOf(
    const std::vector<BlockClub>& clubs) {
    std::unordered_map<std::string, std::vector<SurplusRow>> squads;
    for (const BlockClub& club : clubs) {
        std::vector<SurplusRow>& squad = squads[club.name];
        readSurplusRows(field(&PlayerNew::team) == club.name,
                        [&](std::string_view, SurplusRow row) { squad.push_back(std::move(row)); });
    }
    return squads;
}

// Every position of the club from its squad.
void blockSurplus(WriteTx& tx, const BlockClub& club,
                  const std::unordered_map<std::string, std::vector<SurplusRow>>& squads) {
    const auto squad = squads.find(club.name);
    if (squad == squads.end()) return;
    for (std::string_view position : positionList) {
        std::vector<const SurplusRow*> among;
        for (const SurplusRow& player : squad->second)
            if (player.position == position) among.push_back(&player);
        blockSurplusAmong(tx, std::move(among), position, club.offStyle, club.defStyle);
    }
}

// The names of the clubs, in the order they were made.
std::vector<std::string> clubNamesWhere(const Query<TeamNew>& q) {
    std::vector<std::string> names;
    for (TeamNew& club : fetchProjected<TeamNew>(q, {"name"})) names.push_back(std::move(club.name));
    return names;
}

// The computer clubs, each with the schemes of its first head coach (the defaults without
// one), from one read of the head coaches.
std::vector<BlockClub> computerClubs() {
    std::vector<std::string> names = clubNamesWhere(field(&TeamNew::name) != gameState().userTeam.name);
    std::unordered_map<std::string, CoachSchemes> schemes = headCoachSchemes(names);
    std::vector<BlockClub> clubs;
    for (std::string& name : names) {
        BlockClub& club = clubs.emplace_back(BlockClub{std::move(name), std::string(defaultOffScheme),
                                                       std::string(defaultDefScheme)});
        if (auto found = schemes.find(club.name); found != schemes.end())
            std::tie(club.offStyle, club.defStyle) = std::tie(found->second.off, found->second.def);
    }
    return clubs;
}

// Healthy players under contract who were drafted more than three seasons ago.
Query<PlayerNew> establishedAndFit() {
    return field(&PlayerNew::injuryFlag) == false && field(&PlayerNew::irFlag) == false &&
           field(&PlayerNew::suspFlag) == false && field(&PlayerNew::length) > 0 &&
           field(&PlayerNew::draftSeason) < gameState().curSeason - establishedSeasons;
}

void setDemand(WriteTx& tx, PlayerNew& player, bool on) {
    tx.update(player, [&](PlayerNew& p) {
        p.tradeBlockReq = on;
        p.tradeBlock = on;
        p.tagHoldout = on;
    });
}

// A mail from the player himself.
void mailFromPlayer(WriteTx& tx, const PlayerNew& player, std::string_view subject,
                    std::string_view body) {
    const GameState& state = gameState();
    MailSocial mail;
    mail.type = "Mail";
    mail.detail = "Trade";
    mail.season = state.curSeason;
    mail.week = state.curWeek;
    mail.preSeasonWeek = state.curPreSeasonWeek;
    mail.playerIden = player.iden;
    mail.senderIden = player.iden;
    mail.subject = player.fullName() + std::string(subject);
    mail.body = std::string(body);
    tx.add(std::move(mail));
}

void makeTradeDemands(WriteTx& tx) {
    const TeamNew& userClub = gameState().userTeam;
    std::size_t demands = 0;
    for (PlayerNew* player :
         tx.query<PlayerNew>(field(&PlayerNew::team) == userClub.name && establishedAndFit() &&
                                 field(&PlayerNew::tradeBlockReq) == false &&
                                 field(&PlayerNew::tagHoldout) == false,
                             {by(&PlayerNew::iden)})) {
        if (demands == demandsPerCall) return;
        if (player->curRatingOVR < demandRating || playerContractInterest(*player, userClub) != 0)
            continue;
        setDemand(tx, *player, true);
        mailFromPlayer(tx, *player, " Trade Demand", demandBody);
        ++demands;
    }
}

// The players holding a demand, from a plain pass over the flag: few hold one, and the
// flag has no index.
std::vector<std::string> demandHolders() {
    static const std::vector<const FieldInfo*> fields = projectedFields<PlayerNew>({"iden"});
    std::vector<std::string> idens;
    selectProjected(field(&PlayerNew::tradeBlockReq) == true, fields, RowOrder::any,
                    [&](Statement& stmt) { idens.emplace_back(stmt.columnText(0)); });
    return idens;
}

void withdrawTradeDemands(WriteTx& tx) {
    // Ordered by iden over the clubs, the query below visits every player through the iden
    // index; asked only for those holding a demand, it visits those.
    const std::vector<std::string> holders = demandHolders();
    if (holders.empty()) return;
    const std::vector<std::string> clubNames = clubNamesWhere({});
    for (PlayerNew* player : tx.query<PlayerNew>(
             field(&PlayerNew::iden).in(holders) && field(&PlayerNew::team).in(clubNames) &&
                 establishedAndFit() && field(&PlayerNew::tradeBlockReq) == true,
             {by(&PlayerNew::iden)})) {
        const std::optional<TeamNew> club =
            store().first<TeamNew>(field(&TeamNew::name) == player->team);
        if (!club || playerContractInterest(*player, *club) == 0) continue;
        setDemand(tx, *player, false);
        if (club->name == gameState().userTeam.name)
            mailFromPlayer(tx, *player, " Happy To Stay", withdrawalBody);
    }
}

}  // namespace

void blockSurplusAtPosition(WriteTx& tx, const TeamNew& club, std::string_view position) {
    blockSurplusUnder(tx, club, position, club.hcOffStyle(), club.hcDefStyle());
}

void aiSetTradeBlocks(WriteTx& tx) {
    const std::string& userClub = gameState().userTeam.name;
    if (store().count<PlayerNew>(field(&PlayerNew::tradeBlock) == true &&
                                 field(&PlayerNew::team) == userClub) > 0)
        return;
    const std::vector<BlockClub> clubs = computerClubs();
    const auto squads = squadsOf(clubs);
    for (const BlockClub& club : clubs) {
        blockSurplus(tx, club, squads);
        if (randomBelow(2) == 0) {
            const std::vector<PlayerNew> good =
                expiringRated(club.name, occasionalBlockLow, occasionalBlockHigh);
            for (const PlayerNew& player : good)
                if (randomBelow(static_cast<Int>(good.size())) == 0) putOnBlock(tx, player.iden);
        }
        for (const PlayerNew& player :
             expiringRated(club.name, expiringBlockLow, expiringBlockHigh))
            putOnBlock(tx, player.iden);
    }
}

void checkTradeDemands() {
    store().write(tradeDemandsWriteBody);
}

void tradeDemandsWriteBody(WriteTx& tx) {
    const GameState& state = gameState();
    const std::vector<BlockClub> clubs = computerClubs();
    const auto squads = squadsOf(clubs);
    for (const BlockClub& club : clubs) blockSurplus(tx, club, squads);
    if (state.curWeek == 0 && state.curPreSeasonWeek == freeAgencyStage) makeTradeDemands(tx);
    if (state.curWeek > 0) withdrawTradeDemands(tx);
}

}  // namespace ostrel
