// Discipline events: suspensions with their mail and post, the weeks each kind of event may
// happen in, the training fight, and draws that stay inside small lists.
#include "season/discipline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/random.h"
#include "development_fixture.h"
#include "news/media_accounts.h"
#include "records/gm.h"
#include "records/news.h"

namespace ostrel {
namespace {

TEST(Discipline, FrontWeightedDrawsStayInsideTheList) {
    // The counts sit on both sides of each reach. With a reach of 20 the draw covers 21 places, 0
    // to 20, so lists of 20, 21 and 30 test the edge; 401 does the same for 400.
    for (Int reach : {20, 400})
        for (Int count : {1, 2, 5, 20, 21, 30, 401, 900}) {
            Int highest = 0;
            for (int i = 0; i < 3000; ++i) {
                const Int index = frontWeightedIndex(count, reach);
                ASSERT_GE(index, 0);
                ASSERT_LT(index, count);
                highest = std::max(highest, index);
            }
            // The list length is not the only limit: in a list of 900 with a reach of 20, no index
            // may pass 20.
            EXPECT_LE(highest, reach) << count;
        }
    // An empty list gives -1, so a caller has to check the result before using it as an index.
    EXPECT_EQ(frontWeightedIndex(0, 20), -1);
}

TEST(Discipline, OffenceLengths) {
    // A length is later expected between low and high, both included, so a row with them swapped
    // would leave no valid length.
    for (const Offence& o : offenceTable) EXPECT_LE(o.low, o.high) << o.text;
    // Rows are addressed by position here and below, so inserting or reordering offences shifts
    // these checks even if the texts stay the same.
    EXPECT_EQ(offenceTable[3].text, "Personal Conduct (Burglary)");
    EXPECT_EQ(offenceTable[3].low, 3);
    for (std::size_t r : {15, 16, 17}) EXPECT_EQ(offenceTable[r].high, 17);
    for (std::size_t r : {18, 19}) EXPECT_EQ(offenceTable[r].low, 6);
}

// Sets up a league with two clubs, HBR being the user's, and six players each for both clubs and
// the free agents. The helpers add HBR's leaders, run the events and fetch the resulting messages.
class DisciplineTest : public testing::DevelopmentTest {
  protected:
    void SetUp() override {
        // The base set-up has to come first: addPlayer dates its sheets with the current season
        // set there.
        DevelopmentTest::SetUp();
        for (const char* club : {"HBR", "KPT"}) addClub(club);
        store().write([](WriteTx& tx) {
            GenMan gm;
            gm.team = "HBR";
            tx.add(gm);
            seedMediaAccounts(tx);
        });
        // Called after the manager of HBR has been stored, so that the reload can pick up the
        // user's club.
        reloadUserTeam();
        for (const char* club : {"HBR", "KPT", "Free Agent"})
            for (int i = 0; i < 6; ++i) addPlayer(club, i % 2 ? "WR" : "CB", 0);
    }

    // The club's head coach and co-ordinators with these discipline and management ratings.
    static std::string addLeaders(Int rating) {
        std::string head;
        for (const char* role : {"Head Coach", "Off Co-ord", "Def Co-ord"}) {
            const StaffNew member = addStaff(
                "HBR", role, 0, [&](StaffSkill& s) { s.discipline = s.management = rating; });
            // Only the head coach's iden is handed back, because he is the expected sender of the
            // club's mails.
            if (std::string(role) == "Head Coach") head = member.iden;
        }
        return head;
    }

    // Repeats the events in one and the same week, each run in its own write. The week never
    // advances, so a suspension from one run can still stand in the next.
    static void weeks(Int week, int count) {
        gameState().curWeek = week;
        for (int i = 0; i < count; ++i) store().write([](WriteTx& tx) { runDisciplineEvents(tx); });
    }

