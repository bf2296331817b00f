/*
 * Turns the rotation tables into stored fixtures, then spreads the byes. For each club and each
 * week of the program, createdOpponent says whom the club meets, or nothing when the other side
 * creates that game, so that a meeting is stored once. Which side travels comes from the week's
 * AwaySlots. The bye pass works on the stored rows, so it needs the season's games to exist: it
 * swaps a game from a middle week with the week 10 byes of its two clubs. Both passes check the
 * store first and leave a season they already handled alone.
 */
#include "season/schedule.h"

#include <array>
#include <string>
#include <vector>

#include "core/random.h"
#include "records/game.h"
#include "records/game_state.h"
#include "store/store.h"
#include "tables/league_layout.h"

namespace ostrel {

namespace {

using Div8 = std::array<int, 8>;

// Chosen by the season year modulo 3.
struct ConferenceRotation {
    // Symmetric: if 0 points to 1, then 1 points to 0. createdOpponent relies on that when it lets
    // the lower number of a pair create the games.
    Div8 inConfPartner;  // the same-conference division met in full
    // The divisions that create the same-slot games, four for week 9 and the other four for week
    // 15. Each division is in one group, so it creates once and is visited once.
    std::array<std::array<int, 4>, 2> sameSlotGroups;
    // Not symmetric: in the first row 0 points to 2 but 2 points to 1. So division 0 visits 2 in
    // one same-slot week and is visited by 3 in the other.
    Div8 sameSlotPartner;  // the division whose club of the same slot is met
};
constexpr ConferenceRotation conferenceRotations[] = {
    {{1, 0, 3, 2, 5, 4, 7, 6}, {{{0, 1, 4, 5}, {2, 3, 6, 7}}}, {2, 3, 1, 0, 6, 7, 5, 4}},
    {{3, 2, 1, 0, 7, 6, 5, 4}, {{{1, 2, 5, 6}, {0, 3, 4, 7}}}, {2, 0, 3, 1, 6, 4, 7, 5}},
    {{2, 3, 0, 1, 6, 7, 4, 5}, {{{1, 3, 5, 7}, {0, 2, 4, 6}}}, {1, 2, 3, 0, 5, 6, 7, 4}},
};
static_assert(std::size(conferenceRotations) == 3);

// Chosen by the season year modulo 4.
struct SlotRotation {
    Div8 crossConfPartner;  // the other-conference division met in full
    // Differs from crossConfPartner for a division, so the extra game brings a club from a
    // division not already met in full.
    Div8 extraGamePartner;  // the other-conference division of the one extra game
    // The two slots listed both travel and create the game; the other two are their hosts. Over
    // the six meetings each pair of slots appears twice, once at each home.
    std::array<std::array<int, 2>, 6> divisionAwaySlots;     // per division meeting
    // Must agree with divisionAwaySlots. In the first row slot 0 meets 1, 2, 3, 2, 3, 1 and is
    // away in meetings 0, 1 and 4, so it visits 1, 2 and 3 and hosts 3, 2 and 1.
    std::array<std::array<int, 6>, 4> divisionOpponentSlot;  // per slot, per division meeting
    // Each column is a permutation of the slots, so no club is booked twice in a week; each row is
    // one too, so a club meets all four clubs of the other division over the four meetings.
    std::array<std::array<int, 4>, 4> seriesOpponentSlot;    // per slot, per series meeting
};
constexpr SlotRotation slotRotations[] = {
    {{5, 4, 7, 6, 1, 0, 3, 2},
     {7, 6, 4, 5, 3, 2, 0, 1},
     {{{0, 2}, {0, 1}, {2, 3}, {2, 3}, {0, 1}, {1, 3}}},
     {{{1, 2, 3, 2, 3, 1}, {0, 3, 2, 3, 2, 0}, {3, 0, 1, 0, 1, 3}, {2, 1, 0, 1, 0, 2}}},
     {{{0, 1, 2, 3}, {2, 3, 1, 0}, {1, 0, 3, 2}, {3, 2, 0, 1}}}},
    {{4, 5, 6, 7, 0, 1, 2, 3},
     {6, 7, 5, 4, 2, 3, 1, 0},
     {{{2, 3}, {0, 1}, {1, 3}, {2, 3}, {0, 1}, {0, 2}}},
     {{{3, 2, 1, 2, 3, 1}, {2, 3, 0, 3, 2, 0}, {1, 0, 3, 0, 1, 3}, {0, 1, 2, 1, 0, 2}}},
     {{{2, 3, 1, 0}, {0, 1, 2, 3}, {3, 2, 0, 1}, {1, 0, 3, 2}}}},
    {{7, 6, 4, 5, 3, 2, 0, 1},
     {5, 4, 7, 6, 1, 0, 3, 2},
     {{{2, 3}, {0, 1}, {1, 3}, {0, 2}, {2, 3}, {0, 1}}},
     {{{2, 3, 1, 1, 3, 2}, {3, 2, 0, 0, 2, 3}, {0, 1, 3, 3, 1, 0}, {1, 0, 2, 2, 0, 1}}},
     {{{3, 2, 0, 1}, {1, 0, 3, 2}, {2, 3, 1, 0}, {0, 1, 2, 3}}}},
    {{6, 7, 5, 4, 2, 3, 1, 0},
     {4, 5, 6, 7, 0, 1, 2, 3},
     {{{0, 1}, {1, 3}, {2, 3}, {0, 1}, {0, 2}, {2, 3}}},
     {{{2, 1, 2, 3, 1, 3}, {3, 0, 3, 2, 0, 2}, {0, 3, 0, 1, 3, 1}, {1, 2, 1, 0, 2, 0}}},
     {{{1, 0, 3, 2}, {3, 2, 0, 1}, {0, 1, 2, 3}, {2, 3, 1, 0}}}},
};
static_assert(std::size(slotRotations) == 4);

enum class Meeting { Division, InConfSeries, CrossConfSeries, SameSlot, Bye, Extra };
// Which slots of a creating division play away in a series week.
enum class AwaySlots { Even, Odd, Creator };

struct WeekProgram {
    Int week;
    Meeting meeting;
    // Stays 0 for the bye and the extra game, which don't read it.
    int index;  // division meeting 0-5, series meeting 0-3, or same-slot group 0-1
    AwaySlots away;
};
// Every week but the bye gives each club exactly one game: 17 weeks of 16 games make the 272. Even
// and Odd alternate within each series, so a creating club travels in two of its four games.
constexpr WeekProgram weekProgram[] = {
    {1, Meeting::Division, 0, AwaySlots::Creator},
    {2, Meeting::InConfSeries, 0, AwaySlots::Even},
    {3, Meeting::CrossConfSeries, 0, AwaySlots::Even},
    {4, Meeting::Division, 1, AwaySlots::Creator},
    {5, Meeting::InConfSeries, 1, AwaySlots::Odd},
    {6, Meeting::CrossConfSeries, 1, AwaySlots::Odd},
    {7, Meeting::Division, 2, AwaySlots::Creator},
    {8, Meeting::CrossConfSeries, 2, AwaySlots::Even},
    {9, Meeting::SameSlot, 0, AwaySlots::Creator},
    {10, Meeting::Bye, 0, AwaySlots::Creator},
    {11, Meeting::Division, 3, AwaySlots::Creator},
    {12, Meeting::InConfSeries, 2, AwaySlots::Even},
    {13, Meeting::CrossConfSeries, 3, AwaySlots::Odd},
    {14, Meeting::Extra, 0, AwaySlots::Even},
    {15, Meeting::SameSlot, 1, AwaySlots::Creator},
    {16, Meeting::Division, 4, AwaySlots::Creator},
    {17, Meeting::InConfSeries, 3, AwaySlots::Odd},
    {18, Meeting::Division, 5, AwaySlots::Creator},
};
static_assert(std::size(weekProgram) == scheduleSeasonLength);

// The weeks a game may leave to make room for byes.
constexpr Int byeCandidateWeeks[] = {6, 7, 8, 9, 11, 12, 13, 14};

struct Club {
    int division, slot;
};

bool contains(const auto& list, int value) {
    for (int v : list)
        if (v == value) return true;
    return false;
}

// The opponent club (d, s) meets in a week, when (d, s) is the one that creates the game.
std::optional<Club> createdOpponent(const WeekProgram& w, Club c, const ConferenceRotation& conf,
                                    const SlotRotation& slots) {
    // Example for season 2024, rows 2 and 0 of the tables: in week 2 club {0, 0} has division 2 as
    // partner and slot 0 as opponent, so it meets {2, 0}, and as an even slot it plays away.
    const int d = c.division, s = c.slot;
    const bool conferenceA = d < 4;
    switch (w.meeting) {
        case Meeting::Division:
            if (!contains(slots.divisionAwaySlots[w.index], s)) return std::nullopt;
            return Club{d, slots.divisionOpponentSlot[s][w.index]};
        case Meeting::InConfSeries:
            // Both divisions of the pair come through here; the higher number steps back, or the
            // four games would be stored twice.
            if (d > conf.inConfPartner[d]) return std::nullopt;
            return Club{conf.inConfPartner[d], slots.seriesOpponentSlot[s][w.index]};
        case Meeting::CrossConfSeries:
            if (!conferenceA) return std::nullopt;
            return Club{slots.crossConfPartner[d], slots.seriesOpponentSlot[s][w.index]};
        case Meeting::Extra:
            if (!conferenceA) return std::nullopt;
            // Borrows the first series column for the slots. The division differs from the one met
            // in full, so the opponent is a new one.
            return Club{slots.extraGamePartner[d], slots.seriesOpponentSlot[s][0]};
        case Meeting::SameSlot:
            if (!contains(conf.sameSlotGroups[w.index], d)) return std::nullopt;
            return Club{conf.sameSlotPartner[d], s};
        case Meeting::Bye:
            return std::nullopt;
    }
    return std::nullopt;
}

// In division and same-slot weeks the creator is the visitor by definition, so those weeks carry
// Creator and the slot doesn't matter.
bool creatorPlaysAway(AwaySlots away, int slot) {
    switch (away) {
        case AwaySlots::Even:
            return slot % 2 == 0;
        case AwaySlots::Odd:
            return slot % 2 == 1;
        case AwaySlots::Creator:
            return true;
    }
    return true;
}

std::string code(Club c) {
    return std::string(divisionTeams[c.division][c.slot]);
}

GameNew fixture(Int season, Int week, std::string away, std::string home) {
    GameNew game;
    game.season = season;
    game.week = week;
    game.teamAway = std::move(away);
    game.teamHome = std::move(home);
    return game;
}

}  // namespace

void createSeasonSchedule(WriteTx& tx) {
    const Int season = gameState().curSeason;
    // The two cycles have lengths 3 and 4, so a combination of rows comes back after 12 seasons.
    const ConferenceRotation& conf = conferenceRotations[season % 3];
    const SlotRotation& slots = slotRotations[season % 4];
    // Any row of the season counts, a bye included, so a schedule is built whole or not at all.
    if (tx.store().count<GameNew>(field(&GameNew::season) == season) == 0) {
        for (int d = 0; d < 8; ++d) {
            for (int s = 0; s < 4; ++s) {
                const Club club{d, s};
                for (const WeekProgram& w : weekProgram) {
                    if (w.meeting == Meeting::Bye) {
                        // A bye is stored as a game with the bye name as visitor and the club as
                        // host; assignByeWeeks finds it by those two fields.
                        tx.add(fixture(season, w.week, std::string(byeTeamName), code(club)));
                        continue;
                    }
                    auto opponent = createdOpponent(w, club, conf, slots);
                    if (!opponent) continue;
                    if (creatorPlaysAway(w.away, s))
                        tx.add(fixture(season, w.week, code(club), code(*opponent)));
                    else
                        tx.add(fixture(season, w.week, code(*opponent), code(club)));
                }
            }
        }
    }
    // Outside the check above, so the length is also set for a season whose games already exist.
    setCurSeasonLength(tx, scheduleSeasonLength);
}

void createSeasonSchedule() {
    store().write([](WriteTx& tx) { createSeasonSchedule(tx); });
}

void assignByeWeeks(WriteTx& tx) {
    const Int season = gameState().curSeason;
    const auto ofSeason = field(&GameNew::season) == season;
    const auto byeRows = ofSeason && field(&GameNew::teamAway) == byeTeamName;
    const auto weekTenGames = ofSeason && field(&GameNew::week) == defaultByeWeek &&
                              field(&GameNew::teamAway) != byeTeamName;
    std::vector<std::string> clubs(teamNameList.begin(), teamNameList.end());
    randomShuffle(clubs);
    // Spread once: a game already in week 10 or a bye elsewhere means this season is done.
    if (tx.store().count<GameNew>(weekTenGames) > 0 ||
        tx.store().count<GameNew>(byeRows && field(&GameNew::week) != defaultByeWeek) > 0)
        return;
    // Clubs whose bye is settled. The bye name is in it from the start, so that a bye row can't be
    // picked as a game to move.
    std::vector<std::string> handled{std::string(byeTeamName)};
    const std::vector<Int> candidateWeeks(std::begin(byeCandidateWeeks),
                                          std::end(byeCandidateWeeks));
    for (const std::string& club : clubs) {
        // Counted anew for each club, as the loop itself fills week 10. At 15 games 30 clubs are
        // busy there, and the last two keep their bye in it.
        if (tx.store().count<GameNew>(weekTenGames) > 14) continue;
        // Both sides must still be unhandled, otherwise a club would get two games in week 10. A
        // club whose remaining opponents are all handled finds no candidate and keeps its week 10
        // bye.
        auto candidates = tx.query<GameNew>(
            ofSeason && field(&GameNew::week).in(candidateWeeks) &&
            !field(&GameNew::teamAway).in(handled) && !field(&GameNew::teamHome).in(handled) &&
            (field(&GameNew::teamAway) == club || field(&GameNew::teamHome) == club));
        if (candidates.empty()) continue;
        GameNew* moved = randomElement(candidates);
        // The week is kept before the game's row changes, because the bye rows need the old value.
        // A game of week 7 goes to week 10 and the byes of both its clubs go to week 7.
        const Int freedWeek = moved->week;
        const std::vector<std::string> pair{moved->teamAway, moved->teamHome};
        for (GameNew* bye : tx.query<GameNew>(byeRows && field(&GameNew::teamHome).in(pair)))
            tx.update(*bye, [&](GameNew& g) { g.week = freedWeek; });
        handled.insert(handled.end(), pair.begin(), pair.end());
        tx.update(*moved, [](GameNew& g) { g.week = defaultByeWeek; });
    }
}

void assignByeWeeks() {
    store().write([](WriteTx& tx) { assignByeWeeks(tx); });
}

}  // namespace ostrel
