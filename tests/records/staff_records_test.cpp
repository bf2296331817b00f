// Staff records: defaults, the readers by name, and the lists of a member's rows.
#include <gtest/gtest.h>

#include "records/staff.h"
#include "store/store.h"
#include "support/temp_store.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

using StaffRecordsTest = testing::StoreTest;

TEST(StaffRecords, FreshMemberDefaults) {
    StaffNew a, b;
    EXPECT_NE(a.iden, b.iden);
    EXPECT_EQ(a.morale, 80);
    EXPECT_TRUE(a.team.empty() && a.role.empty() && a.appearance.empty() && a.salary.empty());
    EXPECT_EQ(a.length, 0);
    EXPECT_EQ(a.hofPoints, 0.0);
    EXPECT_FALSE(a.retiring || a.releaseFlag || a.poachedFlag || a.hofUser);
    EXPECT_TRUE(a.skill.empty() && a.seasonRecord.empty() && a.award.empty());
    a.forename = "Lou";
    // The separating space is written even when the surname is empty, so the result ends in a
    // blank.
    EXPECT_EQ(a.fullName(), "Lou ");
    // These counts pin the stored layout of the staff tables: adding or dropping a field fails
    // here until the number is changed along with it.
    EXPECT_EQ(tableOf<StaffNew>().fields().size(), 44u);
    EXPECT_EQ(tableOf<StaffSkill>().fields().size(), 56u);
    EXPECT_EQ(tableOf<StaffSeason>().fields().size(), 13u);
    EXPECT_EQ(tableOf<StaffAward>().fields().size(), 6u);
}

TEST(StaffRecords, PositionCoachSkill) {
    StaffSkill s;
    // All seven ratings differ, so a position that reads the wrong one shows up. The mixed
    // positions fit an average of two with the half dropped: TE is (71 + 60) / 2 = 65.5, read as
    // 65, and OLB is (80 + 75) / 2 = 77.5, read as 77.
    s.quarterbacks = 90, s.rushing = 81, s.receivers = 71, s.blocking = 60, s.passRush = 80,
    s.coverage = 75, s.kicking = 55;
    const std::pair<const char*, Int> cases[] = {
        {"QB", 90},  {"RB", 81}, {"WR", 71}, {"TE", 65}, {"OT", 60},
        {"OG", 60},  {"C", 60},  {"DT", 60}, {"DE", 70}, {"OLB", 77},
        {"MLB", 75}, {"CB", 75}, {"S", 75},  {"K", 55},  {"P", 55},
    };
    for (auto [position, value] : cases)
        EXPECT_EQ(s.positionCoachSkill(position), value) << position;
}

TEST(StaffRecords, ReadersByName) {
    StaffSkill s;
    s.potential = 12, s.greed = 33, s.rehabBone = 71, s.ALLavg = 78, s.Dscout = 64;
    EXPECT_EQ(s.skillValue("potential"), 12);
    EXPECT_EQ(s.skillValue("greed"), 33);
    EXPECT_EQ(s.skillValue("rehabBone"), 71);
    // Ratings such as ALLavg have a reader of their own, apart from skillValue, so a caller has to
    // know which group a name belongs to.
    EXPECT_EQ(s.roleRating("ALLavg"), 78);
    EXPECT_EQ(s.roleRating("Dscout"), 64);
    // The member tables follow the key lists.
    for (std::size_t i = 0; i < staffSkillCount; ++i) {
        // A new sheet each time leaves member i as the only one set. If the member table and the
        // key list fell out of step, the key would read some untouched member instead.
        StaffSkill t;
        t.*staffSkillMember(static_cast<int>(i)) = 40 + static_cast<Int>(i);
        EXPECT_EQ(t.skillValue(staffSkillKeys[i]), 40 + static_cast<Int>(i));
    }
    for (std::size_t k = 0; k < staffRatingKeyCount; ++k) {
        StaffSkill t;
        // One fixed value is enough here, because no other member of this sheet has been set.
        t.*staffRatingMember(static_cast<int>(k)) = 7;
        EXPECT_EQ(fieldNumber(t, staffRatingKeyList[k]), 7) << staffRatingKeyList[k];
    }
}

TEST(StaffRecordsDeath, UnknownNamesStop) {
    StaffSkill s;
    // The role is set because the message ends with it, after the offending key.
    s.staffRole = "Head Coach";
    EXPECT_DEATH(s.skillValue("staffExperience"),
                 "Wrong property name - staffExperience - Head Coach");
    EXPECT_DEATH(s.skillValue("HCcoach"), "Wrong property name - HCcoach - Head Coach");
    EXPECT_DEATH(s.roleRating("HCcoachDev"), "Wrong property name");
    // A position without a coaching skill stops the process too; there is no fallback to 0.
    EXPECT_DEATH(s.positionCoachSkill("LS"), "Wrong property name");
}

TEST_F(StaffRecordsTest, MemberWithRowsRoundTrips) {
    StaffNew m;
    m.role = "Head Coach";
    m.team = "Free Agent";
    m.salary = {2000000, 2000000};
    StaffSkill base, current;
    base.staffIden = current.staffIden = m.iden;
    // Only this sheet gets a season; the base sheet keeps its default, which is what lets the
    // sorted lookup below tell them apart.
    current.season = 2026;
    current.growthType = {300, -100};
    StaffSeason season;
    season.staffIden = m.iden;
    season.team = {"AAA"};
    StaffAward award;
    award.staffIden = m.iden;
    store().write([&](WriteTx& tx) {
        tx.add(base);
        tx.add(current);
        tx.add(season);
        tx.add(award);
        m.skill.append(base);
        m.skill.append(current);
        m.seasonRecord.append(season);
        m.award.append(award);
        // The member goes in last, once the lists hold the idens of all the rows added above.
        tx.add(m);
    });
    auto back = store().find<StaffNew>(m.iden);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->salary, m.salary);
    EXPECT_EQ(back->skill.idens(), (std::vector<std::string>{base.iden, current.iden}));
    // The current sheet is expected from this call, so the false in the sort key asks for the
    // highest season first.
    auto latest = store().first<StaffSkill>(field(&StaffSkill::staffIden) == m.iden,
                                            {SortKey{"season", false}});
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->growthType, current.growthType);
    EXPECT_EQ(store().first<StaffSeason>(field(&StaffSeason::staffIden) == m.iden)->team,
              season.team);
}

}  // namespace
}  // namespace ostrel
