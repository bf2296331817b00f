/*
 * Replaces the league in the store with one built from lists of players, clubs and staff.
 * commitLeague has the lists checked first, so a refusal leaves the stored league as it was; it
 * then wipes the old rows and writes the new ones in a series of separate writes, whose order
 * matters because later ones use what earlier ones stored. A stop request is polled between and
 * inside these writes and travels as an exception, which commitLeague turns into a Stopped
 * outcome. Writes committed before the stop are not undone.
 */
#include "setup/league_commit.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/random.h"
#include "cpu/draft_class.h"
#include "cpu/roster_legality.h"
#include "news/media_accounts.h"
#include "players/retirement.h"
#include "records/draft_pick.h"
#include "records/field_rules.h"
#include "records/game.h"
#include "records/news.h"
#include "records/offer.h"
#include "season/draft_order.h"
#include "season/owner_expectation.h"
#include "season/schedule.h"
#include "setup/league_records.h"
#include "setup/setup_progress.h"
#include "staff/staff_allocation.h"
#include "tables/grades.h"
#include "tables/league_layout.h"
#include "tables/positions.h"

namespace ostrel {
namespace {

// Thrown at a check that finds the stop flag set; undoes the write under way.
struct BuildStopped {};

// Call it only beneath the try block in commitLeague, the one place here that catches
// BuildStopped. Between two writes it merely keeps the next from starting.
void stopPoint() {
    if (setupStopped()) throw BuildStopped{};
}

// Seasons before the first whose college intakes are made at set-up, oldest first.
constexpr Int setupIntakesBefore = 4;

// A club fields at most its 53 under contract and fit to play; a club of a list may also carry
// as many again on injured reserve or out of contract. Its players of the first season's draft
// class come on top, at most as many as its places. The computer clubs' roster check then
// releases what is over 53 one player at a time.
constexpr Int clubPlayersMost = 2 * legalRosterSize;
constexpr Int clubDraftClassMost = legalRosterSize;

// "Player 3: ...", counted from 1.
std::string refusal(std::string_view who, std::size_t index, const std::string& why) {
    return std::string(who) + " " + std::to_string(index + 1) + ": " + why;
}

// The right number of clubs, each with a known name and none named twice, together mean that every
// club of the league is present exactly once.
std::optional<std::string> checkTeams(const std::vector<TeamSimple>& teams) {
    if (teams.size() != teamNameList.size())
        return "The league needs its 32 clubs, not " + std::to_string(teams.size()) + ".";
    std::set<std::string> names, idens;
    for (std::size_t i = 0; i < teams.size(); ++i) {
        const TeamSimple& t = teams[i];
        const auto code = std::find(teamNameList.begin(), teamNameList.end(), t.name);
        if (code == teamNameList.end())
            return refusal("Club", i, "\"" + t.name + "\" is not a club of the league.");
        // Relies on teamNameList being ordered by division, four clubs to each. A club at position
        // 9 gives 9 / 4 = 2, the third division name.
        const auto division = static_cast<std::size_t>(code - teamNameList.begin()) / 4;
        if (t.division != divisionNames[division])
            return refusal("Club", i,
                           t.name + " plays in " + std::string(divisionNames[division]) + ".");
        // The colours are held against the rule of the stored TeamNew field, so a bad list is
        // refused here, before the old league is wiped.
        if (auto breach = ruleBreach(*fieldRuleOf(&TeamNew::color), std::span<const Int>(t.color)))
            return refusal("Club", i, "its colours are a list " + *breach + ".");
        // The insert both records the identifier and reports whether it was new, so the second
        // club with an identifier is the one refused.
        if (t.iden.empty() || !idens.insert(t.iden).second)
            return refusal("Club", i, "its identifier is empty or used twice.");
        if (!names.insert(t.name).second)
            return refusal("Club", i, t.name + " is in the list twice.");
    }
    return std::nullopt;
}

std::optional<std::string> checkPlayers(const std::vector<PlayerSimple>& players) {
    if (players.empty()) return "The league has no players.";
    const Int first = gameState().initialSeason;
    // The keys are views into the players' own teamID strings, so the list must outlive the map,
    // as it does here.
    std::map<std::string_view, std::pair<Int, Int>> clubs;  // players, of them the first class
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerSimple& p = players[i];
        if (!positionIndex(p.position))
            return refusal("Player", i, quotedValue(p.position) + " is not a position.");
        // A draft exactly furthestDraftAhead seasons after the first is still accepted.
        if (p.draftSeason > first + furthestDraftAhead)
            return refusal("Player", i,
                           "his draft in " + std::to_string(p.draftSeason) + " is too far ahead.");
        const bool club =
            std::find(teamNameList.begin(), teamNameList.end(), p.teamID) != teamNameList.end();
        // Players of a later draft become prospects whatever their club.
        if (!club && p.teamID != "Free Agent" && p.draftSeason <= first)
            return refusal("Player", i,
                           quotedValue(p.teamID) + " is neither a club nor \"Free Agent\".");
        if (club && p.draftSeason <= first) {
            auto& [count, firstClass] = clubs[p.teamID];
            // With a first season of 2025, a club player drafted in 2025 counts towards the first
            // class and one drafted in 2022 towards the rest. One drafted in 2026 does not get
            // this far and fills no place.
            ++(p.draftSeason == first ? firstClass : count);
        }
    }
    // The counts can be judged only after the whole list has been read. The map is sorted by name,
    // so when several clubs are too full the alphabetically first is reported.
    for (const auto& [club, counts] : clubs) {
        const auto [count, firstClass] = counts;
        if (count > clubPlayersMost)
            return std::string(club) + " holds " + std::to_string(count) +
                   " players besides the first season's draft class; a club holds at most " +
                   std::to_string(clubPlayersMost) + ".";
        if (firstClass > clubDraftClassMost)
            return std::string(club) + " holds " + std::to_string(firstClass) +
                   " players of the first season's draft class; a club holds at most " +
                   std::to_string(clubDraftClassMost) + ".";
    }
    return std::nullopt;
}

std::optional<std::string> checkStaff(const std::vector<StaffSimple>& staff) {
    if (staff.empty()) return "The league has no staff.";
    const Int first = gameState().initialSeason;
    std::set<std::string> idens;
    for (std::size_t i = 0; i < staff.size(); ++i) {
        // checkStaffSimple reports by exception. Its message goes back as the refusal without a
        // prefix, since the label passed in already carries the member's number, counted from 1.
        try {
            checkStaffSimple(staff[i], "staff member " + std::to_string(i + 1));
        } catch (const DecodeException& e) {
            return e.error().message();
        }
        // His seasons of experience read his growth list from his start on.
        const Int start = staff[i].startSeason;
        // Both ends are allowed: a start in the first season passes, and so does one exactly
        // staffStartBefore seasons earlier.
        if (start > first || start < first - staffStartBefore)
            return refusal("Staff member", i,
                           "his start in " + std::to_string(start) + " lies outside " +
                               std::to_string(first - staffStartBefore) + " ... " +
                               std::to_string(first) + ".");
        // Staff keep their identifiers, which the store holds once each.
        if (staff[i].iden.empty() || !idens.insert(staff[i].iden).second)
            return refusal("Staff member", i, "his identifier is empty or used twice.");
    }
    return std::nullopt;
}

// Runs in a single write with no stop check inside. A record type missing from this list outlives
// a rebuild, as the GM and the save's details do, so a new type of league record needs a line
// here.
void wipeLeagueRecords(WriteTx& tx) {
    tx.removeEvery<DraftPickNew>();
    tx.removeEvery<GamePlayByPlay>();
    tx.removeEvery<GameLogNew>();  // a save of older versions kept it
    tx.removeEvery<PlayerNew>();
    tx.removeEvery<TeamNew>();
    tx.removeEvery<StaffNew>();
    tx.removeEvery<GameNew>();
    tx.removeEvery<SeasonRecord>();
    tx.removeEvery<Skill>();
    tx.removeEvery<StaffSeason>();
    tx.removeEvery<StaffSkill>();
    tx.removeEvery<TeamRating>();
    tx.removeEvery<Award>();
    tx.removeEvery<Media>();
    tx.removeEvery<MailSocial>();
    // The rest of the old league's rows too: staff keep their identifiers from one build to
    // the next, so an old award row would be counted as theirs.
    tx.removeEvery<Playbook>();
    tx.removeEvery<StaffAward>();
    tx.removeEvery<GameStat>();
    tx.removeEvery<Injury>();
    tx.removeEvery<PlayerOffer>();
    tx.removeEvery<OfferNew>();
}

// The caller runs this in one write, so a stop at any player or intake undoes all of them. List
// players and generated classes go in together.
void writeSetupPlayers(WriteTx& tx, const std::vector<PlayerSimple>& players) {
    for (const PlayerSimple& form : players) {
        stopPoint();
        addDraftProspect(tx, makePlayerFromSimple(form));
        addSetupProgress(1);
    }
    const Int first = gameState().initialSeason;
    // Both ends count, so five classes are made: for a first season of 2025, those of 2021 to
    // 2025.
    for (Int intake = first - setupIntakesBefore; intake <= first; ++intake) {
        stopPoint();
        generateDraftClass(tx, intake, first, true);
    }
}

void writeSetupTeams(WriteTx& tx, const std::vector<TeamSimple>& teams) {
    for (const TeamSimple& form : teams) {
        stopPoint();
        addNewTeam(tx, makeTeamFromSimple(form));
        addSetupProgress(1);
    }
}

// Needs the clubs stored first, with their season records for curSeason; a club without such a
// record is passed over.
void setOwnerExpectations(WriteTx& tx, const std::vector<TeamSimple>& teams) {
    // Ranks cached before the new clubs were stored must not reach the expectations worked out
    // below.
    gameState().teamRankCache.clear();
    for (const TeamSimple& team : teams) {
        stopPoint();
        SeasonRecord* row =
            tx.first<SeasonRecord>(field(&SeasonRecord::teamName) == team.name &&
                                   field(&SeasonRecord::season) == gameState().curSeason);
        if (!row) continue;
        // Only the club's name is filled in before the rank is computed, so the other fields of
        // this rating carry no figures of the club.
        TeamRating rating;
        rating.teamName = team.name;
        const Int rank = computeOwnerExpectRank(rating);
        tx.update(*row, [&](SeasonRecord& r) {
            // The expectation and its minimum start out equal, and the staff budget follows from
            // the same rank.
            r.ownerExpectRank = r.ownerExpectRankMin = rank;
            r.ownerStfBudget = ownerStaffBudget(rank);
        });
    }
}

void writeSetupStaff(WriteTx& tx, const std::vector<StaffSimple>& staff) {
    for (const StaffSimple& form : staff) {
        stopPoint();
        addNewStaffMember(tx, makeStaffFromSimple(form));
        addSetupProgress(1);
    }
}

// Seven picks for every club and pick season, round by round.
void createSetupDraftPicks(WriteTx& tx, Int seasons, Int firstSeason,
                           const std::vector<TeamNew>& teams) {
    // Bounds the pick numbers by the number of clubs in the league, even if the store returned
    // more rows.
    const auto clubs = std::min(teams.size(), teamNameList.size());
    for (std::size_t i = 0; i < clubs; ++i) {
        for (Int round = 1; round <= draftRounds; ++round) {
            stopPoint();
            for (Int k = 0; k < seasons; ++k) {
                DraftPickNew pick;
                pick.season = firstSeason + k;
                pick.round = round;
                // The number is just the club's place in the stored list, so the first club gets 1
                // in each round and season. commitLeague has the projected order updated once the
                // picks exist.
                pick.pickNum = static_cast<Int>(i) + 1;
                // Original and current owner are the same, as no pick has changed hands yet.
                pick.origTmIden = pick.curTmIden = teams[i].iden;
                tx.add(std::move(pick));
            }
        }
    }
}

// The ranges are a flat list of low and high ends, both included: 1, 3, 10, 11 gives 1, 2, 3, 10
// and 11. A last entry without a partner is ignored.
std::vector<Int> jerseyNumbers(const JerseyRanges& ranges) {
    std::vector<Int> numbers;
    for (std::size_t i = 0; i + 1 < ranges.size(); i += 2)
        for (Int n = ranges[i]; n <= ranges[i + 1]; ++n) numbers.push_back(n);
    return numbers;
}

// Keeps the order of the numbers given; an empty result means that all of them are taken.
std::vector<Int> freeOf(const std::vector<Int>& numbers, const std::vector<Int>& taken) {
    std::vector<Int> free;
    for (Int n : numbers)
        if (std::find(taken.begin(), taken.end(), n) == taken.end()) free.push_back(n);
    return free;
}

}  // namespace

