/*
 * Runs the work due at the save's current place in the calendar, in small units that can stop and
 * resume. A pass first puts the save in order, then runs the position's own steps, any weekly
 * processing in progress, the power rankings, and any roll-over in progress. Each step is recorded
 * by number in GameDetails within its own write, so an interrupted pass goes on after the last
 * step stored. The count belongs to one season, week and stage; elsewhere it is ignored. This
 * works because driverSteps builds the same list each time for the same position.
 */
#include "season/season_driver.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <utility>

#include "core/clock.h"
#include "core/random.h"
#include "core/save_check.h"
#include "core/stopwatch.h"
#include "cpu/block_offers.h"
#include "cpu/computer_trades.h"
#include "cpu/draft_picks.h"
#include "cpu/free_agent_decisions.h"
#include "cpu/free_agent_offers.h"
#include "cpu/roster_legality.h"
#include "cpu/trade_blocks.h"
#include "players/contract_offers.h"
#include "players/draft_grades.h"
#include "players/retirement.h"
#include "players/roster_exits.h"
#include "players/scouting.h"
#include "players/team_ratings.h"
#include "records/draft_pick.h"
#include "records/game.h"
#include "records/game_state.h"
#include "records/offer.h"
#include "records/players.h"
#include "records/staff.h"
#include "season/draft_order.h"
#include "season/gm_achievements.h"
#include "season/minicamp.h"
#include "season/new_season_rollover.h"
#include "season/power_rankings.h"
#include "season/recorded_steps.h"
#include "season/save_upgrades.h"
#include "season/standings.h"
#include "season/weekly_processing.h"
#include "season/welcome_mails.h"
#include "staff/staff_hiring.h"
#include "staff/staff_season_end.h"

