// Role ratings of a skill sheet, the development label and the change read-outs.
#include "staff/staff_ratings.h"

#include <gtest/gtest.h>

#include "records/game_state.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

using StaffRatingsTest = testing::StoreTest;

// With every skill equal, a weighted mean is that same value whatever the weights are, so the
// expected ratings below do not depend on the weight tables.
StaffSkillWeights allSkills(Int v) {
    StaffSkillWeights s;
    s.fill(v);
    return s;
}

Int rated(std::string_view role, Int skill, std::string_view key,
          std::string_view style = "Balanced") {
    return rateStaffSkills(role, allSkills(skill), style)[staffRatingKeyIndex(key)];
}

TEST(StaffRatings, WorkedValues) {
    // A weighted mean skill of 60 gives 44, 65 45, 70 56, 75 67, 80 78, 85 90, 89 98, 90 99.
    const std::pair<Int, Int> scale[] = {{60, 44}, {65, 45}, {70, 56}, {75, 67}, {80, 78},
                                         {85, 90}, {89, 98}, {90, 99}, {99, 99}, {10, 44}};
    // The last two pairs test the ends of the scale: 10 rates the same 44 as 60, and 99 the same
    // 99 as 90.
    for (auto [skill, rating] : scale) {
        EXPECT_EQ(rated("Head Coach", skill, "HCcoach"), rating) << skill;
        EXPECT_EQ(rated("Head Coach", skill, "HCcoachMatch"), rating) << skill;
    }
    auto hc = rateStaffSkills("Head Coach", allSkills(80), "Diamond Spotter");
    for (auto key : {"HCcoach", "OCcoach", "DCcoach", "STcoach", "HCcoachDev", "HCcoachMatch"})
        EXPECT_EQ(hc[staffRatingKeyIndex(key)], 78) << key;
    // Keys outside the role come out as 0. OCcoachDev is one of them for a head coach, although
    // OCcoach itself is rated.
    for (auto key : {"OCcoachDev", "Hscout", "Hphysio", "HscoutEval"})
        EXPECT_EQ(hc[staffRatingKeyIndex(key)], 0);
    EXPECT_EQ(hc[allAvgSlot], 78);
}

// A style moves two parts in opposite directions from the balanced 78: the favoured one goes up to
// 87 and the other down to 70. The main scouting ratings stay at 78.
TEST(StaffRatings, ScoutStyleMovesOnlyAScoutsParts) {
    EXPECT_EQ(rated("Head Scout", 80, "HscoutEval", "Current Evaluator"), 87);
    EXPECT_EQ(rated("Head Scout", 80, "HscoutDiamond", "Current Evaluator"), 70);
    EXPECT_EQ(rated("Head Scout", 80, "HscoutEval", "Diamond Spotter"), 70);
    EXPECT_EQ(rated("Head Scout", 80, "HscoutDiamond", "Diamond Spotter"), 87);
    EXPECT_EQ(rated("Head Scout", 80, "HscoutEval", "Balanced"), 78);
    for (auto style : scoutStyleList)
        for (auto key : {"Hscout", "Oscout", "Dscout"})
            EXPECT_EQ(rated("Head Scout", 80, key, style), 78);
    // A scout's overall figure follows his main rating and not the styled parts: DscoutEval is 87
    // here while ALLavg still equals Dscout.
    auto ds = rateStaffSkills("Def Scout", allSkills(80), "Current Evaluator");
    EXPECT_EQ(ds[allAvgSlot], ds[staffRatingKeyIndex("Dscout")]);
    EXPECT_EQ(ds[staffRatingKeyIndex("DscoutEval")], 87);
    EXPECT_EQ(ds[staffRatingKeyIndex("HscoutEval")], 0);
    EXPECT_EQ(rated("Head Physio", 80, "HphysioRehab", "Current Evaluator"), 78);
}

TEST(StaffRatings, MapFormHoldsEveryKey) {
    std::map<std::string, Int> skills;
    for (auto k : staffSkillKeys) skills[std::string(k)] = 80;
    auto out = computeStaffRoleRatings("Assistant Physio", skills, "Balanced");
    EXPECT_EQ(out.size(), 28u);
    EXPECT_EQ(out["Aphysio"], 78);
    EXPECT_EQ(out["ALLavg"], 78);
    EXPECT_EQ(out["HCcoach"], 0);
    // A missing skill ends the process with a message naming the key instead of counting as 0, so
    // callers must pass a map with every skill key in it.
    skills.erase("kicking");
    EXPECT_DEATH(computeStaffRoleRatings("Head Coach", skills, "Balanced"),
                 "Missing staff skill - kicking");
}

