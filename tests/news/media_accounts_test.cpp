// The news records and the seeded author accounts.
#include "news/media_accounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "support/temp_store.h"

namespace ostrel {
namespace {

using MediaAccountsTest = testing::StoreTest;

// The iden is made when the row is constructed, without a store. Rows with the same content must
// still differ in it, because posts refer to their authors by iden.
TEST(NewsRecords, NewRowsAreBlankWithTheirOwnIden) {
    const MailSocial a, b;
    EXPECT_FALSE(a.iden.empty());
    EXPECT_NE(a.iden, b.iden);
    EXPECT_TRUE(a.type.empty() && a.detail.empty() && a.body.empty() && a.hashtag.empty() &&
                a.senderIden.empty());
    EXPECT_EQ(a.likes + a.shares + a.comments + a.season + a.week + a.preSeasonWeek, 0);
    EXPECT_FALSE(a.readFlag);
    const Media m = makeMedia("Fan", "Ann Lee", "AnnLee", 12, "", "female1");
    EXPECT_FALSE(m.iden.empty());
    EXPECT_NE(m.iden, makeMedia("Fan", "Ann Lee", "AnnLee", 12, "", "female1").iden);
    EXPECT_EQ(m.followers, 12);
    EXPECT_EQ(m.imageRef, "female1");
}

TEST_F(MediaAccountsTest, SeedingAddsTheRosterInOrder) {
    store().write([](WriteTx& tx) { seedMediaAccounts(tx); });
    const std::vector<Media> accounts = store().fetch<Media>();
    // ASSERT is needed here, since the loop and the fixed indexes below rely on the size.
    ASSERT_EQ(accounts.size(), 35u);
    std::map<std::string, int> byType;
    Int followers = 0;
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        const Media& m = accounts[i];
        ++byType[m.type];
        followers += m.followers;
        // Comparing row by row shows that the accounts come back from the store in table order.
        // Inserting a row into the middle of the table moves the indexes used below.
        EXPECT_EQ(m.imageRef, mediaAccountTable[i].imageRef);
        EXPECT_EQ(m.name, mediaAccountTable[i].name);
        EXPECT_TRUE(m.expertise.empty());
    }
    // The types add up to the 35 accounts: 19 + 5 + 11. The tests of post authors count on the 19
    // fans and 11 influencers as their pool of 30.
    EXPECT_EQ(byType, (std::map<std::string, int>{{"Fan", 19}, {"Physio", 5}, {"Influencer", 11}}));
    // The follower column as the roster gives it: fans, physios, influencers.
    EXPECT_EQ(followers, 667'900 + 2'350'000 + 40'500'000);
    EXPECT_EQ(accounts[4].followers, 200);
    EXPECT_EQ(accounts[28].imageRef, "malePresenter3");
}

TEST(MediaAccounts, NamesAndHandlesHaveTheirForm) {
    std::set<std::string_view> names, handles;
    int handlesWithDigits = 0;
    for (const MediaAccountRow& row : mediaAccountTable) {
        // Inserting reports false for a value already present, so a repeated name is reported at
        // the row that repeats it.
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_TRUE(handles.insert(row.handle).second) << row.handle;
        EXPECT_GE(row.name.size(), 9u) << row.name;
        EXPECT_LE(row.name.size(), 16u) << row.name;
        // One space within 9 to 16 characters means a name of two words. Handles have no space,
        // since letters and digits alone are allowed in them.
        EXPECT_EQ(std::count(row.name.begin(), row.name.end(), ' '), 1) << row.name;
        EXPECT_GE(row.handle.size(), 8u) << row.handle;
        EXPECT_LE(row.handle.size(), 18u) << row.handle;
        // The cast matters: isalnum and isdigit are undefined for negative values, which a plain
        // char can hold for bytes outside ASCII.
        EXPECT_TRUE(std::all_of(row.handle.begin(), row.handle.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) != 0;
        })) << row.handle;
        if (std::any_of(row.handle.begin(), row.handle.end(),
                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
            ++handlesWithDigits;
    }
    EXPECT_EQ(handlesWithDigits, 10);
}

}  // namespace
}  // namespace ostrel
