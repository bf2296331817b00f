// The new-season roll-over over a whole league whose season has just ended: the league it
// leaves, a roll-over resumed after each stage in turn, and a repeated call.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <variant>

#include "core/random.h"
#include "league/era_salaries.h"
#include "records/draft_pick.h"
#include "records/game.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/news.h"
#include "records/staff.h"
#include "records/team.h"
#include "rollover_league.h"
#include "season/new_season_rollover.h"
#include "season/owner_expectation.h"
#include "season/stat_pruning.h"
#include "support/temp_store.h"
#include "tables/league_layout.h"

namespace ostrel {
namespace {

using testing::finishedSeason;
constexpr Int newSeason = finishedSeason + 1;

class RolloverTest : public testing::StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        testing::useFinishedSeasonLeague();
    }
};

TEST_F(RolloverTest, LeavesTheLeagueAtTheStartOfTheNewSeason) {
    const auto activeBefore = store().fetch<PlayerNew>(field(&PlayerNew::retireYear) == 0 &&
                                                       field(&PlayerNew::draftSeason) < newSeason &&
                                                       field(&PlayerNew::team) != "Rookie");
    const GenMan gmBefore = *store().first<GenMan>();
    runNewSeasonRollover();

    const GameDetails details = *firstGameDetails();
    EXPECT_EQ(details.season, newSeason);
    EXPECT_EQ(details.week, 0);
    EXPECT_EQ(details.preSeasonWeek, 1);
    EXPECT_EQ(details.seasonProgressStage, rolloverStageCount);
    EXPECT_EQ(details.draftPickIndex, 0);
    EXPECT_EQ(gameState().curSeason, newSeason);

    // Seven picks a club two drafts ahead, numbered 1 to 32 in every round.
    const auto picks = store().fetch<DraftPickNew>(field(&DraftPickNew::season) == newSeason + 2);
    ASSERT_EQ(picks.size(), 224u);
    std::map<Int, std::set<Int>> numbers;
    for (const DraftPickNew& p : picks) {
        EXPECT_EQ(p.curTmIden, p.origTmIden);
        EXPECT_FALSE(p.complete);
        numbers[p.round].insert(p.pickNum);
    }
    for (Int round = 1; round <= draftRounds; ++round) EXPECT_EQ(numbers[round].size(), 32u);

    // One new season row per club, with the owner's target and the budget it gives.
    const auto rows = store().fetch<SeasonRecord>(field(&SeasonRecord::season) == newSeason);
    ASSERT_EQ(rows.size(), 32u);
    for (const SeasonRecord& r : rows) {
        EXPECT_EQ(r.ownerExpectRank, r.ownerExpectRankMin);
        EXPECT_EQ(r.ownerStfBudget, ownerStaffBudget(r.ownerExpectRank));
        EXPECT_GE(r.ovrPower, 1);  // ranked by the roll-over's power rankings
    }
    for (const TeamNew& club : store().fetch<TeamNew>()) {
        EXPECT_EQ(club.deadCap, 0);
        EXPECT_GE(club.capCarry, 0);
        EXPECT_LE(club.capCarry, 20'000'000);
    }

    // Only the record holders of finished seasons stay among the per-game lines, the season
    // totals stay, and last season's best passing game beat the older one.
    const auto perGame =
        store().fetch<GameStat>(field(&GameStat::season) > 0 && field(&GameStat::week) > 0);
    EXPECT_LE(perGame.size(), 13u);
    EXPECT_TRUE(store().first<GameStat>(field(&GameStat::passYd) == 450));
    EXPECT_TRUE(store().first<GameStat>(field(&GameStat::defInt) == 3));
    EXPECT_FALSE(store().first<GameStat>(field(&GameStat::passYd) == 300));
    EXPECT_TRUE(
        store().first<GameStat>(field(&GameStat::passYd) == 900 && field(&GameStat::week) == 0));

    // No mail of earlier seasons; the owner's expectations for the new one.
    EXPECT_EQ(store().count<MailSocial>(field(&MailSocial::season) < newSeason), 0);
    auto mail = store().first<MailSocial>(field(&MailSocial::detail) == "Expectations");
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->season, newSeason);
    EXPECT_EQ(mail->subject.rfind("Season Expectations: ", 0), 0u);
    EXPECT_EQ(store().count<GamePlayByPlay>(), 0);
    EXPECT_GT(store().count<GameNew>(field(&GameNew::season) == newSeason), 0);

    // The GM's finished season is closed and the new one opened.
    const GenMan gm = *store().first<GenMan>();
    EXPECT_EQ(gm.seasonRecord.size(), 2u);
    EXPECT_EQ(
        gm.reputation - gmBefore.reputation,
        gmSeasonScore(*store().first<SeasonRecord>(field(&SeasonRecord::season) == finishedSeason &&
                                                   field(&SeasonRecord::teamName) == gm.team)));
    EXPECT_EQ(store().first<GenManSeason>(field(&GenManSeason::season) == finishedSeason)->rank, 1);
    EXPECT_TRUE(store().first<GenManSeason>(field(&GenManSeason::season) == newSeason));

    // Every player active last season is a year older with one sheet and one award row of the
    // new season, unless he has retired since.
    Int aged = 0;
    for (const PlayerNew& before : activeBefore) {
        const PlayerNew after = *store().find<PlayerNew>(before.iden);
        if (after.retireYear != 0) continue;
        ++aged;
        EXPECT_EQ(after.age, before.age + 1);
        EXPECT_EQ(store().count<Skill>(field(&Skill::playerIden) == before.iden &&
                                       field(&Skill::season) == newSeason),
                  1);
        EXPECT_EQ(store().count<Award>(field(&Award::playerIden) == before.iden &&
                                       field(&Award::season) == newSeason),
                  1);
    }
    EXPECT_GT(aged, 1500);
}

