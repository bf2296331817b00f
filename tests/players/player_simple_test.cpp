// The player JSON form: all 52 keys both ways, strict types and values the game can use.
#include "players/player_simple.h"

#include <gtest/gtest.h>

#include "core/name_rule.h"
#include "tables/names.h"

namespace ostrel {
namespace {

// Builds one valid player, writes him as JSON and reads him back, then damages single values to
// see how decoding refuses them. The sample player feeds the round trip, the table of bad values
// and the team cases, so he has to satisfy the decoder's checks himself. Failures are compared as
// text: a helper turns the decoder's exception into its message. A separate test runs the name
// pools through the name check directly, without any JSON.
PlayerSimple samplePlayer() {
    PlayerSimple p;
    p.iden = "0F8E1C2A-3B4D-4E5F-8A9B-0C1D2E3F4A5B";
    p.appearance = {"Head2b", "Eyes1c",  "Hair3d",    "Beard3g", "Eyebrows3a",
                    "Nose2b", "Mouth2a", "Glasses1e", "Clothes1"};
    p.forename = "Marcus";
    p.surname = "O'Neal-Smith";
    // The numbers set from here on all differ, so if only one direction mixed up two of these
    // keys, the round trip would come back unequal.
    p.age = 27;
    p.position = "WR";
    p.teamID = "SV";
    p.teamNum = 81;
    p.potential = 4;
    // The decoder demands exactly 31 entries, so the list is filled to full length before single
    // entries are set.
    p.growthType.assign(playerGrowthYears, 0);
    p.growthType[0] = 250;
    p.greed = 61;
    p.speed = 91;
    p.catching = 88;
    p.rating = 84;
    p.length = 2;
    p.salary = 9'000'000;
    p.guarantee = 1'000'000;
    p.eSalary = 9'100'000;
    p.eGuarantee = 1'200'000;
    p.eLength = 3;
    p.draftSeason = 2021;
    p.draftNum = 45;
    return p;
}

// Returns the decoder's message, or an empty string when the document is accepted. An empty result
// contains none of the expected texts, so a wrongly accepted document fails its check. Other
// exception types pass through.
std::string failureOf(const Json& document) {
    try {
        decodePlayerSimpleArray(document);
    } catch (const DecodeException& error) {
        return error.what();
    }
    return "";
}

TEST(PlayerSimpleForm, WritesAll52KeysInOrderAndReadsThemBack) {
    const PlayerSimple player = samplePlayer();
    nlohmann::ordered_json written = encodePlayerSimple(player);
    // Stops the test here on a wrong count, before the iterators below could step past the end.
    ASSERT_EQ(written.size(), 52u);
    const char* const firstKeys[] = {"iden",      "appearance", "forename",  "surname",
                                     "age",       "position",   "teamID",    "teamNum",
                                     "potential", "growthType", "discipline"};
    auto key = written.begin();
    for (const char* expected : firstKeys) EXPECT_EQ((key++).key(), expected);
    EXPECT_EQ(std::prev(written.end(), 3).key(), "eLength");
    EXPECT_EQ(std::prev(written.end(), 1).key(), "draftNum");

    // Goes through text, as a real document would. Key order is checked above, on the ordered
    // form.
    Json document = Json::parse(encodePlayerSimpleArray({player, player}).dump());
    document[1]["unknownKey"] = "ignored";
    auto back = decodePlayerSimpleArray(document);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], player);
    EXPECT_EQ(back[1], player);
}

