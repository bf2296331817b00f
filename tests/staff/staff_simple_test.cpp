// The staff JSON form: strict reading, the checks, and the records it becomes and comes from.
#include "staff/staff_simple.h"

#include <gtest/gtest.h>

#include "records/game_state.h"
#include "support/temp_store.h"
#include "tables/league_layout.h"

namespace ostrel {
namespace {

using StaffSimpleTest = testing::StoreTest;

// Checks the path of a staff member from JSON text to a form, from the form to stored records, and
// back again. The tests start from one valid form and change a single thing, so a failure points
// to that change. Decoding comes in two stages: reading demands each key with its exact type, then
// the checks look at ranges, lists and known names. Errors name the element, counted from 1, and
// the key. A form becomes a member with two skill sheets and an award row, which exist only in
// memory until they are added in a write transaction.
StaffSimple sampleForm() {
    StaffSimple f;
    f.iden = newUuid();
    f.appearance = {"Head2c", "Eyes1b",  "Hair6k",    "Beard6g", "Eyebrows6a",
                    "Nose2b", "Mouth2a", "Glasses1c", "Clothes2"};
    f.forename = "Rene";
    f.surname = "Okafor";
    f.age = 52;
    f.role = "Off Co-ord";
    f.teamID = "Unallocated";
    f.rating = 74;
    f.potential = 6;
    f.growthType.assign(51, 0);
    f.growthType[2] = 240;
    f.greed = 40, f.loyalty = 50, f.ambition = 60;
    for (int i = 0; i < 16; ++i) f.*staffSimpleSkill(i) = 60 + i;
    f.HCcoach = 70, f.OCcoach = 74, f.OCcoachDev = 71;
    f.offStyle = "Spread", f.rbStyle = "Bellcow", f.fourthStyle = "Cautious",
    f.defStyle = "3-4 Zone";
    f.blitzStyle = "Low", f.scoutType = "Balanced", f.scoutBoost = "OLB", f.physType = "Healer";
    f.physBoost = "Turf Toe";
    f.length = 3, f.salary = 2000000, f.guarantee = 500000;
    f.eSalary = 1900000, f.eGuarantee = 400000, f.eLength = 2;
    f.startSeason = 2024;
    return f;
}

Json sampleDocument(int count) {
    Json doc = Json::array();
    for (int i = 0; i < count; ++i) doc.push_back(staffSimpleToJson(sampleForm()));
    return doc;
}

// Returns the message of a refused document, or an empty string when it decodes. The document is
// dumped to text first so that the parser runs as well; an exception of another type passes
// through and fails the test.
std::string decodeError(const Json& doc) {
    try {
        decodeStaffDocument(doc.dump());
    } catch (const DecodeException& e) {
        return e.what();
    }
    return "";
}

TEST_F(StaffSimpleTest, EveryKeyWrittenAndReadBack) {
    StaffSimple f = sampleForm();
    Json j = staffSimpleToJson(f);
    // The fixed number makes the test fail when a key is added to the form or dropped from it.
    EXPECT_EQ(j.size(), 72u);
    EXPECT_EQ(j["scoutType"], "Balanced");
    EXPECT_EQ(j["physBoost"], "Turf Toe");
    j["nickname"] = "Coach";  // a key naming no field is ignored
    auto back = decodeStaffDocument(Json::array({j}).dump());
    ASSERT_EQ(back.size(), 1u);
    // Comparing the JSON of both forms covers all the written keys without needing an equality
    // operator on the form.
    EXPECT_EQ(staffSimpleToJson(back[0]), staffSimpleToJson(f));
}

TEST_F(StaffSimpleTest, DecodingIsStrict) {
    Json missing = sampleDocument(3);
    // Index 1 is reported as staff member 2, because messages count from 1.
    missing[1].erase("startSeason");
    EXPECT_EQ(decodeError(missing), "Key not found: \"startSeason\" is missing at staff member 2.");

    // Nothing is converted: a fraction is not rounded and a quoted number is not parsed. Null has
    // a message of its own, apart from a wrong type.
    const std::pair<Json, const char*> ages[] = {
        {45.5, "Type mismatch at staff member 1.age: expected Int."},
        {"45", "Type mismatch at staff member 1.age: expected Int."},
        {nullptr, "Value not found at staff member 1.age: expected Int, found null."},
    };
    for (const auto& [age, message] : ages) {
        Json doc = sampleDocument(1);
        doc[0]["age"] = age;
        EXPECT_EQ(decodeError(doc), message);
    }
    Json objectForList = sampleDocument(1);
    objectForList[0]["growthType"] = Json::object();
    EXPECT_EQ(decodeError(objectForList),
              "Type mismatch at staff member 1.growthType: expected Array of Int.");
    EXPECT_EQ(decodeError(Json::object()), "Type mismatch at the document: expected Array.");

    // Empty lists decode; the checks then ask for a full growth list.
    Json empty = staffSimpleToJson(sampleForm());
    empty["growthType"] = Json::array();
    empty["appearance"] = Json::array();
    // Reading a single form directly skips the checks; through decodeStaffDocument the same empty
    // appearance is refused for holding 0 parts, not 9.
    StaffSimple f = staffSimpleFromJson(JsonObjectReader(empty, "[0]"));
    EXPECT_TRUE(f.growthType.empty() && f.appearance.empty());
}

TEST_F(StaffSimpleTest, ChecksNameTheBadElementKeyAndValue) {
    struct Case {
        const char* key;
        Json value;
        const char* message;
    };
    // Far over the limit of 20 characters; the expected message gives the rule and does not repeat
    // the name.
    const std::string tooLong(100'000, 'a');
    // Each value replaces one key of a form that is otherwise valid. Ranges include both ends, so
    // 120 fails against 0 ... 99. A length of -1 lies within -1 ... 7 but is refused by a separate
    // check with its own message, while 8 in eLength simply fails its range. The INT64_MAX salary
    // must appear digit for digit, which shows that large numbers are not rounded on the way.
    const Case cases[] = {
        {"role", "Waterboy",
         "Corrupted data at staff member 2.role: \"Waterboy\" is not a staff role."},
        {"teamID", "XYZQ", "Corrupted data at staff member 2.teamID: \"XYZQ\" is not a club."},
        {"offStyle", "4-3 Man",
         "Corrupted data at staff member 2.offStyle: \"4-3 Man\" is not an offensive scheme."},
        {"scoutBoost", "K",
         "Corrupted data at staff member 2.scoutBoost: \"K\" is not a position."},
        {"physBoost", "Sore Thumb",
         "Corrupted data at staff member 2.physBoost: \"Sore Thumb\" is not an injury."},
        {"rating", 120, "Corrupted data at staff member 2.rating: 120, which is outside 0 ... 99."},
        {"DscoutDiamond", -3,
         "Corrupted data at staff member 2.DscoutDiamond: -3, which is outside 0 ... 99."},
        {"coverage", 140,
         "Corrupted data at staff member 2.coverage: 140, which is outside 0 ... 99."},
        {"growthType", Json::array({1, 2}),
         "Corrupted data at staff member 2.growthType: a list which has 2 entries, not 51."},
        {"startSeason", 20260,
         "Corrupted data at staff member 2.startSeason: 20260, which is outside 1900 ... 2999."},
        // Read as strictly as a player: the name rule, the game's contracts, the faces it
        // draws and growth within the scale.
        {"forename", tooLong,
         "Corrupted data at staff member 2.forename: a name can be at most 20 characters long."},
        {"surname", "",
         "Corrupted data at staff member 2.surname: a name cannot be empty or only "
         "spaces."},
        {"salary", INT64_MAX,
         "Corrupted data at staff member 2.salary: 9223372036854775807, which is outside 0 ... "
         "1000000000."},
        {"salary", -5,
         "Corrupted data at staff member 2.salary: -5, which is outside 0 ... 1000000000."},
        {"length", 1'000'000'000'000,
         "Corrupted data at staff member 2.length: 1000000000000, which is outside -1 ... 7."},
        {"length", -1, "Corrupted data at staff member 2.length: -1 years is no running contract."},
        {"eLength", 8, "Corrupted data at staff member 2.eLength: 8, which is outside 0 ... 7."},
        {"age", 130, "Corrupted data at staff member 2.age: 130, which is outside 20 ... 80."},
        {"appearance", Json::array(),
         "Corrupted data at staff member 2.appearance: holds 0 face parts, not 9."},
        {"appearance",
         Json::array({"Head2c", "/etc/passwd", "Hair6k", "Beard6g", "Eyebrows6a", "Nose2b",
                      "Mouth2a", "Glasses1c", "Clothes2"}),
         "Corrupted data at staff member 2.appearance: part 2, \"/etc/passwd\", is no Eyes part "
         "the game draws."},
        {"iden", "../x",
         "Corrupted data at staff member 2.iden: an identifier of letters, digits "
         "and dashes, at most 64 of them."},
    };
    for (const auto& c : cases) {
        Json doc = sampleDocument(2);
        // The first member stays valid, so the message must find the second one.
        doc[1][c.key] = c.value;
        EXPECT_EQ(decodeError(doc), c.message) << c.key;
    }
    Json growth = sampleDocument(2);
    // The list keeps its 51 entries, so it passes the length check and fails on this one entry.
    growth[1]["growthType"][7] = INT64_MAX;
    EXPECT_EQ(decodeError(growth),
              "Corrupted data at staff member 2.growthType: a list whose entry "
              "9223372036854775807 is outside -9900 ... 9900.");
    // Club codes and the placeholders are accepted.
    for (auto team :
         {std::string(teamNameList[5]), std::string("Free Agent"), std::string("Retired")}) {
        Json doc = sampleDocument(1);
        doc[0]["teamID"] = team;
        EXPECT_EQ(decodeError(doc), "") << team;
    }
}

TEST_F(StaffSimpleTest, FormBecomesAMemberWithHisRows) {
    // The sample starts in 2024, so 2026 is two seasons on. That difference gives the experience
    // of 2 and selects growthType[2], the one entry that is not 0.
    gameState().initialSeason = 2026;
    gameState().curSeason = 2026;
    StaffSimple f = sampleForm();
    NewStaffMember made = makeStaffFromSimple(f);
    const StaffNew& m = made.staff;
    // The form's single yearly figure is repeated for each of the 3 contract years.
    EXPECT_EQ(m.salary, (std::vector<Int>{2000000, 2000000, 2000000}));
    EXPECT_EQ(m.guarantee, (std::vector<Int>{500000, 500000, 500000}));
    // The form holds potential as growth above the rating: 74 + 6 = 80. The value rating below,
    // 77, is halfway between the two.
    EXPECT_EQ(m.potRatingOVR, 80);
    EXPECT_EQ(m.valRatingOVR, 77);
    // The form and the record name these two fields differently: scoutType becomes scoutStyle, and
    // physBoost becomes physioBoost.
    EXPECT_EQ(m.scoutStyle, "Balanced");
    EXPECT_EQ(m.physioBoost, "Turf Toe");
    ASSERT_EQ(made.sheets.size(), 2u);
    const StaffSkill& base = made.sheets[0];
    const StaffSkill& current = made.sheets[1];
    // The sheet for season 0 is the starting point and has no points to spend; the sheet for the
    // current season carries the 240 from the growth list.
    EXPECT_EQ(base.season, 0);
    EXPECT_EQ(base.staffExperience, 2);
    EXPECT_EQ(base.sznSkillPointsLeft, 0);
    EXPECT_EQ(base.ALLavg, 74);
    // The sixteen skills run from 60 upwards, so the last one is 60 + 15 = 75. Distinct values
    // would reveal two skills swapped.
    EXPECT_EQ(base.rehabBone, 75);
    EXPECT_EQ(current.season, 2026);
    EXPECT_EQ(current.sznSkillPointsLeft, 240);
    // Both sheets are stored as rows of their own, so they can't share an identifier.
    EXPECT_NE(current.iden, base.iden);
    EXPECT_EQ(made.award.season, 2026);
    EXPECT_EQ(made.award.role, "Off Co-ord");

    store().write([&](WriteTx& tx) { addNewStaffMember(tx, made); });
    auto stored = store().find<StaffNew>(m.iden);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->skill.size(), 2u);
    EXPECT_EQ(stored->seasonRecord.size(), 1u);

    // Export: average salary, and the growth read back as growth.
    StaffSimple out = makeStaffSimple(*stored);
    EXPECT_EQ(out.salary, 2000000);
    // Export has to subtract the rating again, 80 - 74 = 6. Writing 80 would add the rating twice
    // on the next import.
    EXPECT_EQ(out.potential, 6);
    EXPECT_EQ(staffSimpleToJson(out), staffSimpleToJson(f));
    EXPECT_EQ(makeStaffFromSimple(out).staff.potRatingOVR, 80);

    stored->salary = {1000000, 2000000, 3000000};
    // Unequal years export as their mean: 6000000 / 3 = 2000000.
    EXPECT_EQ(makeStaffSimple(*stored).salary, 2000000);
    // Two entries don't match the three contract years, and the export gives 0 instead of their
    // mean of 1500000.
    stored->salary = {1000000, 2000000};
    EXPECT_EQ(makeStaffSimple(*stored).salary, 0);
}

TEST_F(StaffSimpleTest, StartAfterTheFirstSeasonHasNoGrowthEntry) {
    gameState().initialSeason = 2026;
    StaffSimple f = sampleForm();
    // A start after the initial season makes the difference negative, 2026 - 2031 = -5, which
    // matches no growth entry, so the points are 0.
    f.startSeason = 2031;
    // No contract years means an empty salary list, even though the form still holds a salary.
    f.length = 0;
    NewStaffMember made = makeStaffFromSimple(f);
    EXPECT_EQ(made.sheets[1].sznSkillPointsLeft, 0);
    EXPECT_TRUE(made.staff.salary.empty());
}

}  // namespace
}  // namespace ostrel
