/*
 * Builds the ordered list of a week's steps and runs those the save does not yet record as done.
 * The list depends on the week number alone, so a position in it means the same step each time
 * that week is taken up again. runWeeklySteps starts at the recorded position and hands each step
 * a callback that stores the next one inside the step's own write. The steps also share
 * gameState().teamsToValidate: the injury count-down adds clubs to it, and the roster repair reads
 * and empties it.
 */
#include "season/weekly_processing.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "cpu/block_offers.h"
#include "cpu/computer_trades.h"
#include "cpu/offer_expiry.h"
#include "cpu/roster_legality.h"
#include "cpu/trade_blocks.h"
#include "players/roster_upkeep.h"
#include "players/team_ratings.h"
#include "records/game_state.h"
#include "records/players.h"
#include "season/discipline.h"
#include "season/player_development.h"
#include "season/recorded_steps.h"
#include "season/staff_development.h"
#include "store/projected_reads.h"

namespace ostrel {
namespace {

void rateEveryClub(WriteTx& tx) {
    updateTeamRatings(tx, tx.query<TeamRating>());
}

// The clubs are picked before the list is emptied, and the emptied list is stored in the same
// write as the repairs and the step's number, so the save does not hold one without the others.
void repairRosters(const WeeklyStepDone& done) {
    store().write([&](WriteTx& tx) {
        for (const TeamNew* club : clubsToValidate(tx)) aiValidateRoster(tx, *club);
        gameState().teamsToValidate.clear();
        storeTeamsToValidate(tx);
        done(tx);
    });
}

void tradeRound(WriteTx& tx) {
    aiMakeTrades(tx);
}

// A step's run is a plain function pointer, so it carries no state of its own and takes what it
// needs from the store or gameState().
constexpr WeeklyStep countDownStep{"countDownInjuries", inOneWrite<countDownInjuries>};
constexpr WeeklyStep tradeDemandsStep{"checkTradeDemands", inOneWrite<tradeDemandsWriteBody>};
constexpr WeeklyStep tradeRoundStep{"aiMakeTrades", inOneWrite<tradeRound>};
constexpr WeeklyStep userBlockOffersStep{"aiMakeOffersForUserBlock",
                                         inOneWrite<aiMakeOffersForUserBlock>};
constexpr WeeklyStep offerExpiryStep{"expireTradeOffers", inOneWrite<offerExpiryWriteBody>};
// These six close the week whether or not trading is open. repairRosters stands here without
// inOneWrite because it opens its own write and calls done itself.
constexpr WeeklyStep laterSteps[] = {
    offerExpiryStep,
    {"developPlayersWeekly", inOneWrite<developPlayersWeekly>},
    {"developStaffWeekly", inOneWrite<developStaffWeekly>},
    {"updateTeamRatings", inOneWrite<rateEveryClub>},
    {"validateAiRosters", repairRosters},
    {"runDisciplineEvents", inOneWrite<runDisciplineEvents>},
};

// The season and week are stored beside the count because the count means nothing without them:
// weeklyStepsDone ignores it once either has moved on.
void recordStepsDone(WriteTx& tx, std::size_t count) {
    const GameState& state = gameState();
    updateGameDetails(tx, [&](GameDetails& d) {
        d.weeklyStepSeason = state.curSeason;
        d.weeklyStepWeek = state.curWeek;
        d.weeklyStepsDone = static_cast<Int>(count);
    });
}

}  // namespace

// The first row that reaches the week wins, so the table must stay in ascending order. Week 6
// fails the row up to 5, meets the row up to 7 and gets 5 rounds; week 9 meets none and gets 0.
Int tradeRoundsForWeek(Int week) {
    for (const TradeRoundsRow& row : tradeRoundsByWeek)
        if (week <= row.upToWeek) return row.rounds;
    return 0;
}

// Each trade round is a step of its own, so a stop between rounds loses none of them. Week 3 gives
// 10 steps, week 8 gives 19 and week 9 only 7. Changing the order or the number of steps shifts
// what a count already stored in a half-processed week refers to.
std::vector<WeeklyStep> weeklySteps(Int week) {
    std::vector<WeeklyStep> steps{countDownStep};
    // Demands and offers for the user's block belong to the trading window too.
    if (const Int rounds = tradeRoundsForWeek(week); rounds > 0) {
        steps.push_back(tradeDemandsStep);
        steps.insert(steps.end(), static_cast<std::size_t>(rounds), tradeRoundStep);
        steps.push_back(userBlockOffersStep);
    }
    steps.insert(steps.end(), std::begin(laterSteps), std::end(laterSteps));
    return steps;
}

std::size_t weeklyStepsDone() {
    const GameState& state = gameState();
    const std::optional<GameDetails> details = firstGameDetails();
    if (!details || details->weeklyStepSeason != state.curSeason ||
        details->weeklyStepWeek != state.curWeek)
        return 0;
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // index and skip the whole week.
    return static_cast<std::size_t>(std::max<Int>(details->weeklyStepsDone, 0));
}

void runWeeklySteps(std::size_t limit) {
    const std::vector<WeeklyStep> steps = weeklySteps(gameState().curWeek);
    const std::size_t from = weeklyStepsDone();
    // Comparing i - from with the limit avoids the sum from + limit, which would wrap round when
    // runWeeklyProcessing passes the largest possible limit.
    for (std::size_t i = from; i < steps.size() && i - from < limit; ++i) {
        const WeeklyStepDone done = [count = i + 1](WriteTx& tx) { recordStepsDone(tx, count); };
        steps[i].run(done);
    }
}

void runWeeklyProcessing() {
    runWeeklySteps(std::numeric_limits<std::size_t>::max());
}

void countDownInjuries(WriteTx& tx) {
    GameState& state = gameState();
    std::unordered_set<std::string> hurtLastWeek;
    for (const Injury* injury : tx.query<Injury>(field(&Injury::week) == state.curWeek - 1 &&
                                                 field(&Injury::season) == state.curSeason))
        hurtLastWeek.insert(injury->playerIden);

    // Every absent player in one pass over the league: the flags have no index. No pass below
    // changes the flag a later one looks at. Only the fields the count-down reads: a player's
    // whole record is read only when he comes back from an injury.
    static const std::vector<const FieldInfo*> fields = projectedFields<PlayerNew>(
        {"iden", "team", "injuryFlag", "injuryLen", "irFlag", "irLen", "suspFlag", "suspLen",
         "playInjFlag", "playInjProneAdded"});
    std::deque<ReadRow<PlayerNew>> absent = fetchProjectedRows(
        field(&PlayerNew::injuryFlag) == true || field(&PlayerNew::irFlag) == true ||
            field(&PlayerNew::suspFlag) == true,
        fields);
    // Writes the change by the row just read, and keeps the copy in step with the store.
    const auto change = [&](ReadRow<PlayerNew>& read, const auto& body) {
        tx.patchRead(read.rowid, read.record, fields, body);
    };
    for (ReadRow<PlayerNew>& read : absent) {
        PlayerNew& player = read.record;
        // The list also holds players who are only on injured reserve or suspended, hence the flag
        // check. Whoever is skipped here still takes part in the passes below.
        if (!player.injuryFlag || hurtLastWeek.contains(player.iden)) continue;
        // Worked out before the change, which lowers the length in this same record. A length of 2
        // drops to 1 and he stays out; 1 drops to 0 and he is back; 0 stays at 0 and he is back
        // too.
        const bool back = player.injuryLen <= 1;
        change(read, [&](PlayerNew& p) {
            p.injuryLen = std::max<Int>(p.injuryLen - 1, 0);
            if (back) p.injuryFlag = false;
        });
        if (!back) continue;
        setPlayInjured(tx, player, false);
        // The same club may be added several times; clubsToValidate still returns it once.
        state.teamsToValidate.push_back(player.team);
    }
    // The three passes are apart: a player both injured and on injured reserve counts down
    // both.
    struct Absence {
        bool PlayerNew::*flag;
        Int PlayerNew::*length;
    };
    for (const Absence absence : {Absence{&PlayerNew::irFlag, &PlayerNew::irLen},
                                  Absence{&PlayerNew::suspFlag, &PlayerNew::suspLen}}) {
        for (ReadRow<PlayerNew>& read : absent) {
            const PlayerNew& player = read.record;
            if (!(player.*absence.flag)) continue;
            const bool back = player.*absence.length <= 1;
            change(read, [&](PlayerNew& p) {
                p.*absence.length = std::max<Int>(p.*absence.length - 1, 0);
                if (back) p.*absence.flag = false;
            });
            if (back) state.teamsToValidate.push_back(player.team);
        }
    }
    storeTeamsToValidate(tx);
}

// Each club is looked up in the list, not each listed name among the clubs, so repeated names
// collapse and names without a club match nothing.
std::vector<TeamNew*> clubsToValidate(WriteTx& tx) {
    const std::vector<std::string>& listed = gameState().teamsToValidate;
    std::vector<TeamNew*> clubs;
    for (TeamNew* club : tx.query<TeamNew>(field(&TeamNew::name) != gameState().userTeam.name))
        if (std::ranges::find(listed, club->name) != listed.end()) clubs.push_back(club);
    return clubs;
}

// The empty callback means that a repair run this way is not counted as a step of the week.
void validateAiRosters() {
    repairRosters([](WriteTx&) {});
}

}  // namespace ostrel