namespace ostrel {
namespace {

// Weeks whose weekly close refreshes every expected contract, and those that regrade the
// college pool.
constexpr Int contractRefreshWeeks[] = {0, 1, 5, 9, 18};
constexpr Int collegeGradeWeeks[] = {5, 10, 15};
// In this week the driver sends the development mail without running minicamp development.
constexpr Int developmentUpdateWeek = 8;

bool listed(const auto& weeks, Int week) {
    return std::ranges::find(weeks, week) != std::end(weeks);
}

bool firstSeason() {
    return gameState().curSeason == gameState().initialSeason;
}

// This and the wrappers below reduce a call to the single WriteTx argument that inOneWrite takes,
// fixing any other arguments here.
void gradeCollegePool(WriteTx& tx) {
    updateCollegePoolGrades(tx);
}
void rateEveryClub(WriteTx& tx) {
    updateTeamRatings(tx, tx.query<TeamRating>());
}
void retireUnsignedFreeAgents(WriteTx& tx) {
    retireFreeAgents(tx);
}
void retireAll(WriteTx& tx) {
    processRetirements(tx, "All");
}
// The user's own club is left out, so its roster isn't changed on the user's behalf.
void validateComputerClubs(WriteTx& tx) {
    validateClubRosters(tx, tx.query<TeamNew>(field(&TeamNew::name) != gameState().userTeam.name));
}
void projectNextDraft(WriteTx& tx) {
    projectedDraftOrderWriteBody(tx, gameState().curSeason + 1);
}
void projectDraftAfterNext(WriteTx& tx) {
    projectedDraftOrderWriteBody(tx, gameState().curSeason + 2);
}
void studAchievements(WriteTx& tx) {
    checkGmAchievements(tx, "stud");
}
void seasonEndRetirements(WriteTx& tx) {
    runSeasonEndRetirements(tx, false);
}
// Opens its own write instead of using inOneWrite because the clubs are shuffled first. Calling
// `done` inside that write stores the hires and the step's record together.
void hireForComputerClubs(const DriverStepDone& done) {
    std::vector<TeamNew> clubs =
        store().fetch<TeamNew>(field(&TeamNew::name) != gameState().userTeam.name);
    randomShuffle(clubs);
    store().write([&](WriteTx& tx) {
        hireStaffForClubs(tx, clubs);
        done(tx);
    });
}
// One of the off-season's trade calls: none once the week's completed trades reach the limit.
void offSeasonTradePass(WriteTx& tx) {
    // Counted again on each call, so once the limit is reached the remaining passes of the stage
    // do nothing but are still recorded as steps.
    const GameState& state = gameState();
    const Int completed = store().count<OfferNew>(
        field(&OfferNew::complete) == Int{offerAccepted} &&
        field(&OfferNew::season) == state.curSeason && field(&OfferNew::week) == state.curWeek);
    if (completed < offSeasonTradeLimit) aiMakeTrades(tx);
}

using Steps = std::vector<DriverStep>;

constexpr DriverStep collegeGradesStep{"updateCollegePoolGrades", inOneWrite<gradeCollegePool>};
constexpr DriverStep ratingsStep{"updateTeamRatings", inOneWrite<rateEveryClub>};
constexpr DriverStep resetOffersStep{"resetOfferedCounts", inOneWrite<resetOfferedCounts>};
constexpr DriverStep resolveStep{"resolveFreeAgentOffers", inOneWrite<resolveFreeAgentOffers>};
constexpr DriverStep retirementsStep{"processRetirements", inOneWrite<retireAll>};
constexpr DriverStep seasonEndRetirementsStep{"runSeasonEndRetirements",
                                              inOneWrite<seasonEndRetirements>};
constexpr DriverStep faOffersStep{"aiMakeFreeAgentOffers", inOneWrite<aiMakeFreeAgentOffers>};
// Shares its name with the next step. That does no harm to resuming, which goes by a step's place
// in the list and not by its name.
constexpr DriverStep nextDraftStep{"updateProjectedDraftOrder", inOneWrite<projectNextDraft>};
constexpr DriverStep draftAfterNextStep{"updateProjectedDraftOrder",
                                        inOneWrite<projectDraftAfterNext>};

// The first week's step, after the draft.
const Steps firstWeekSteps = {
    {"releaseUndraftedProspects", inOneWrite<releaseUndraftedProspects>},
    resolveStep,
    {"retireFreeAgents", inOneWrite<retireUnsignedFreeAgents>},
    retirementsStep,
    resetOffersStep,
    {"refreshDraftScouting", inOneWrite<refreshDraftScouting>},
    {"sendDevelopmentMails", inOneWrite<sendDevelopmentMails>},
    {"validateClubRosters", inOneWrite<validateComputerClubs>},
    ratingsStep,
    nextDraftStep,
    draftAfterNextStep,
    {"checkGmAchievements", inOneWrite<studAchievements>},
};

// The off-season stages' own work, by stage; the trade passes follow every stage.
const Steps stageSteps[] = {
    {},
    {},
    {{"hireStaffForClubs", hireForComputerClubs},
     {"checkTradeDemands", inOneWrite<tradeDemandsWriteBody>}},
    {{"moveExpiredContractsToFreeAgency", inOneWrite<moveExpiredContractsToFreeAgency>},
     {"endStaffContracts", inOneWrite<endStaffContracts>},
     resetOffersStep,
     seasonEndRetirementsStep,
     faOffersStep},
    {resetOffersStep, retirementsStep, resolveStep, seasonEndRetirementsStep, faOffersStep},
    {resetOffersStep, retirementsStep, resolveStep, seasonEndRetirementsStep, faOffersStep},
    {resetOffersStep, resolveStep},
};

}  // namespace

// The order and number of steps matter beyond this call, since a stored count is an index into
// this list. A step inserted in the middle would make a save that stopped halfway repeat one step
// or miss another. The list must therefore depend on nothing that its own steps change.
std::vector<DriverStep> driverSteps() {
    const GameState& state = gameState();
    Steps steps;
    const Int week = state.curWeek;
    // A new save can start at stage 2: its computer clubs review their contracts first.
    if (week == 0 && state.curPreSeasonWeek == 2 && firstSeason())
        steps.push_back({"maintainAllCPURosters", inOneWrite<maintainAllCPURosters>});
    if ((week == 0 || week == 1) && firstSeason()) steps.push_back(collegeGradesStep);
    if (week == 1) {
        if (firstSeason()) steps.push_back({"aiSetTradeBlocks", inOneWrite<aiSetTradeBlocks>});
        steps.insert(steps.end(), firstWeekSteps.begin(), firstWeekSteps.end());
    } else if (week == 0) {
        const Int stage = state.curPreSeasonWeek;
        // A stage outside the table has no work of its own but still gets the trade passes, the
        // offers and the ratings below.
        if (stage >= 0 && stage < static_cast<Int>(std::size(stageSteps))) {
            const Steps& own = stageSteps[static_cast<std::size_t>(stage)];
            steps.insert(steps.end(), own.begin(), own.end());
        }
        // One step per trade call, each with its own write and record, so a pass can stop between
        // two of them.
        steps.insert(steps.end(), static_cast<std::size_t>(offSeasonTradeCalls),
                     DriverStep{"aiMakeTrades", inOneWrite<offSeasonTradePass>});
        steps.push_back({"aiMakeOffersForUserBlock", inOneWrite<aiMakeOffersForUserBlock>});
        steps.push_back(ratingsStep);
    } else {
        // Past the regular season there is nothing to do here and the list is empty. Week 8 of an
        // 18-week season gives four steps: standings, two draft projections and the mail.
        if (week <= state.curSeasonLength) {
            steps.push_back({"updateStandings", inOneWrite<standingsWriteBody>});
            steps.push_back(nextDraftStep);
            steps.push_back(draftAfterNextStep);
        }
        if (week == developmentUpdateWeek)
            steps.push_back({"sendDevelopmentMails", inOneWrite<sendDevelopmentMails>});
    }
    return steps;
}

namespace {

// All three must match, so the marker needs no reset when the calendar moves on: at the next
// position it no longer applies and counting starts from zero.
bool markerHere(const GameDetails& d) {
    const GameState& state = gameState();
    return d.driverStepSeason == state.curSeason && d.driverStepWeek == state.curWeek &&
           d.driverStepStage == state.curPreSeasonWeek;
}

// Stores the position with the count, in the write of the step it records. `count` is the number
// of steps finished, which is also the index of the next one.
void recordStepsDone(WriteTx& tx, std::size_t count) {
    const GameState& state = gameState();
    updateGameDetails(tx, [&](GameDetails& d) {
        d.driverStepSeason = state.curSeason;
        d.driverStepWeek = state.curWeek;
        d.driverStepStage = state.curPreSeasonWeek;
        d.driverStepsDone = static_cast<Int>(count);
    });
}

// Step 12 of a loaded save: the minicamp mail and development when week 1's were never stored.
void minicampOfLoadedSave() {
    const GameState& state = gameState();
    if (state.curWeek != 1) return;
    // The mail and the development are stored in one write, so finding the mail is enough to know
    // that the development was done too.
    if (store().count<MailSocial>(field(&MailSocial::detail) == "Minicamp" &&
                                  field(&MailSocial::season) == state.curSeason) == 0)
        store().write(sendDevelopmentMails);
}

// Spends one unit of the pass's budget; false when none is left.
struct Budget {
    std::size_t left;
    bool take() {
        if (left == 0) return false;
        --left;
        return true;
    }
};

}  // namespace

// Gives one of three answers: the recorded count when the marker is for this position, with a
// negative one read as 0; the largest size_t for a loaded save without such a marker, meaning its
// steps are not to be run; otherwise 0.
std::size_t driverStepsDone() {
    const std::optional<GameDetails> details = firstGameDetails();
    if (details && markerHere(*details))
        return static_cast<std::size_t>(std::max<Int>(details->driverStepsDone, 0));
    return gameState().slotLoadFlag ? std::numeric_limits<std::size_t>::max() : 0;
}

bool passLeftDue() {
    const std::optional<GameDetails> details = firstGameDetails();
    if (!details) return false;
    if (details->weekProgress || details->seasonProgress) return true;
    const std::size_t done = driverStepsDone();
    // The largest value is ruled out by name to show the case. A count beyond the list, as the
    // season-end steps leave it, also means that nothing is due.
    return done != SIZE_MAX && done < driverSteps().size();
}

void runSeasonDriver(PassSeconds* seconds) {
    // With the largest limit the budget can't run out in practice, so the result, which tells
    // whether the pass finished, is not needed.
    runSeasonDriverSteps(std::numeric_limits<std::size_t>::max(), seconds);
}

namespace {

// Adds the seconds of its lifetime to a figure of the pass, when one is asked for.
class PassTimer {
  public:
    explicit PassTimer(double* total) : total_(total) {}
    ~PassTimer() { stop(); }
    // Clears the pointer after adding, so the destructor adds nothing more. Where a pass returns
    // early without calling this, the destructor adds the time.
    void stop() {
        if (total_) *total_ += clock_.seconds();
        total_ = nullptr;
    }
    PassTimer(const PassTimer&) = delete;
    PassTimer& operator=(const PassTimer&) = delete;