TEST_F(StaffRatingsTest, RecomputeRatesTheRoleKeysAndTheMember) {
    StaffNew m;
    m.role = "Head Coach";
    m.scoutStyle = "Current Evaluator";
    StaffSkill sheet;
    sheet.staffIden = m.iden;
    sheet.staffRole = "Head Coach";
    for (std::size_t i = 0; i < staffSkillCount; ++i)
        sheet.*staffSkillMember(static_cast<int>(i)) = 80;
    // These two values differ from the 78 that skills of 80 would give, so a recompute that
    // overwrote keys outside the head coach's role would be noticed.
    sheet.OCcoachDev = 61;
    sheet.Hscout = 55;
    StaffSkill orphan = sheet;
    // The copy shares the first sheet's iden, so it needs a new one to be stored and found as a
    // row of its own. It also keeps skills of 80, where the Current Evaluator style would give 87
    // and not 78.
    orphan.iden = newUuid();
    orphan.staffIden = "nobody";
    orphan.staffRole = "Head Scout";
    store().write([&](WriteTx& tx) {
        tx.add(m);
        tx.add(sheet);
        tx.add(orphan);
        recomputeStaffRatings(tx, sheet);
        recomputeStaffRatings(tx, orphan);
    });
    auto s = store().find<StaffSkill>(sheet.iden);
    EXPECT_EQ(s->HCcoach, 78);
    EXPECT_EQ(s->HCcoachMatch, 78);
    EXPECT_EQ(s->OCcoachDev, 61);  // not his role's part: kept
    EXPECT_EQ(s->Hscout, 55);
    EXPECT_EQ(s->ALLavg, 78);
    EXPECT_EQ(store().find<StaffNew>(m.iden)->curRatingOVR, 78);
    // A sheet without its member is rated without the scout style.
    EXPECT_EQ(store().find<StaffSkill>(orphan.iden)->HscoutEval, 78);
}

TEST_F(StaffRatingsTest, DevSpeedLabelAndChanges) {
    gameState().curSeason = 2030;
    StaffNew m;
    // The career year is the current season less the start year, 2030 - 2028 = 2, and it is the
    // index into growthType that the label is read from.
    m.startYear = 2028;  // career year 2
    StaffSkill base, current;
    base.staffIden = current.staffIden = m.iden;
    current.season = 2030;
    base.motivation = 70, current.motivation = 74;
    base.ALLavg = 80, current.ALLavg = 77;
    store().write([&](WriteTx& tx) {
        tx.add(m);
        tx.add(base);
    });
    EXPECT_EQ(staffDevSpeedLabel(m), "NORMAL DEV");        // no sheet of this season
    EXPECT_EQ(latestStaffSkillValue("motivation", m), 0);  // one sheet only
    store().write([&](WriteTx& tx) { tx.add(current); });
    // A change is this season's sheet less the base sheet: 74 - 70 = 4 for motivation and 77 - 80
    // = -3 for ALLavg. It needs both sheets, and a retired member reads 0 even when both are
    // there.
    EXPECT_EQ(latestStaffSkillValue("motivation", m), 4);
    EXPECT_EQ(latestStaffRoleRating("ALLavg", m), -3);
    m.retireYear = 2029;
    EXPECT_EQ(latestStaffSkillValue("motivation", m), 0);

    const std::pair<Int, const char*> labels[] = {
        {-100, "DECLINE"},  {-1, "DECLINE"},    {0, "PEAK"},
        {75, "SLOW DEV"},   {76, "NORMAL DEV"}, {150, "NORMAL DEV"},
        {151, "QUICK DEV"}, {250, "QUICK DEV"}, {251, "SUPER DEV"}};
    // The values sit on both sides of each boundary: 75 is still slow, 76 to 150 normal, 151 to
    // 250 quick, and 251 super. The 999 in the first two places would read as SUPER DEV if the
    // wrong year were taken.
    for (auto [g, label] : labels) {
        store().write([&](WriteTx& tx) {
            tx.update(current, [&](StaffSkill& s) { s.growthType = {999, 999, g}; });
        });
        EXPECT_EQ(staffDevSpeedLabel(m), label) << g;
    }
    // Past the end of his growth list he grows no more.
    m.startYear = 1970;
    // 2030 - 1970 = 60 lies far past the three entries of the list, so the lookup must check the
    // range before it reads.
    EXPECT_EQ(staffDevSpeedLabel(m), "PEAK");
}

}  // namespace
}  // namespace ostrel
