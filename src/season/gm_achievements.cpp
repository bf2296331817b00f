/*
 * Awards the GM's career achievements by comparing his stored seasons, draftees and titles with
 * fixed marks. One Checks object is built per call; it reads the seasons and draftees once, and
 * its checks then run in turn over that shared data. Each success goes through earn or collect,
 * which change the GM inside the caller's write and queue the new key or value in achieveNew just
 * once. The title and late-round checks depend on the trigger text, while the others run on every
 * call and may safely be repeated.
 */
#include "season/gm_achievements.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "league/season_length.h"
#include "records/game_state.h"
#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "store/projected_reads.h"

namespace ostrel {
namespace {

// The win, game, ring and hall of fame marks are inclusive: 348 wins earn the flag and 347 do not.
// Playoff games count towards both the wins and the games.
constexpr Int winsForMax = 348;
constexpr Int gamesForMax = 540;
constexpr Int ringsForMax = 9;
constexpr Int dynastyRun = 3;
constexpr Int lastPlace = 32;
constexpr Int cheapTitleMargin = 30'000'000;
constexpr Int lateRoundFirstIndex = 160;  // rounds 6 and 7
constexpr Int lateRoundStudPotential = 85;
constexpr Int hallOfFamersForMax = 27;

// The stat is looked up by name as a column of GameStat, and the flag is a member pointer, so one
// loop can test and award all the marks.
struct CareerMark {
    std::string_view stat;  // a career total of GameStat
    // The total has to pass this figure, not just equal it: 80,358 passing yards earn nothing,
    // 80,359 earn the flag.
    Int beyond;
    bool GenMan::*flag;
    std::string_view key;
};
// A mark's position here is also its slot in CareerTotals and, shifted by one, its column in the
// career read, so all three follow when a row is added or moved.
constexpr std::array<CareerMark, 3> careerMarks{{
    {"passYd", 80'358, &GenMan::plyrPassYd, "plyrPassYd"},
    {"rushYd", 18'355, &GenMan::plyrRushYd, "plyrRushYd"},
    {"recYd", 22'895, &GenMan::plyrRecYd, "plyrRecYd"},
}};
using CareerTotals = std::array<Int, careerMarks.size()>;

// A club season total whose league leader earns a flag (the fewest for points against).
struct LeagueBest {
    Int SeasonRecord::*total;
    bool fewest;
    bool GenMan::*flag;
    std::string_view key;
};
constexpr std::size_t leagueBestCount = 5;
using LeagueBests = std::array<LeagueBest, leagueBestCount>;
// The index of a row is shared by the leaders' names, their values and the awards in seasonReview.
// The columns are listed separately in seasonLeaders, so a new total has to be added there as
// well.
const LeagueBests leagueBests{{
    {&SeasonRecord::pointsAgainst, true, &GenMan::tmSznDefPnt, "tmSznDefPnt"},
    {&SeasonRecord::pointsFor, false, &GenMan::tmSznOffPnt, "tmSznOffPnt"},
    {&SeasonRecord::rushYardsFor, false, &GenMan::tmSznRushYd, "tmSznRushYd"},
    {&SeasonRecord::passYardsFor, false, &GenMan::tmSznPassYd, "tmSznPassYd"},
    {&SeasonRecord::timeOfPoss, false, &GenMan::tmSznPoss, "tmSznPoss"},
}};

// By season from first to last, the club leading each of leagueBests; of clubs level, the
// one whose row was stored first.
std::map<Int, std::array<std::string, leagueBestCount>> seasonLeaders(Int first, Int last) {
    static const std::vector<const FieldInfo*> fields =
        projectedFields<SeasonRecord>({"season", "teamName", "pointsAgainst", "pointsFor",
                                       "rushYardsFor", "passYardsFor", "timeOfPoss"});
    std::map<Int, std::array<std::string, leagueBestCount>> leaders;
    std::map<Int, std::array<Int, leagueBestCount>> bestValues;
    for (const SeasonRecord& row : fetchProjected(
             field(&SeasonRecord::season) >= first && field(&SeasonRecord::season) <= last,
             fields)) {
        // This must be asked before the next line, because indexing the map creates the season's
        // entry.
        const bool firstRow = !leaders.contains(row.season);
        auto& names = leaders[row.season];
        auto& values = bestValues[row.season];
        for (std::size_t b = 0; b < leagueBestCount; ++b) {
            const Int value = row.*leagueBests[b].total;
            // The first row of a season sets every value; otherwise the initial zeros would win
            // any contest for the fewest. The strict comparison keeps the earlier club when level:
            // with 300, 280 and 280 points against, the second row leads.
            if (firstRow || (leagueBests[b].fewest ? value < values[b] : value > values[b])) {
                values[b] = value;
                names[b] = row.teamName;
            }
        }
    }
    return leaders;
}

// What the checks read of a player drafted in one of the GM's seasons.
struct Draftee {
    std::string iden, draftTeam;
    Int draftSeason = 0;
    Int hofInductYear = 0;
};

// The players drafted by the GM's clubs in the GM's seasons, in the order they were stored:
// one read of the players' table, which keeps every retired player, for all the checks.
std::vector<Draftee> drafteesOf(const std::vector<GenManSeason>& seasons) {
    // Seasons and clubs are matched separately, so the result can hold more than the GM's own
    // picks. If he ran club A in season 1 and club B in season 2, players drafted by B in season 1
    // come back too. Users of the list must match club and season together again.
    std::vector<Draftee> out;
    if (seasons.empty()) return out;
    std::vector<Int> years;
    std::set<std::string> clubs;
    for (const GenManSeason& g : seasons) {
        years.push_back(g.season);
        clubs.insert(g.team);
    }
    // The clubs as equalities, not a list: SQLite finds a club's draftees by its index then,
    // where a list has it read every player of the seasons.
    Query<PlayerNew> byClub;
    // An empty query matches everything, so the first club has to replace it; joining the club to
    // it with "or" would leave the filter matching every club.
    for (const std::string& club : clubs)
        byClub = byClub.all() ? field(&PlayerNew::draftTeam) == club
                              : byClub || field(&PlayerNew::draftTeam) == club;
    static const std::vector<const FieldInfo*> fields =
        projectedFields<PlayerNew>({"iden", "draftTeam", "draftSeason", "hofInductYear"});
    selectProjected(
        field(&PlayerNew::draftSeason).in(years) && byClub, fields,
        RowOrder::insertion, [&](Statement& stmt) {
            // The column numbers follow the order of the names in the field list above, so the two
            // must change together.
            out.push_back({std::string(stmt.columnText(0)), std::string(stmt.columnText(1)),
                           stmt.columnInt(2), stmt.columnInt(3)});
        });
    return out;
}

struct FrontOf {
    std::string_view scheme;
    std::string_view front;
};
constexpr std::array<FrontOf, 8> fronts{{
    {"4-3 Man", "4-3"},
    {"4-3 Zone", "4-3"},
    {"3-4 Man", "3-4"},
    {"3-4 Zone", "3-4"},
    {"4-2 Man", "4-2"},
    {"4-2 Zone", "4-2"},
    {"Hybrid Man", "Hybrid"},
    {"Hybrid Zone", "Hybrid"},
}};

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Holds references to the caller's transaction and GM, so it must not outlive that write. The
// seasons are read without a filter: every stored GM season is counted as his.
class Checks {
  public:
    Checks(WriteTx& tx, GenMan& gm)
        : tx_(tx),
          gm_(gm),
          seasons_(store().fetch<GenManSeason>()),
          draftees_(drafteesOf(seasons_)) {}

    // Sets a flag once, queuing its key.
    void earn(bool GenMan::*flag, std::string_view key) {
        // Checks may call this repeatedly from loops; once the flag is set, further calls neither
        // write nor queue anything.
        if (gm_.*flag) return;
        tx_.update(gm_, [&](GenMan& g) {
            g.*flag = true;
            g.achieveNew.emplace_back(key);
        });
    }
    // Adds a value to a collection once, queuing it as a new achievement.
    void collect(std::vector<std::string> GenMan::*list, const std::string& value) {
        // The list itself is the record of what was already collected, and values are compared as
        // exact text.
        if (contains(gm_.*list, value)) return;
        tx_.update(gm_, [&](GenMan& g) {
            (g.*list).push_back(value);
            g.achieveNew.push_back(value);
        });
    }

    void wins() {
        // The top flag ends the matter, so the sum is skipped from then on. Until then one call
        // can earn both flags.
        if (gm_.winGmMax) return;
        Int w = 0;
        for (const GenManSeason& s : seasons_) w += s.regWin + s.playoffWin;
        if (w >= 1) earn(&GenMan::winGm, "winGm");
        if (w >= winsForMax) earn(&GenMan::winGmMax, "winGmMax");
    }

    void games() {
        if (gm_.gmMax) return;
        Int g = 0;
        for (const GenManSeason& s : seasons_)
            g += s.regWin + s.playoffWin + s.regLoss + s.playoffLoss + s.regTie;
        if (g >= gamesForMax) earn(&GenMan::gmMax, "gmMax");
    }

    // Rings are summed over the whole career, whereas the dynasty and turnaround checks look at
    // neighbouring seasons and so need the rows in order of time.
    void championships() {
        Int rings = 0;
        for (const GenManSeason& s : seasons_) rings += s.ring;
        if (rings >= 1) earn(&GenMan::winBowl, "winBowl");
        if (rings >= ringsForMax) earn(&GenMan::winBowlMax, "winBowlMax");

        std::vector<GenManSeason> latestFirst = seasons_;
        std::stable_sort(latestFirst.begin(), latestFirst.end(),
                         [](const auto& a, const auto& b) { return a.season > b.season; });
        Int run = 0;
        for (const GenManSeason& s : latestFirst) {
            // A season without a ring resets the run. With rings of 0, 1, 1, 1 from the newest
            // season back, the run reaches 3 on the fourth row and earns the flag.
            run = s.ring >= 1 ? run + 1 : 0;
            if (run >= dynastyRun) {
                earn(&GenMan::winBowlDynasty, "winBowlDynasty");
                break;
            }
        }
        // Walking back in time: a last place right before a title season.
        for (std::size_t i = 1; i < latestFirst.size(); ++i) {
            // The list runs backwards, so i - 1 is the season after i. Starting at 1 means that
            // every row looked at has a later neighbour.
            if (latestFirst[i].rank == lastPlace && latestFirst[i - 1].ring >= 1) {
                earn(&GenMan::winBowlTurn, "winBowlTurn");
                break;
            }
        }
        // The cheap title is judged by the club's present payroll, so it is tried only when the
        // latest season brought the ring.
        if (!latestFirst.empty() && latestFirst.front().ring >= 1) cheapTitle();
    }

    void cheapTitle() {
        const TeamNew& club = gameState().userTeam;
        // Starts from dead money less the amount carried over, then adds the first salary and
        // guarantee entries of each player now at the club. A player lacking either list adds
        // nothing.
        Int total = club.deadCap - club.capCarry;
        for (const PlayerNew& p : store().fetch<PlayerNew>(field(&PlayerNew::team) == club.name))
            if (!p.salary.empty() && !p.guarantee.empty()) total += p.salary[0] + p.guarantee[0];
        // The total must be strictly below the margin. With a cap of 200,000,000, a total of
        // 169,999,999 earns the flag and 170,000,000 does not.
        if (total < gameState().salaryCapAmount - cheapTitleMargin)
            earn(&GenMan::winBowlCheap, "winBowlCheap");
    }

    // Looks only at the current season's draft by the user's present club. One hit is enough, so
    // the rows may come in any order.
    void lateRoundFind() {
        if (gm_.drftStud) return;
        static const std::vector<const FieldInfo*> fields =
            projectedFields<PlayerNew>({"potRatingOVR"});
        bool found = false;
        selectProjected(field(&PlayerNew::draftSeason) == gameState().curSeason &&
                            field(&PlayerNew::draftTeam) == gameState().userTeam.name &&
                            field(&PlayerNew::draftNum) >= lateRoundFirstIndex,
                        fields, RowOrder::any, [&](Statement& stmt) {
                            // A potential of 86 is needed, as 85 does not pass. Keeping the
                            // earlier result stops a later, weaker row from undoing a find.
                            found = found || stmt.columnInt(0) > lateRoundStudPotential;
                        });
        if (found) earn(&GenMan::drftStud, "drftStud");
    }

    void seasonReview() {
        const GameState& state = gameState();
        // The current season counts only once its regular weeks are over. With a length of 17,
        // week 18 includes it, while week 17 stops at the season before. In a first season still
        // under way, this falls before the initial season and the check ends.
        const Int last =
            state.curWeek > seasonLengthDivisor() ? state.curSeason : state.curSeason - 1;
        if (last < state.initialSeason) return;
        const auto leaders = seasonLeaders(state.initialSeason, last);
        // The whole career is reviewed afresh on each call, so players inducted long after their
        // draft are still counted, and the count starts again from zero without doubling.
        Int hallOfFamers = 0;
        for (Int s = state.initialSeason; s <= last; ++s) {
            // A season of the career without the GM's row has nothing to review.
            const auto g = std::find_if(seasons_.begin(), seasons_.end(),
                                        [&](const GenManSeason& row) { return row.season == s; });
            if (g == seasons_.end()) continue;
            // Club and season are tested together here because the draftee list was selected by
            // each separately.
            for (const Draftee& p : draftees_)
                if (p.hofInductYear > 0 && p.draftSeason == s && p.draftTeam == g->team)
                    ++hallOfFamers;
            const auto top = leaders.find(s);
            for (std::size_t b = 0; b < leagueBestCount; ++b)
                if (top != leaders.end() && top->second[b] == g->team)
                    earn(leagueBests[b].flag, leagueBests[b].key);
            // Perfection is judged on regular-season losses and ties together with the ring: a
            // single tie is enough to miss it.
            if (g->ring >= 1 && g->regLoss + g->regTie == 0) earn(&GenMan::tmSznPerf, "tmSznPerf");
        }
        if (hallOfFamers >= 1) earn(&GenMan::plyrHof, "plyrHof");
        if (hallOfFamers >= hallOfFamersForMax) earn(&GenMan::plyrHofMax, "plyrHofMax");
    }

    // First narrows the draftees to the GM's true picks, then reads their careers and MVP awards
    // in bulk, and last compares each player with the marks.
    void draftedPlayers() {
        // These point into the stored draftee list, which is not changed after construction, so
        // they stay valid throughout.
        std::vector<const Draftee*> drafted;
        for (const GenManSeason& g : seasons_)
            for (const Draftee& p : draftees_)
                if (p.draftTeam == g.team && p.draftSeason == g.season) drafted.push_back(&p);
        if (drafted.empty()) return;
        std::vector<std::string> idens;
        for (const Draftee* p : drafted) idens.push_back(p->iden);

        // Their careers and MVP seasons, each read once for all of them, and only while a
        // flag they could earn is still to be earned.
        const bool marksOpen = std::any_of(careerMarks.begin(), careerMarks.end(),
                                           [&](const CareerMark& m) { return !(gm_.*m.flag); });
        std::map<std::string, CareerTotals, std::less<>> careers;
        if (marksOpen) {
            static const std::vector<const FieldInfo*> fields = [] {
                // The player's iden is column 0, so the marks start at column 1. The list is built
                // on the first use and then kept.
                std::vector<const FieldInfo*> named{&tableOf<GameStat>().named("playerIden")};
                for (const CareerMark& mark : careerMarks)
                    named.push_back(&tableOf<GameStat>().named(mark.stat));
                return named;
            }();
            // In insertion order SQLite would walk every career of the league by the
            // season's index; any order takes the players' own rows, each player's in the
            // order they were stored.
            selectProjected(field(&GameStat::season) == 0 && field(&GameStat::playerIden).in(idens),
                            fields, RowOrder::any, [&](Statement& stmt) {
                                // A player's first career row is his career.
                                CareerTotals totals{};
                                for (std::size_t m = 0; m < careerMarks.size(); ++m)
                                    totals[m] = stmt.columnInt(static_cast<int>(m + 1));
                                careers.try_emplace(std::string(stmt.columnText(0)), totals);
                            });
        }
        std::map<std::string, std::vector<Int>, std::less<>> mvpSeasons;
        // Either flag being open calls for the read, since both are decided from the same award
        // rows.
        if (!gm_.plyrMvp || !gm_.plyrMvpRook) {
            static const std::vector<const FieldInfo*> fields =
                projectedFields<Award>({"playerIden", "season"});
            selectProjected(
                field(&Award::playerIden).in(idens) && field(&Award::mvp) == 1, fields,
                RowOrder::any, [&](Statement& stmt) {
                    mvpSeasons[std::string(stmt.columnText(0))].push_back(stmt.columnInt(1));
                });
        }

        // When a read above was skipped, its map is empty and the lookup finds nothing, so no
        // separate case is needed here.
        for (const Draftee* p : drafted) {
            if (const auto career = careers.find(p->iden); career != careers.end())
                for (std::size_t m = 0; m < careerMarks.size(); ++m)
                    if (career->second[m] > careerMarks[m].beyond)
                        earn(careerMarks[m].flag, careerMarks[m].key);
            if (const auto mvps = mvpSeasons.find(p->iden); mvps != mvpSeasons.end())
                for (Int season : mvps->second) {
                    earn(&GenMan::plyrMvp, "plyrMvp");
                    // An MVP award in the player's draft season earns both flags; one in a later
                    // season earns only the general flag.
                    if (season == p->draftSeason) earn(&GenMan::plyrMvpRook, "plyrMvpRook");
                }
        }
    }

    // Goes over every title season on each call and leaves it to collect to drop values already
    // held. A title season adds the club even when no matching head coach is found.
    void collections() {
        for (const GenManSeason& g : seasons_) {
            if (g.ring != 1) continue;
            collect(&GenMan::winBowlTm, g.team);
            for (const StaffSeason& row : store().fetch<StaffSeason>(
                     field(&StaffSeason::season) == g.season && field(&StaffSeason::ring) == 1)) {
                // A staff season can list several clubs, so the ring alone does not tie the row to
                // this one.
                if (!contains(row.team, g.team)) continue;
                // The role and styles come from the staff member's stored record, not from the
                // title season's row. Someone whose record does not say Head Coach is passed over.
                auto coach = store().first<StaffNew>(field(&StaffNew::iden) == row.staffIden &&
                                                     field(&StaffNew::role) == "Head Coach");
                if (!coach) continue;
                collect(&GenMan::winBowlOff, coach->offStyle);
                collect(&GenMan::winBowlDef, std::string(defensiveFront(coach->defStyle)));
            }
        }
    }

  private:
    WriteTx& tx_;
    GenMan& gm_;
    // Must stay declared before the draftees: members are initialised in declaration order, and
    // the draftees are read from these seasons.
    std::vector<GenManSeason> seasons_;
    std::vector<Draftee> draftees_;
};

}  // namespace

// Drops the coverage from a scheme's name, so "3-4 Man" and "3-4 Zone" both give "3-4" and count
// as one collected front. A scheme not in the table gives an empty text.
std::string_view defensiveFront(std::string_view scheme) {
    for (const FrontOf& f : fronts)
        if (f.scheme == scheme) return f.front;
    return "";
}

// The GM must be a row of this transaction, as the checks update him through it. "Bowl" adds the
// title checks and "stud" the late-round one; any other trigger runs just the common checks.
void achievementsWriteBody(WriteTx& tx, GenMan& gm, std::string_view trigger) {
    Checks checks(tx, gm);
    checks.wins();
    checks.games();
    if (trigger == "Bowl") checks.championships();
    if (trigger == "stud") checks.lateRoundFind();
    checks.seasonReview();
    checks.draftedPlayers();
    checks.collections();
}

// Uses the first GM found in the transaction and does nothing when there is none.
void checkGmAchievements(WriteTx& tx, std::string_view trigger) {
    if (GenMan* gm = tx.first<GenMan>()) achievementsWriteBody(tx, *gm, trigger);
}

}  // namespace ostrel
