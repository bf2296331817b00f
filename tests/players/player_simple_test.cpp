// The player JSON form: all 52 keys both ways, strict types and values the game can use.
#include "players/player_simple.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

PlayerSimple samplePlayer() {
    PlayerSimple p;
    p.iden = "0F8E1C2A-3B4D-4E5F-8A9B-0C1D2E3F4A5B";
    p.appearance = {"Head2b", "Eyes1c",  "Hair3d",    "Beard3g", "Eyebrows3a",
                    "Nose2b", "Mouth2a", "Glasses1e", "Clothes1"};
    p.forename = "Marcus";
    p.surname = "O'Neal-Smith";
    p.age = 27;
    p.position = "WR";
    p.teamID = "SV";
    p.teamNum = 81;
    p.potential = 4;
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
    ASSERT_EQ(written.size(), 52u);
    const char* const firstKeys[] = {"iden",      "appearance", "forename",  "surname",
                                     "age",       "position",   "teamID",    "teamNum",
                                     "potential", "growthType", "discipline"};
    auto key = written.begin();
    for (const char* expected : firstKeys) EXPECT_EQ((key++).key(), expected);
    EXPECT_EQ(std::prev(written.end(), 3).key(), "eLength");
    EXPECT_EQ(std::prev(written.end(), 1).key(), "draftNum");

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
    const Case cases[] = {
        {"draftNum", nullptr, "Key not found: \"draftNum\" is missing at [1]."},
        {"age", "27", "Type mismatch at [1].age: expected Int."},
        {"rating", 23.5, "Type mismatch at [1].rating: expected Int."},
        {"position", "QBX", "[1].position"},
        {"teamID", "Sv", "[1].teamID"},
        {"rating", 120, "[1].rating: a whole number from 40 to 99"},
        {"greed", -1, "[1].greed"},
        {"length", 8, "[1].length"},
        {"draftNum", 225, "[1].draftNum"},
        {"growthType", Json::array({1, 2, 3, 4, 5, 6, 7}), "[1].growthType"},
        {"appearance", Json::array({"Head1a", "../../x"}), "[1].appearance"},
        {"appearance",
         Json::array({"Eyes1c", "Head2b", "Hair3d", "Beard3g", "Eyebrows3a", "Nose2b", "Mouth2a",
                      "Glasses1e", "Clothes1"}),
         "[1].appearance"},
        {"forename", "", "[1].forename"},
        {"surname", "Tab\there", "[1].surname"},
        {"iden", "a b", "[1].iden"},
    };
    for (const Case& c : cases) {
        Json document = Json::array({good, good});
        if (c.value.is_null())
            document[1].erase(c.key);
        else
            document[1][c.key] = c.value;
        EXPECT_NE(failureOf(document).find(c.expected), std::string::npos)
            << c.key << ": " << failureOf(document);
    }
    EXPECT_NE(failureOf(Json::object()).find("expected Array"), std::string::npos);
    EXPECT_NE(failureOf(Json::array({good, 3})).find("[1]"), std::string::npos);
}

TEST(PlayerSimpleForm, PlaceholderTeamsAreAccepted) {
    for (const char* team : {"Free Agent", "Unallocated", "Rookie", "Retired", "HBR"}) {
        Json document = Json::array({Json::parse(encodePlayerSimple(samplePlayer()).dump())});
        document[0]["teamID"] = team;
        EXPECT_EQ(decodePlayerSimpleArray(document)[0].teamID, team);
    }
}

}  // namespace
}  // namespace ostrel
