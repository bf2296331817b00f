// In-game injuries: who can be hurt, how long for, the physio, the row and the rebuild.
#include <gtest/gtest.h>

#include <tuple>

#include "core/random.h"
#include "players/team_ratings.h"
#include "records/game_state.h"
#include "store/store.h"
#include "support/game_fixture.h"

namespace ostrel {
namespace {

// Checks injuries from the length of a single one to the rating of a club that has lost a player.
// The later tests prepare an engine from the store, choose which club has the ball and repeat the
// injury check until a row is added to the log. They then look at that row, the hurt player's
// line, the rebuilt lineups and the result taken from the engine. Set-up must come last among the
// store changes, because the game works from what it read then.
TEST(InjuryOutcome, LengthsAndTheRehabOfThePhysio) {
    seedRandom(5);
    for (int i = 0; i < 500; ++i) {
        for (Int base = 0; base <= 12; ++base) {
            // Severity 8 is the serious case, where the base is added: a base of 12 gives 20
            // weeks. With no rehab nothing is taken off, so the length is exact.
            EXPECT_EQ(injuryOutcome(8, base, 0).weeks, base + 8);
            const InjuryOutcome rehabbed = injuryOutcome(8, base, 60);
            EXPECT_TRUE(rehabbed.serious);
            // Rehab of 60 may take up to 6 weeks off, so a base of 12 ends between 14 and 20.
            EXPECT_GE(rehabbed.weeks, std::max<Int>(base + 2, 1));
            EXPECT_LE(rehabbed.weeks, base + 8);
        }
        for (Int severity = 1; severity <= 7; ++severity) {
            // Below 8 the base plays no part and the severity is the length in weeks.
            EXPECT_EQ(injuryOutcome(severity, 12, 0).weeks, severity);
            const InjuryOutcome minor = injuryOutcome(severity, 12, 60);
            EXPECT_FALSE(minor.serious);
            // Here rehab takes off 3 weeks at most and never goes below one: severity 7 ends
            // between 4 and 7, severity 2 between 1 and 2.
            EXPECT_GE(minor.weeks, std::max<Int>(severity - 3, 1));
            EXPECT_LE(minor.weeks, severity);
        }
    }
    StaffSkill physio;
    physio.injPrevent = 90;
    physio.ALLavg = 80;
    physio.rehabBone = 50;
    physio.rehabMuscle = 50;
    EXPECT_EQ(physioValues(physio).prevention, 17);
    // The same 60 that the loops above use, so their ranges are the ones this physio can bring
    // about.
    EXPECT_EQ(physioValues(physio).rehab, 60);
}

class InGameInjuries : public testing::GameFixture {
  protected:
    // Checks until someone is hurt; false when nobody ever is.
    bool injureSomeone(GameEngine& e) {
        // One check seldom hurts anyone, so many are made, with a limit for the tests in which
        // nobody can be hurt.
        for (int i = 0; i < 20000; ++i) {
            e.curPlayType = PlayType::rush;
            // The log is the sign of an injury: a check that hurts nobody adds no row.
            const std::size_t before = e.gameLogRows.size();
            e.checkInGameInjury();
            if (e.gameLogRows.size() > before) return true;
        }
        return false;
    }
};

TEST_F(InGameInjuries, NobodyIsHurtWithInjuriesOff) {
    addRoster("AAA", 75);
    addRoster("HHH", 75);
    GameEngine e;
    prepare(e);
    // Full rosters and many checks, so a setting that was ignored would be bound to show up as a
    // row. The tests that want injuries raise the setting to 3 themselves.
    for (int i = 0; i < 3000; ++i) e.checkInGameInjury();
    EXPECT_TRUE(e.gameLogRows.empty());
}

TEST_F(InGameInjuries, OnlyTheUnitsOnTheFieldCanBeHurt) {
    addRoster("AAA", 75);
    addRoster("HHH", 75);
    GameEngine e;
    prepare(e);
    // Gives AAA the ball, so its offence and the defence of HHH are on the field and the other two
    // units are not.
    e.possessionIdx = 0;
    for (const GameStatTemp& line : e.gameLines) {
        const bool offence = line.team == "AAA";
        const bool kicker = line.playerPos == "K" || line.playerPos == "P";
        const bool onField =
            offence ? isOffensivePosition(line.playerPos) : isDefensivePosition(line.playerPos);
        // A line whose injury weight is zero is no candidate even on the field; that is how a
        // player taken out of the lineup is passed over.
        EXPECT_EQ(e.isInjuryCandidate(line), !kicker && onField && line.probInjury > 0)
            << line.playerPos;
        if (kicker) {
            EXPECT_FALSE(e.isInjuryCandidate(line));
        }
    }
}

TEST_F(InGameInjuries, AnInjuryIsLoggedMarkedAndTheLineupsRebuilt) {
    gameState().injurySetting = 3;
    // These two are the only players, and the backup has no line while the starter is fit. With
    // HHH in possession the injury can fall on nobody but the starter.
    const PlayerNew first = addPlayer("HHH", "QB", 85);
    const PlayerNew second = addPlayer("HHH", "QB", 70);
    store().write([&](WriteTx& tx) {
        for (TeamRating* r : tx.query<TeamRating>(field(&TeamRating::teamName) == "HHH"))
            tx.update(*r, [](TeamRating& x) {
                // Set by hand to values the players do not produce, so a rating worked out afresh
                // can be told from the stored one.
                x.passOffLine = 61;
                x.passDefLine = 62;
            });
    });
    GameEngine e;
    prepare(e);
    e.possessionIdx = 1;
    // The row takes its clock from this text and its quarter from the field below, which gives
    // "07:30 - Q2".
    e.snapClockText = "07:30";
    e.curQuarter = 2;
    ASSERT_TRUE(injureSomeone(e));
    const GameLogNew& row = e.gameLogRows.back();
    EXPECT_EQ(row.logType, "Injury");
    EXPECT_EQ(row.downPosition, "INJURY");
    EXPECT_EQ(row.playType, "INJURY");
    EXPECT_EQ(row.timeOnClock, "07:30 - Q2");
    EXPECT_EQ(row.playerIden, first.iden);
    // Searching backwards from position 0 can match at the very start alone, so this asks whether
    // the text begins with the word.
    EXPECT_EQ(row.playDetail.rfind("INJURY: ", 0), 0u);
    EXPECT_NE(row.playDetail.find("QB HHH0 (QB) "), std::string::npos);
    // He was healthy before, so the wording for a worsened injury must not appear.
    EXPECT_EQ(row.playDetail.find("worsened"), std::string::npos);

    GameStatTemp* hurt = e.gameLineOfPlayer(first.iden);
    EXPECT_TRUE(hurt->injured && hurt->injuryNew);
    EXPECT_GE(hurt->injuryLength, 1);
    EXPECT_LE(hurt->injuryLength, 20);
    EXPECT_NE(row.playDetail.find(hurt->injuryType), std::string::npos);
    // The backup had no line before the injury, so finding one shows that the lineups were built
    // again.
    ASSERT_NE(e.gameLineOfPlayer(second.iden), nullptr);
    EXPECT_EQ(e.passerLines[1], e.gameLineOfPlayer(second.iden));
    // The injured club is rated afresh from its players (the hand-set lines are gone) and its
    // factors are rebuilt from that rating in the home order; the store keeps its old one
    // until the game is stored.
    const TeamRating stored = *store().first<TeamRating>(field(&TeamRating::teamName) == "HHH");
    const TeamRating fresh = computeTeamRating("HHH", stored.teamIden);
    EXPECT_EQ(stored.passOffLine, 61);
    EXPECT_NE(fresh.passOffLine, 61);
    // Defence first, as for any home club: slot 0 is used when the away club has the ball.
    EXPECT_EQ(e.homeTeamFactors.sack, (std::array<Int, 2>{fresh.passDefLine, fresh.passOffLine}));
    const GameResult result = e.takeResult();
    // Nobody at the away club was hurt, so it carries no new rating.
    EXPECT_FALSE(result.rerated[0]);
    ASSERT_TRUE(result.rerated[1]);
    EXPECT_EQ(std::tie(result.rerated[1]->overall, result.rerated[1]->passOffLine,
                       result.rerated[1]->passDefLine),
              std::tie(fresh.overall, fresh.passOffLine, fresh.passDefLine));
}

// Every rating of the row, for comparing two of them whole.
auto allRatings(const TeamRating& r) {
    // The tuple holds references and copies nothing. A rating passed as a temporary therefore
    // lasts just for the expression that compares it, and the tuple must not be kept longer.
    return std::tie(r.overall, r.offense, r.defense, r.sPassOff, r.dPassOff, r.rushOff, r.sPassDef,
                    r.dPassDef, r.rushDef, r.passOffLine, r.rushOffLine, r.sPassOffSkill,
                    r.dPassOffSkill, r.rushOffSkill, r.passDefLine, r.rushDefLine, r.sPassDefSkill,
                    r.dPassDefSkill, r.rushDefSkill, r.fieldGoal);
}

// A home club that takes every turn of the rating: schemes of its first head coach, the
// user's depth chart, moods and playbooks, players who are hurt, playing hurt, suspended or out
// of their sheet's position.
class RatedAfterInjury : public InGameInjuries {
  protected:
    void SetUp() override {
        InGameInjuries::SetUp();
        gameState().injurySetting = 3;
        gameState().userTeam.name = "HHH";
        addStaff("HHH", "Head Coach", 70, [](StaffNew& m, StaffSkill&) {
            m.offStyle = "Smashmouth";
            m.defStyle = "3-4 Zone";
        });
        // A second head coach with other schemes: if he were used instead of the first, fit and
        // rating would change.
        addStaff("HHH", "Head Coach", 70, [](StaffNew& m, StaffSkill&) {
            m.offStyle = "Air Raid";
            m.defStyle = "4-3 Man";
        });
        addRoster("HHH", 80);
        // Counts the players so that moods, depth order and playbooks vary from one to the next
        // yet are the same on every run.
        Int turn = 0;
        store().write([&](WriteTx& tx) {
            for (PlayerNew* p : tx.query<PlayerNew>(field(&PlayerNew::team) == "HHH")) {
                ++turn;
                tx.update(*p, [&](PlayerNew& x) {
                    // The remainder is taken before the addition, so morale stays within 40 to 99:
                    // turn 1 gives 47 and turn 9 gives 40 + 63 % 60 = 43. Chemistry stays within
                    // 30 to 99 in the same way.
                    x.morale = 40 + turn * 7 % 60;
                    x.chemistry = 30 + turn * 11 % 70;
                    x.posOrder = static_cast<double>(turn % 5);  // against the ratings
                });
                // One player in three has a playbook, so both the case with one and the case
                // without are rated.
                if (turn % 3 == 0) {
                    Playbook book;
                    book.playerIden = p->iden;
                    // These are the two schemes of the first head coach, so the playbooks bear on
                    // the rating.
                    book.smashmouth = book.threeFourZone = 50 + turn;
                    tx.add(book);
                }
            }
        });
        // These are added after the loop and rated well above the roster's 80, so letting in one
        // who is out, or dropping one who plays hurt, would shift the rating.
        addPlayer("HHH", "QB", 95, [](PlayerNew& p, Skill&) { p.injuryFlag = true; });
        addPlayer("HHH", "RB", 94,
                  [](PlayerNew& p, Skill&) { p.injuryFlag = p.playInjFlag = true; });
        addPlayer("HHH", "CB", 96, [](PlayerNew& p, Skill&) { p.suspFlag = true; });
        // Plays receiver while his base position and his sheet both say back, so the rating has to
        // deal with the mismatch.
        addPlayer("HHH", "WR", 93, [](PlayerNew& p, Skill& s) {
            p.basePosition = "RB";
            s.playerPosition = "RB";
        });
    }
};

TEST_F(RatedAfterInjury, TheClubIsRatedAsTheStoreRatesIt) {
    GameEngine e;
    prepare(e);
    e.possessionIdx = 1;
    ASSERT_TRUE(injureSomeone(e));
    // The second injury rates the club again. The rating must come out the same as a single
    // reading of the store and must not build on the first one.
    ASSERT_TRUE(injureSomeone(e));
    const TeamRating stored = *store().first<TeamRating>(field(&TeamRating::teamName) == "HHH");
    const GameResult result = e.takeResult();
    ASSERT_TRUE(result.rerated[1]);
    EXPECT_EQ(allRatings(*result.rerated[1]), allRatings(computeTeamRating("HHH", stored.teamIden)));
    EXPECT_NE(result.rerated[1]->passOffLine, 75);
}

// The game reads nothing after set-up, so it may be played on another thread: a change to the
// store meanwhile is not seen, and the club is rated as set-up read it.
TEST_F(RatedAfterInjury, TheClubIsRatedAsSetUpReadIt) {
    GameEngine e;
    prepare(e);
    // Taken before the store changes below, since a rating read afterwards would leave out the
    // quarterbacks.
    const TeamRating asSetUp = computeTeamRating("HHH", "");
    // Every quarterback is hurt after set-up.
    store().write([&](WriteTx& tx) {
        for (PlayerNew* p : tx.query<PlayerNew>(field(&PlayerNew::team) == "HHH" &&
                                                field(&PlayerNew::position) == "QB"))
            tx.update(*p, [](PlayerNew& x) {
                x.injuryFlag = true;
                // Cleared too, because a hurt player with this flag set goes on playing and would
                // still be rated.
                x.playInjFlag = false;
            });
    });
    e.possessionIdx = 1;
    ASSERT_TRUE(injureSomeone(e));
    const GameResult result = e.takeResult();
    ASSERT_TRUE(result.rerated[1]);
    EXPECT_EQ(allRatings(*result.rerated[1]), allRatings(asSetUp));
}

TEST_F(InGameInjuries, ARecurrenceDoesNotNameTheInjury) {
    gameState().injurySetting = 3;
    addPlayer("AAA", "QB", 85, [](PlayerNew& p, Skill&) {
        // Hurt but playing on, so he still starts and can be injured again. He is the only player
        // of either club, so he is the one who is hurt.
        p.injuryFlag = true;
        p.playInjFlag = true;
    });
    GameEngine e;
    prepare(e);
    e.possessionIdx = 0;
    ASSERT_TRUE(injureSomeone(e));
    const std::string& text = e.gameLogRows.back().playDetail;
    const bool worsened = text.ends_with(" - it looks like he's worsened an existing injury") ||
                          text.ends_with(" - it looks like a reoccurance of existing injury");
    EXPECT_TRUE(worsened) << text;
    // The type is still kept on the player's line, although the text of the row leaves it out.
    EXPECT_FALSE(e.gameLines.front().injuryType.empty());
}

TEST_F(InGameInjuries, AHeadPhysioPreventsSome) {
    gameState().injurySetting = 3;
    addPlayer("AAA", "QB", 85);
    addStaff("AAA", "Head Physio", 80, [](StaffNew&, StaffSkill& s) {
        s.injPrevent = 1000;  // prevention above 100: nothing gets through
    });
    GameEngine e;
    prepare(e);
    e.possessionIdx = 0;
    // The quarterback is the only player who could be hurt, so false after the whole run of checks
    // means that each injury was prevented.
    EXPECT_FALSE(injureSomeone(e));
}

}  // namespace
}  // namespace ostrel