// Returns the first problem found and writes nothing. It reads initialSeason from the game state,
// which must therefore be set beforehand.
std::optional<std::string> checkLeagueLists(const SetupRosters& league) {
    if (auto problem = checkPlayers(league.players)) return problem;
    if (auto problem = checkTeams(league.teams)) return problem;
    return checkStaff(league.staff);
}

// Goes through the league's clubs only, so free agents are not given numbers here.
void assignSetupJerseyNumbers(WriteTx& tx) {
    for (std::string_view code : teamNameList) {
        // Sorting by identifier fixes who chooses first, which matters when a position's preferred
        // numbers run short.
        const std::vector<PlayerNew*> squad = tx.query<PlayerNew>(
            field(&PlayerNew::team) == std::string(code), {by(&PlayerNew::iden)});
        std::vector<Int> taken;
        // Numbers held at the start stay taken even after their holders receive new ones, so a
        // number given out below differs from all that the squad held or was given before.
        for (const PlayerNew* p : squad) taken.push_back(p->teamNum);
        for (PlayerNew* p : squad) {
            std::vector<Int> free =
                freeOf(jerseyNumbers(jerseyPreferredRanges[p->position]), taken);
            // The wider allowed ranges are tried only when every preferred number is gone. If
            // those are used up too, the player keeps the number he has.
            if (free.empty()) free = freeOf(jerseyNumbers(jerseyAllowedRanges[p->position]), taken);
            if (free.empty()) continue;
            const Int number = randomElement(free);
            taken.push_back(number);
            tx.update(*p, [&](PlayerNew& x) { x.teamNum = number; });
        }
    }
}

