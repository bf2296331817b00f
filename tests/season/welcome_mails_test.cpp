// The welcome mails of a new save: their texts, and that they come once, in week 1 of the
// save's first season, to an inbox that holds nothing yet.
#include "season/welcome_mails.h"

#include <gtest/gtest.h>

#include "league_fixture.h"
#include "records/news.h"

namespace ostrel::testing {
namespace {

// Checks when the welcome mails of a new save are sent and what they say. The set-up makes them
// due: a first season of 2026, HBR as the user's club, a named general manager and an owner's
// minimum finish. The first test sends them, compares the stored records with the expected texts
// and then asks again, which must add nothing. The second moves the calendar or fills the inbox
// before asking, and expects a refusal with the inbox left as it was.
class WelcomeMailsTest : public LeagueTest {
  protected:
    void SetUp() override {
        LeagueTest::SetUp();
        gameState().initialSeason = 2026;
        gameState().userTeam = team("HBR");
        gm.forename = "Ada";
        gm.surname = "Quill";
        // The rank reaches the player only as a word: 12 must come out as "Playoffs" in the first
        // mail's body below.
        changeRow("HBR", [](SeasonRecord& r) { r.ownerExpectRankMin = 12; });  // "Playoffs"
    }
    GenMan gm;
};

TEST_F(WelcomeMailsTest, ThreeMailsWithTheOwnersMinimumAndTheWaysToTheTabs) {
    ASSERT_TRUE(sendWelcomeMailsIfDue(gm));
    const std::vector<MailSocial> mails = store().fetch<MailSocial>();
    // Asserted, because the loop below indexes the three expected entries by mail position.
    ASSERT_EQ(mails.size(), 3u);
    struct Expected {
        const char* detail;
        const char* subject;
        const char* body;
    };
    const Expected expected[] = {
        {"Expectations", "Welcome To HBR",
         "Hi Ada Quill, great to have you join the team. Playoffs is the minimum we expect this "
         "year. If you think you can deliver more, we may be able to increase Staff budget."},
        {"Roster", "Meet The Players",
         "Use the 'Team' tab to view the roster and explore trades or free agency pickups to "
         "improve."},
        {"Office", "Meet Your Staff",
         "Use the 'Office' tab to view your backroom team and their insight, such as injury "
         "reports or scouted college prospects."},
    };
    // Compared by position, so the order of the fetched mails counts too: Expectations, Roster,
    // Office.
    for (std::size_t i = 0; i < mails.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mails[i].detail, expected[i].detail);
        EXPECT_EQ(mails[i].subject, expected[i].subject);
        EXPECT_EQ(mails[i].body, expected[i].body);
        EXPECT_EQ(mails[i].type, "Mail");
        EXPECT_EQ(mails[i].season, 2026);
        EXPECT_EQ(mails[i].week, 1);
        EXPECT_EQ(mails[i].preSeasonWeek, 0);
        EXPECT_TRUE(mails[i].senderIden.empty());
        EXPECT_FALSE(mails[i].readFlag);
    }
    // Once: the inbox holds them now.
    EXPECT_FALSE(sendWelcomeMailsIfDue(gm));
    EXPECT_EQ(store().count<MailSocial>(), 3);
}

TEST_F(WelcomeMailsTest, NoneOutsideTheFirstWeekOfTheFirstSeasonOrToAnInboxWithAnything) {
    struct Case {
        const char* what;
        Int season, week;
        bool postFirst;
    };
    // Each case breaks one condition and leaves the others as they would be for mails that are
    // due.
    const Case cases[] = {
        {"week 2", 2026, 2, false},
        {"the off-season", 2026, 0, false},
        {"a later season's week 1", 2027, 1, false},
        {"an inbox with a post already", 2026, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so that a refusal comes from the case's own season, week or post.
        store().write([](WriteTx& tx) { tx.removeEvery<MailSocial>(); });
        if (c.postFirst) {
            MailSocial post;
            // A post of another type than "Mail" is enough to hold the welcome mails back.
            post.type = "Social";
            store().write([&](WriteTx& tx) { tx.add(post); });
        }
        gameState().curSeason = c.season;
        gameState().curWeek = c.week;
        EXPECT_FALSE(sendWelcomeMailsIfDue(gm));
        EXPECT_EQ(store().count<MailSocial>(), c.postFirst ? 1 : 0);
    }
}

}  // namespace
}  // namespace ostrel::testing