    static std::vector<MailSocial> news(const std::string& type, const std::string& detail) {
        return store().fetch<MailSocial>(field(&MailSocial::type) == type &&
                                         field(&MailSocial::detail) == detail);
    }
};

TEST_F(DisciplineTest, ASuspensionWritesTheUsersMailAndTheLeaguesPost) {
    const std::string head = addLeaders(99);
    weeks(5, 60);
    const auto suspended = store().fetch<PlayerNew>(field(&PlayerNew::suspFlag) == true);
    // The draws are random, so the test asks for a minimum; without it the loop below could pass
    // with hardly anything to check.
    ASSERT_GE(suspended.size(), 4u);
    const auto mails = news("Mail", "Suspension");
    const auto posts = news("Social", "Suspension");
    for (const PlayerNew& p : suspended) {
        auto about = [&](const MailSocial& m) { return m.playerIden == p.iden; };
        const auto mail = std::ranges::find_if(mails, about);
        const auto post = std::ranges::find_if(posts, about);
        // A suspended free agent gets neither; another club's player only the post.
        EXPECT_EQ(mail != mails.end(), p.team == "HBR") << p.team;
        EXPECT_EQ(post != posts.end(), p.team != "Free Agent") << p.team;
        if (post != posts.end()) {
            EXPECT_FALSE(post->body.empty());
            EXPECT_FALSE(post->hashtag.empty());
            EXPECT_FALSE(post->senderIden.empty());
            EXPECT_EQ(post->week, 5);
        }
        // What follows concerns the mail alone, so players outside the user's club end here.
        if (mail == mails.end()) continue;
        EXPECT_EQ(mail->senderIden, head);
        EXPECT_EQ(mail->subject, p.fullName() + " Suspension");
        const std::string who = p.basePosition + " " + p.fullName();
        // A failed drug test has a fixed length and its own wording. Any other reason must be the
        // text of an offence row, with a length inside that row's range.
        if (p.suspReason == "PEDs") {
            EXPECT_EQ(p.suspLen, 6);
            EXPECT_EQ(mail->body, who +
                                      " has been suspended for 6 games with traces of "
                                      "Performance Enhancing Drugs found in recent sample.");
        } else {
            EXPECT_EQ(mail->body, "Effective immediately, your " + who + " will be suspended for " +
                                      std::to_string(p.suspLen) + " games for " + p.suspReason +
                                      ". Please take any further action you deem appropriate");
            const auto row = std::ranges::find(offenceTable, p.suspReason, &Offence::text);
            // This has to be an ASSERT, since the row is dereferenced right after it.
            ASSERT_NE(row, offenceTable.end()) << p.suspReason;
            EXPECT_GE(p.suspLen, row->low);
            EXPECT_LE(p.suspLen, row->high);
        }
    }
}

TEST_F(DisciplineTest, NothingHappensInTheLastRegularWeekOrThePlayoffs) {
    addLeaders(0);  // a fight every week it may happen
    // The fixture sets a season of 18 weeks, so 18 is the last regular week and 20 lies beyond it.
    weeks(18, 100);
    weeks(20, 100);
    EXPECT_EQ(store().count<MailSocial>(), 0);
    EXPECT_EQ(store().count<PlayerNew>(field(&PlayerNew::suspFlag) == true), 0);
}

TEST_F(DisciplineTest, DrugTestsEndAfterWeek11AndFightsStartInWeek2) {
    addLeaders(0);
    weeks(1, 100);
    EXPECT_TRUE(news("Mail", "Discipline").empty());
    // Week 1 may already have produced failed tests, so their number is taken as a baseline; the
    // 150 runs in week 12 must not add to it.
    const Int earlier = store().count<PlayerNew>(field(&PlayerNew::suspReason) == "PEDs");
    weeks(12, 150);
    EXPECT_EQ(store().count<PlayerNew>(field(&PlayerNew::suspReason) == "PEDs"), earlier);
}

// Coaches rated 0 make the fight a certainty each week (unless the drawn player is already
// suspended); the user's six players are fewer than the 21 places the draw may reach.
TEST_F(DisciplineTest, UnruledCoachesMeanAFightAlmostEveryWeekEvenWithASmallRoster) {
    const std::string head = addLeaders(0);
    weeks(3, 10);
    const auto fights = news("Mail", "Discipline");
    // Ten runs need not give ten fights, because a drawn player who is already suspended causes
    // none. Half of them leaves room for that.
    EXPECT_GE(fights.size(), 5u);
    for (const MailSocial& fight : fights) {
        const PlayerNew fighter = *store().find<PlayerNew>(fight.playerIden);
        EXPECT_EQ(fighter.team, "HBR");
        EXPECT_EQ(fight.senderIden, head);
        EXPECT_EQ(fight.subject, "Fight During Training");
        EXPECT_EQ(fight.body, "Whilst we do look to train with some aggression, " +
                                  fighter.fullName() +
                                  " took that too far today leading to a brawl. Team chemistry "
                                  "isn't what it was, but will hopefully recover in the coming "
                                  "weeks.");
    }
}

TEST_F(DisciplineTest, WithoutAHeadCoachTheMailHasNoSender) {
    // The co-ordinator alone, rated 0, is enough to let fights happen, while nobody holds the role
    // that signs the mail.
    addStaff("HBR", "Off Co-ord", 0, [](StaffSkill& s) { s.discipline = s.management = 0; });
    weeks(3, 5);
    const auto fights = news("Mail", "Discipline");
    // Stops the test if no fight took place, as the loop below would then pass without checking a
    // single sender.
    ASSERT_FALSE(fights.empty());
    for (const MailSocial& fight : fights) EXPECT_TRUE(fight.senderIden.empty());
}

TEST_F(DisciplineTest, AnEmptyLeagueDrawsNobody) {
    // The players themselves stay stored and only their sheets go, so this covers draws that find
    // no sheet to pick from.
    store().write([](WriteTx& tx) { tx.removeAll<Skill>({}); });
    addLeaders(0);
    weeks(3, 50);
    // Even with leaders rated 0, an empty draw must pass quietly and leave neither mail nor post.
    EXPECT_EQ(store().count<MailSocial>(), 0);
}

}  // namespace
}  // namespace ostrel