TEST(PlayerSimpleForm, ABadElementRejectsTheDocumentNamingElementAndKey) {
    const Json good = Json::parse(encodePlayerSimple(samplePlayer()).dump());
    struct Case {
        const char* key;
        Json value;  // null: remove the key
        const char* expected;
    };
    // Texts count players from 1, so the element at index 1 is "player 2". Huge numbers must be
    // refused as they stand: UINT64_MAX turned into a signed number would be -1, which draftNum
    // allows. 1e19 is whole, so it fails on range, while 23.5 fails on type.
    const Case cases[] = {
        {"draftNum", nullptr, "Key not found: \"draftNum\" is missing at player 2."},
        {"age", "27", "Type mismatch at player 2.age: expected Int."},
        {"rating", 23.5, "Type mismatch at player 2.rating: expected Int."},
        {"position", "QBX", "player 2.position: \"QBX\" is not a position."},
        {"rating", 120, "player 2.rating: 120, which is outside 40 ... 99."},
        {"greed", -1, "player 2.greed: -1, which is outside 0 ... 99."},
        {"speed", 110, "player 2.speed: 110, which is outside -10 ... 109."},
        {"age", 61, "player 2.age: 61, which is outside 16 ... 60."},
        {"length", 8, "player 2.length: 8, which is outside 0 ... 7."},
        {"salary", INT64_MAX,
         "player 2.salary: 9223372036854775807, which is outside 0 ... 1000000000."},
        {"draftNum", UINT64_MAX,
         "player 2.draftNum: 18446744073709551615, which is outside -1 ... 224."},
        {"speed", 1e19, "player 2.speed: 1e+19, which is outside -10 ... 109."},
        {"draftNum", 225, "player 2.draftNum: 225, which is outside -1 ... 224."},
        {"draftSeason", 19000, "player 2.draftSeason: 19000, which is outside 1900 ... 2999."},
        {"growthType", Json::array({1, 2, 3, 4, 5, 6, 7}),
         "player 2.growthType: a list which has 7 entries, not 31."},
        {"appearance", Json::array({"Head1a", "../../x"}),
         "player 2.appearance: holds 2 face parts, not 9."},
        {"appearance",
         Json::array({"Eyes1c", "Head2b", "Hair3d", "Beard3g", "Eyebrows3a", "Nose2b", "Mouth2a",
                      "Glasses1e", "Clothes1"}),
         "player 2.appearance: part 1, \"Eyes1c\", is no Head part the game draws."},
        {"forename", "", "player 2.forename: a name cannot be empty or only spaces."},
        {"surname", "Tab\there", "player 2.surname: a name cannot hold line breaks"},
        {"surname", "Abcdefghijklmnopqrstu", "player 2.surname: a name can be at most 20"},
        {"iden", "a b", "player 2.iden"},
    };
    for (const Case& c : cases) {
        // A fresh pair for each case keeps one case's damage out of the next; the intact first
        // player shows that the right element is named.
        Json document = Json::array({good, good});
        if (c.value.is_null())
            document[1].erase(c.key);
        else
            document[1][c.key] = c.value;
        // Searches for a part of the message, so the expected texts may leave out its beginning or
        // end.
        EXPECT_NE(failureOf(document).find(c.expected), std::string::npos)
            << c.key << ": " << failureOf(document);
    }
    EXPECT_NE(failureOf(Json::object()).find("expected Array"), std::string::npos);
    EXPECT_NE(failureOf(Json::array({good, 3})).find("player 2"), std::string::npos);
    Json growth = Json::array({good});
    // Index 30 is the last of the 31 entries, so the range check must reach the end of the list.
    growth[0]["growthType"][30] = INT64_MAX;
    EXPECT_EQ(failureOf(growth),
              "Corrupted data at player 1.growthType: a list whose entry 9223372036854775807 is "
              "outside -9900 ... 9900.");
    // Overwrites the same entry. Wrapped to -1 it would lie inside -9900 ... 9900 and slip
    // through.
    growth[0]["growthType"][30] = UINT64_MAX;
    EXPECT_EQ(failureOf(growth),
              "Corrupted data at player 1.growthType: a list whose entry 18446744073709551615 is "
              "outside -9900 ... 9900.");
}

// Every name the generators draw passes the rule the import reads names by, so a league the
// game made and shared imports again.
TEST(PlayerSimpleForm, EveryGeneratedNamePassesTheNameRule) {
    for (const NamePool* pool :
         {&firstNamesA1, &firstNamesA2, &firstNamesA3, &firstNamesA4, &firstNamesB1, &firstNamesB2,
          &firstNamesB3, &firstNamesB4, &surnames1, &surnames2, &surnames3})
        for (std::string_view name : *pool) EXPECT_EQ(nameRefusal(name), std::nullopt) << name;
}

// A club outside the league is the reader's to place: the import makes him a free agent.
TEST(PlayerSimpleForm, AnyTeamIsAccepted) {
    // "HBR" and "Hbr" differ only in case, and the comparison is exact, so the decoder must hand
    // the text back unchanged, even when empty.
    for (const char* team : {"Free Agent", "Unallocated", "Rookie", "Retired", "HBR", "Hbr", ""}) {
        Json document = Json::array({Json::parse(encodePlayerSimple(samplePlayer()).dump())});
        document[0]["teamID"] = team;
        EXPECT_EQ(decodePlayerSimpleArray(document)[0].teamID, team);
    }
}

}  // namespace
}  // namespace ostrel
