#include "season/gm_achievements.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "league/season_length.h"
#include "records/game_state.h"
#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"

namespace ostrel {
namespace {

constexpr Int winsForMax = 348;
constexpr Int gamesForMax = 540;
constexpr Int ringsForMax = 9;
constexpr Int dynastyRun = 3;
constexpr Int lastPlace = 32;
constexpr Int cheapTitleMargin = 30'000'000;
constexpr Int lateRoundFirstIndex = 160;  // rounds 6 and 7
constexpr Int lateRoundStudPotential = 85;
constexpr Int hallOfFamersForMax = 27;

struct CareerMark {
    Int GameStat::*stat;
    Int beyond;
    bool GenMan::*flag;
    std::string_view key;
};
constexpr std::array<CareerMark, 3> careerMarks{{
    {&GameStat::passYd, 80'358, &GenMan::plyrPassYd, "plyrPassYd"},
    {&GameStat::rushYd, 18'355, &GenMan::plyrRushYd, "plyrRushYd"},
    {&GameStat::recYd, 22'895, &GenMan::plyrRecYd, "plyrRecYd"},
}};

struct LeagueBest {
    SortKey order;
    bool GenMan::*flag;
    std::string_view key;
};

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

class Checks {
  public:
    Checks(WriteTx& tx, GenMan& gm) : tx_(tx), gm_(gm) { seasons_ = store().fetch<GenManSeason>(); }

    // Sets a flag once, queuing its key.
    void earn(bool GenMan::*flag, std::string_view key) {
        if (gm_.*flag) return;
        tx_.update(gm_, [&](GenMan& g) {
            g.*flag = true;
            g.achieveNew.emplace_back(key);
        });
    }
    // Adds a value to a collection once, queuing it as a new achievement.
    void collect(std::vector<std::string> GenMan::*list, const std::string& value) {
        if (contains(gm_.*list, value)) return;
        tx_.update(gm_, [&](GenMan& g) {
            (g.*list).push_back(value);
            g.achieveNew.push_back(value);
        });
    }

    void wins() {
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
            run = s.ring >= 1 ? run + 1 : 0;
            if (run >= dynastyRun) {
                earn(&GenMan::winBowlDynasty, "winBowlDynasty");
                break;
            }
        }
        // Walking back in time: a last place right before a title season.
        for (std::size_t i = 1; i < latestFirst.size(); ++i) {
            if (latestFirst[i].rank == lastPlace && latestFirst[i - 1].ring >= 1) {
                earn(&GenMan::winBowlTurn, "winBowlTurn");
                break;
            }
        }
        if (!latestFirst.empty() && latestFirst.front().ring >= 1) cheapTitle();
    }

    void cheapTitle() {
        const TeamNew& club = gameState().userTeam;
        Int total = club.deadCap - club.capCarry;
        for (const PlayerNew& p : store().fetch<PlayerNew>(field(&PlayerNew::team) == club.name))
            if (!p.salary.empty() && !p.guarantee.empty()) total += p.salary[0] + p.guarantee[0];
        if (total < gameState().salaryCapAmount - cheapTitleMargin)
            earn(&GenMan::winBowlCheap, "winBowlCheap");
    }

    void lateRoundFind() {
        if (gm_.drftStud) return;
        const auto picks =
            store().fetch<PlayerNew>(field(&PlayerNew::draftSeason) == gameState().curSeason &&
                                     field(&PlayerNew::draftTeam) == gameState().userTeam.name &&
                                     field(&PlayerNew::draftNum) >= lateRoundFirstIndex);
        for (const PlayerNew& p : picks)
            if (p.potRatingOVR > lateRoundStudPotential) {
                earn(&GenMan::drftStud, "drftStud");
                return;
            }
    }

    void seasonReview() {
        const GameState& state = gameState();
        const Int last =
            state.curWeek > seasonLengthDivisor() ? state.curSeason : state.curSeason - 1;
        if (last < state.initialSeason) return;
        const std::array<LeagueBest, 5> bests{{
            {by(&SeasonRecord::pointsAgainst), &GenMan::tmSznDefPnt, "tmSznDefPnt"},
            {by(&SeasonRecord::pointsFor, false), &GenMan::tmSznOffPnt, "tmSznOffPnt"},
            {by(&SeasonRecord::rushYardsFor, false), &GenMan::tmSznRushYd, "tmSznRushYd"},
            {by(&SeasonRecord::passYardsFor, false), &GenMan::tmSznPassYd, "tmSznPassYd"},
            {by(&SeasonRecord::timeOfPoss, false), &GenMan::tmSznPoss, "tmSznPoss"},
        }};
        Int hallOfFamers = 0;
        for (Int s = state.initialSeason; s <= last; ++s) {
            // A season of the career without the GM's row has nothing to review.
            auto g = store().first<GenManSeason>(field(&GenManSeason::season) == s);
            if (!g) continue;
            hallOfFamers += store().count<PlayerNew>(field(&PlayerNew::hofInductYear) > 0 &&
                                                     field(&PlayerNew::draftSeason) == s &&
                                                     field(&PlayerNew::draftTeam) == g->team);
            for (const LeagueBest& best : bests) {
                auto top =
                    store().first<SeasonRecord>(field(&SeasonRecord::season) == s, {best.order});
                if (top && top->teamName == g->team) earn(best.flag, best.key);
            }
            if (g->ring >= 1 && g->regLoss + g->regTie == 0) earn(&GenMan::tmSznPerf, "tmSznPerf");
        }
        if (hallOfFamers >= 1) earn(&GenMan::plyrHof, "plyrHof");
        if (hallOfFamers >= hallOfFamersForMax) earn(&GenMan::plyrHofMax, "plyrHofMax");
    }

    void draftedPlayers() {
        std::vector<PlayerNew> drafted;
        for (const GenManSeason& g : seasons_) {
            auto players = store().fetch<PlayerNew>(field(&PlayerNew::draftTeam) == g.team &&
                                                    field(&PlayerNew::draftSeason) == g.season);
            drafted.insert(drafted.end(), players.begin(), players.end());
        }
        for (const PlayerNew& p : drafted) {
            if (auto career = store().first<GameStat>(field(&GameStat::season) == 0 &&
                                                      field(&GameStat::playerIden) == p.iden))
                for (const CareerMark& mark : careerMarks)
                    if ((*career).*mark.stat > mark.beyond) earn(mark.flag, mark.key);
            for (const Award& a : store().fetch<Award>(field(&Award::playerIden) == p.iden &&
                                                       field(&Award::mvp) == 1)) {
                earn(&GenMan::plyrMvp, "plyrMvp");
                if (a.season == p.draftSeason) earn(&GenMan::plyrMvpRook, "plyrMvpRook");
            }
        }
    }

    void collections() {
        for (const GenManSeason& g : seasons_) {
            if (g.ring != 1) continue;
            collect(&GenMan::winBowlTm, g.team);
            for (const StaffSeason& row : store().fetch<StaffSeason>(
                     field(&StaffSeason::season) == g.season && field(&StaffSeason::ring) == 1)) {
                if (!contains(row.team, g.team)) continue;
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
    std::vector<GenManSeason> seasons_;
};

}  // namespace

std::string_view defensiveFront(std::string_view scheme) {
    for (const FrontOf& f : fronts)
        if (f.scheme == scheme) return f.front;
    return "";
}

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

void checkGmAchievements(std::string_view trigger) {
    store().write([&](WriteTx& tx) {
        if (GenMan* gm = tx.first<GenMan>()) achievementsWriteBody(tx, *gm, trigger);
    });
}

}  // namespace ostrel