// The stats stage moves every club player's career row behind the other rows, club by club in
// league order and each club's in the order its players were made; the rows keep their idens
// and figures. A free agent's career and a player with two career rows stay where they are.
TEST_F(RolloverTest, TheStatsStageGathersTheClubsCareerRowsAtTheEnd) {
    const std::string firstClub(teamNameList[0]), lastClub(teamNameList.back());
    const auto playersOf = [](const std::string& club) {
        auto players = store().fetch<PlayerNew>(field(&PlayerNew::team) == club);
        players.resize(3);
        return players;
    };
    const auto first = playersOf(firstClub), last = playersOf(lastClub);
    const PlayerNew freeAgent = *store().first<PlayerNew>(field(&PlayerNew::team) == "Free Agent");
    const auto career = [](const PlayerNew& player, Int passYd) {
        GameStat row;
        row.playerIden = player.iden;
        row.team = player.team;
        row.passYd = passYd;
        return row;
    };
    // Made against the order they end in, among other rows; the first club's last player has
    // two careers.
    store().write([&](WriteTx& tx) {
        for (std::size_t i = 0; i < 3; ++i) {
            tx.add(career(last[i], 100 + static_cast<Int>(i)));
            tx.add(career(freeAgent, 900 + static_cast<Int>(i)));
            if (i < 2) tx.add(career(first[i], 200 + static_cast<Int>(i)));
        }
        tx.add(career(first[2], 300));
        tx.add(career(first[2], 301));
        GameStat season = career(last[0], 50);
        season.season = finishedSeason;
        tx.add(season);
    });
    const auto before = store().fetch<GameStat>(field(&GameStat::week) == Int{0});

    GameDetails details = *firstGameDetails();
    Int stage = rolloverStageStats - 1;
    store().write([&](WriteTx& tx) { removeOldGameStats(tx, stage, details); });

    const auto after = store().fetch<GameStat>(field(&GameStat::week) == Int{0});
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.back().playerIden, last[2].iden);
    std::set<std::string> ours{freeAgent.iden};
    for (const auto* club : {&first, &last})
        for (const PlayerNew& player : *club) ours.insert(player.iden);
    using Row = std::pair<std::string, Int>;
    std::vector<Row> order;
    for (const GameStat& row : after)
        if (ours.contains(row.playerIden)) order.emplace_back(row.playerIden, row.passYd);
    const std::vector<Row> expected{
        {freeAgent.iden, 900}, {freeAgent.iden, 901}, {freeAgent.iden, 902}, {first[2].iden, 300},
        {first[2].iden, 301},  {last[0].iden, 50},    {first[0].iden, 200},  {first[1].iden, 201},
        {last[0].iden, 100},   {last[1].iden, 101},   {last[2].iden, 102}};
    EXPECT_EQ(order, expected);
    for (const GameStat& row : before) {
        const auto moved = store().find<GameStat>(row.iden);
        ASSERT_TRUE(moved);
        EXPECT_EQ(moved->passYd, row.passYd);
        EXPECT_EQ(moved->team, row.team);
    }
    EXPECT_EQ(stage, rolloverStageStats);
}