LeagueOutcome commitLeague(const std::vector<PlayerSimple>& players,
                           const std::vector<TeamSimple>& teams,
                           const std::vector<StaffSimple>& staff) {
    GameState& state = gameState();
    // Set before any writing, because setOwnerExpectations looks for the season records of
    // curSeason.
    state.curSeason = state.initialSeason;
    // A stop seen here comes before the wipe, so the old league is still whole.
    if (setupStopped()) {
        setSetupProgress(0);
        return {LeagueOutcome::Kind::Stopped, {}};
    }
    // This must stay ahead of the wipe: from there on the old league cannot be brought back by a
    // refusal.
    if (auto problem = checkLeagueLists({players, teams, staff}))
        return {LeagueOutcome::Kind::Refused, *problem};

    try {
        store().write([](WriteTx& tx) { wipeLeagueRecords(tx); });
        stopPoint();
        createSeasonSchedule();
        stopPoint();
        assignByeWeeks();
        stopPoint();
        store().write([](WriteTx& tx) { seedMediaAccounts(tx); });
        store().write([&](WriteTx& tx) { writeSetupPlayers(tx, players); });
        // Clubs follow their players: a club is rated from its stored squad.
        store().write([&](WriteTx& tx) { writeSetupTeams(tx, teams); });
        stopPoint();
        store().write([](WriteTx& tx) { assignSetupJerseyNumbers(tx); });
        // Budgets follow the ratings the expectations are drawn from.
        store().write([&](WriteTx& tx) { setOwnerExpectations(tx, teams); });
        // Staff are stored before allocateSetupStaff runs, and in a write of their own, so a stop
        // between the two leaves them stored but not allocated.
        store().write([&](WriteTx& tx) { writeSetupStaff(tx, staff); });
        stopPoint();
        store().write([](WriteTx& tx) { allocateSetupStaff(tx); });

        const bool offSeason = state.curWeek == 0;
        // With an initial season of 2025, an off-season start makes picks for 2025, 2026 and 2027,
        // and a later start for 2026 and 2027 only. At seven rounds for 32 clubs that is 672 or
        // 448 picks.
        const Int pickSeasons = offSeason ? 3 : 2;
        const Int firstPickSeason = offSeason ? state.initialSeason : state.initialSeason + 1;
        // Read back from the store after the clubs were written, because each pick carries the
        // identifier of a stored club.
        const std::vector<TeamNew> stored = store().fetch<TeamNew>();
        store().write(
            [&](WriteTx& tx) { createSetupDraftPicks(tx, pickSeasons, firstPickSeason, stored); });
        // One update for each season that has just received picks, with a chance to stop before
        // each.
        for (Int k = 0; k < pickSeasons; ++k) {
            stopPoint();
            updateProjectedDraftOrder(firstPickSeason + k);
        }
        stopPoint();
        runSeasonEndRetirements(true);
    } catch (const BuildStopped&) {
        // Progress goes back to zero, as it does for a stop seen before the wipe.
        setSetupProgress(0);
        return {LeagueOutcome::Kind::Stopped, {}};
    }
    return {};
}

}  // namespace ostrel