  private:
    double* total_;
    Stopwatch clock_;
};

// Tells the caller, on every way out of a pass, how much of its budget the pass spent.
struct UnitsSpent {
    const Budget& budget;
    std::size_t limit;
    std::size_t* used;
    ~UnitsSpent() {
        if (used) *used = limit - budget.left;
    }
};

}  // namespace

// Returns false when the budget ran out with work left and true when the pass is complete. With a
// limit of 3 and five steps due, the first call runs steps 0 to 2 and records 3; the next call
// starts at step 3.
bool runSeasonDriverSteps(std::size_t limit, PassSeconds* seconds, std::size_t* used) {
    GameState& state = gameState();
    Budget budget{limit};
    const UnitsSpent spent{budget, limit, used};
    const Int season = state.curSeason;

    // The save must have the current layout before anything below reads it. This and the two
    // repairs cost no unit and run on each call, resumed ones included.
    upgradeSaveData();
    clearUnfinishedGameStats(state.curWeek, season);
    // Stages before 2 are left alone, as are all weeks after 0.
    if (state.curWeek == 0 && state.curPreSeasonWeek >= 2) repairDraftPicks(season);

    // The stage work still due here.
    const bool unmarkedLoad = state.slotLoadFlag && driverStepsDone() == SIZE_MAX;
    // A loaded save with no marker for its position gets just these two catch-up tasks instead of
    // the step list. They are neither counted against the budget nor recorded.
    if (unmarkedLoad) {
        if (state.curWeek == 0 && state.curPreSeasonWeek == 2 && firstSeason())
            store().write(maintainAllCPURosters);
        minicampOfLoadedSave();
    } else {
        const std::vector<DriverStep> steps = driverSteps();
        for (std::size_t i = driverStepsDone(); i < steps.size(); ++i) {
            if (!budget.take()) return false;
            // `count` is captured by value as i + 1, and the step calls back inside its own write.
            // A failure in the step therefore leaves both its work and its record out, and the
            // next pass runs it again.
            steps[i].run([count = i + 1](WriteTx& tx) { recordStepsDone(tx, count); });
        }
    }

    if (std::optional<GameDetails> details = firstGameDetails(); details && details->weekProgress) {
        // Each of the weekly processing's steps is a unit of the pass.
        const std::size_t weeklyTotal = weeklySteps(state.curWeek).size();
        // Covers the weekly steps alone; stop() is called before the closing write, so its time is
        // not included.
        PassTimer timer(seconds ? &seconds->weekly : nullptr);
        // The progress is read back from the store on each turn, so a resumed pass takes up the
        // week where the last one left it.
        while (weeklyStepsDone() < weeklyTotal) {
            if (!budget.take()) return false;
            runWeeklySteps(1);
        }
        timer.stop();
        if (!budget.take()) return false;
        // The closing write clears the week's flag together with its last work. An interruption
        // before it leaves the flag set, and the next pass finds all weekly steps done and comes
        // straight here.
        store().write([&](WriteTx& tx) {
            checkGmAchievements(tx, "Weekly");
            if (listed(contractRefreshWeeks, state.curWeek)) runSeasonEndRetirements(tx, false);
            if (listed(collegeGradeWeeks, state.curWeek)) updateCollegePoolGrades(tx);
            clearWeekProgress(tx);
        });
    }

    // Reached once no week is in progress, as an unfinished week returns above. It costs no unit
    // and is run again by each call that resumes a roll-over.
    updatePowerRankings();

    if (std::optional<GameDetails> details = firstGameDetails();
        details && details->seasonProgress) {
        PassTimer timer(seconds ? &seconds->rollover : nullptr);
        // The season's end before the roll-over: recorded as steps after this position's own,
        // so a resumed pass neither repeats nor skips them.
        if (details->seasonProgressStage == 0) {
            // The two season-end writes take the numbers after the position's own steps. With no
            // own steps they are recorded as 1 and 2; a pass that finds 1 runs just the
            // retirements. Once the roll-over has recorded a stage, this block is skipped and the
            // marker is no longer consulted.
            const std::size_t own = driverSteps().size();
            const std::size_t done = driverStepsDone();
            if (done < own + 1) {
                if (!budget.take()) return false;
                store().write([&](WriteTx& tx) {
                    checkGmAchievements(tx, "Bowl");
                    recordStepsDone(tx, own + 1);
                });
            }
            if (done < own + 2) {
                if (!budget.take()) return false;
                // The retirements' draws, made again on top of kept ones, would retire more.
                store().write([&](WriteTx& tx) {
                    runSeasonEndRetirements(tx, false);
                    recordStepsDone(tx, own + 2);
                });
            }
        }
        // The roll-over records each stage with its work; one stage is one unit of the pass.
        // A stage outside the roll-over's would never be passed.
        for (Int stage = details->seasonProgressStage; stage < rolloverStageCount;
             stage = firstGameDetails()->seasonProgressStage) {
            // A negative stage is reported as a damaged save, while one at or beyond the count
            // ends the loop at once.
            OSTREL_SAVE_CHECK(stage >= 0,
                              "GameDetails.seasonProgressStage holds " + std::to_string(stage));
            if (!budget.take()) return false;
            // The stage is then read again from the store, since the roll-over itself records how
            // far it came.
            runNewSeasonRollover(stage + 1);
        }
        // Done after the last stage and without taking a unit, so a pass that finishes the
        // roll-over also closes it.
        store().write(clearSeasonProgress);
    }
    return true;
}

// Removes the stat lines and plays of this week's games that are not complete. Rows of finished
// games are kept, because the removal goes by the idens collected here, and bye rows are skipped.
void clearUnfinishedGameStats(Int week, Int season) {
    std::vector<std::string> games;
    for (const GameNew& game : store().fetch<GameNew>(
             field(&GameNew::week) == week && field(&GameNew::season) == season &&
             field(&GameNew::complete) == false && field(&GameNew::teamAway) != byeTeamName))
        games.push_back(game.iden);
    if (games.empty()) return;
    const Query<GameStat> lines = field(&GameStat::gameIden).in(games);
    const Query<GamePlayByPlay> plays = field(&GamePlayByPlay::gameIden).in(games);
    // Looked for before writing: only a save of older versions can hold such traces, and a
    // write, even an empty one, has every live result read again.
    if (store().count(lines) == 0 && store().count(plays) == 0) return;
    store().write([&](WriteTx& tx) {
        tx.removeAll(lines);
        tx.removeAll(plays);
    });
}

void repairDraftPicks(Int season) {
    store().write([&](WriteTx& tx) {
        const std::vector<TeamNew*> clubs = tx.query<TeamNew>();
        // Without clubs there is no owner to draw, and the index below would have nothing to point
        // at.
        if (clubs.empty()) return;
        const Int clubCount = static_cast<Int>(clubs.size());
        // The draft's places already held, read at once: a repair adds only missing places.
        std::set<std::pair<Int, Int>> held;
        for (const DraftPickNew* pick :
             tx.query<DraftPickNew>(field(&DraftPickNew::season) == season))
            held.emplace(pick->round, pick->pickNum);
        // Walks all 32 x 7 = 224 places and fills the gaps: a draft that holds 220 of them gets
        // four new picks. Existing picks are not changed, even when two hold the same place.
        for (Int pickNum = 1; pickNum <= 32; ++pickNum) {
            for (Int round = 1; round <= 7; ++round) {
                if (held.contains({round, pickNum})) continue;
                DraftPickNew pick;
                pick.season = season;
                pick.round = round;
                pick.pickNum = pickNum;
                // The club is drawn at random and entered as both current and original owner, so
                // the new pick doesn't look traded.
                pick.curTmIden = pick.origTmIden =
                    clubs[static_cast<std::size_t>(randomBelow(clubCount))]->iden;
                tx.add(std::move(pick));
            }
        }
    });
}

// Clubs hire in the order given, all in one write, so the caller's shuffle decides who chooses
// first.
void hireStaffForClubs(WriteTx& tx, const std::vector<TeamNew>& clubs) {
    for (const TeamNew& club : clubs) aiHireStaff(tx, club);
}

void validateClubRosters(WriteTx& tx, const std::vector<TeamNew*>& clubs) {
    for (const TeamNew* club : clubs) aiValidateRoster(tx, *club);
}

void refreshDraftScouting(WriteTx& tx) {
    // In the save's first season this does nothing, though the step still counts as done.
    if (gameState().curSeason <= gameState().initialSeason) return;
    updateUserScoutedPotDiff(tx, true);
    rescoutDraftProspects(tx);
}

void sendDevelopmentMails(WriteTx& tx) {
    const GameState& state = gameState();
    // The same mail kind serves both occasions, and the week chooses the text: before week 2 the
    // camp report, later the development update.
    MailSocial mail = calendarMail("Minicamp");
    if (state.curWeek < 2) {
        mail.subject = "Minicamp Feedback";
        mail.body =
            "Players have reported to camp and I've updated some evaluations. Open message for "
            "full report.";
    } else {
        mail.subject = "Development Update";
        mail.body = "I've summarised latest player development. Open message for full report.";
    }
    // When the user's club has no head coach, the sender stays as calendarMail left it.
    if (const StaffNew* coach = tx.first<StaffNew>(field(&StaffNew::team) == state.userTeam.name &&
                                                   field(&StaffNew::role) == "Head Coach"))
        mail.senderIden = coach->iden;
    tx.add(std::move(mail));
    // Development itself runs up to week 1. The later mail reports without changing any player, so
    // sending it in week 8 doesn't develop anyone a second time.
    if (state.curWeek <= 1) runMinicampDevelopment(tx);
}

void clearWeekProgress(WriteTx& tx) {
    updateGameDetails(tx, [](GameDetails& d) {
        d.weekProgress = false;
        d.date = currentDate();
    });
}

// The stage goes back to 0 together with the flag. If it stayed at the last stage, the next
// season's end would skip both the season-end writes and the whole roll-over.
void clearSeasonProgress(WriteTx& tx) {
    updateGameDetails(tx, [](GameDetails& d) {
        d.seasonProgress = false;
        d.seasonProgressStage = 0;
        d.date = currentDate();
    });
}

}  // namespace ostrel