// Every stored value of every record of a class, in insertion order, with the idens of
// records made during the run replaced by their place among their class, so two runs can be
// compared field by field.
class LeagueImage {
  public:
    template <class... R>
    static LeagueImage of() {
        LeagueImage image;
        (image.name<R>(), ...);
        (image.take<R>(), ...);
        return image;
    }
    std::map<std::string, std::vector<std::vector<std::string>>> tables;

  private:
    template <class R>
    void name() {
        Int i = 0;
        for (const R& r : store().fetch<R>())
            labels_[r.iden] = tableOf<R>().name() + "#" + std::to_string(i++);
    }
    std::string text(const SqlValue& v) const {
        if (const auto* s = std::get_if<std::string>(&v)) {
            auto label = labels_.find(*s);
            return label != labels_.end() ? label->second : *s;
        }
        if (const auto* n = std::get_if<std::int64_t>(&v)) return std::to_string(*n);
        if (const auto* d = std::get_if<double>(&v)) return std::to_string(*d);
        return "null";
    }
    template <class R>
    void take() {
        auto& rows = tables[tableOf<R>().name()];
        for (const R& r : store().fetch<R>()) {
            std::vector<std::string> values;
            for (const auto& f : tableOf<R>().fields()) {
                if (f->name == "iden" || f->kind == FieldKind::Date || !f->isColumn()) continue;
                values.push_back(f->name + "=" + text(f->value(&r)));
            }
            rows.push_back(std::move(values));
        }
    }
    std::map<std::string, std::string> labels_;
};

LeagueImage leagueImage() {
    return LeagueImage::of<PlayerNew, Skill, Award, Playbook, Injury, GameStat, SeasonRecord,
                           TeamNew, TeamRating, DraftPickNew, GenMan, GenManSeason, StaffNew,
                           StaffSkill, StaffSeason, StaffAward, MailSocial, GameNew, GamePlayByPlay,
                           GameDetails>();
}

// A restart: the game state comes back from the save.
void restart() {
    resetGameState();
    reloadGameState();
    applySalaryCapEra(gameState().initialSeason);
}

TEST(RolloverResumeTest, StoppedAfterEachStageEndsAsOneUninterruptedRollover) {
    LeagueImage whole;
    {
        testing::TempDataDir dir;
        testing::useFinishedSeasonLeague(11);
        restart();
        runNewSeasonRollover();
        whole = leagueImage();
    }
    testing::TempDataDir dir;
    testing::useFinishedSeasonLeague(11);
    restart();
    for (Int stop = 1; stop <= rolloverStageCount; ++stop) {
        runNewSeasonRollover(stop);
        ASSERT_EQ(firstGameDetails()->seasonProgressStage, stop);
        restart();
    }
    const LeagueImage resumed = leagueImage();
    for (const auto& [table, rows] : whole.tables) {
        const auto& other = resumed.tables.at(table);
        ASSERT_EQ(rows.size(), other.size()) << table;
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (std::size_t f = 0; f < rows[i].size(); ++f)
                ASSERT_EQ(rows[i][f], other[i][f]) << table << " #" << i;
    }
}

TEST_F(RolloverTest, ACompletedRolloverOnlyUndoesPlayingHurt) {
    runNewSeasonRollover();
    const PlayerNew hurt = *store().first<PlayerNew>(field(&PlayerNew::team) != "Rookie" &&
                                                     field(&PlayerNew::retireYear) == 0);
    store().write([&](WriteTx& tx) {
        tx.update(*tx.find<PlayerNew>(hurt.iden), [](PlayerNew& p) { p.playInjFlag = true; });
    });
    const Int sheets = store().count<Skill>();
    const Int records = store().count<SeasonRecord>();
    runNewSeasonRollover();
    EXPECT_FALSE(store().find<PlayerNew>(hurt.iden)->playInjFlag);
    EXPECT_EQ(store().count<Skill>(), sheets);
    EXPECT_EQ(store().count<SeasonRecord>(), records);
    EXPECT_EQ(firstGameDetails()->season, newSeason);
}

}  // namespace
}  // namespace ostrel
