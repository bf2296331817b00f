#include "records/game.h"

#include <cctype>

namespace ostrel {

std::string GameNew::winnerName() const {
    if (aPoints > hPoints) return teamAway;
    if (hPoints > aPoints) return teamHome;
    return "Tie";
}

std::string GameNew::loserName() const {
    if (aPoints < hPoints) return teamAway;
    if (hPoints < aPoints) return teamHome;
    return "Tie";
}

namespace {

// 8-4-4-4-12 hexadecimal digits.
bool isUuidText(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

// An array whose elements are arrays of whole numbers, each read as strictly as a flat one.
std::vector<std::vector<Int>> integerRows(const JsonObjectReader& object, std::string_view key) {
    const Json& rows = object.member(key);
    if (rows.is_null()) object.fail(DecodeError::Kind::ValueNotFound, key, "Array of Array of Int");
    if (!rows.is_array())
        object.fail(DecodeError::Kind::TypeMismatch, key, "Array of Array of Int");
    std::vector<std::vector<Int>> out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Json holder = Json::object({{"row", rows[i]}});
        out.push_back(JsonObjectReader(holder, object.pathOf(key) + "[" + std::to_string(i) + "]")
                          .integers("row"));
    }
    return out;
}

std::map<std::string, std::vector<Int>> integerListsByKey(const JsonObjectReader& object,
                                                          std::string_view key) {
    const Json& value = object.member(key);
    if (value.is_null())
        object.fail(DecodeError::Kind::ValueNotFound, key, "Dictionary of Array of Int");
    if (!value.is_object())
        object.fail(DecodeError::Kind::TypeMismatch, key, "Dictionary of Array of Int");
    JsonObjectReader inner(value, object.pathOf(key));
    std::map<std::string, std::vector<Int>> out;
    for (const auto& [name, list] : value.items()) out[name] = inner.integers(name);
    return out;
}

}  // namespace

Game decodeGame(const JsonObjectReader& object) {
    Game game;
    game.iden = object.text("iden");
    if (!isUuidText(game.iden)) object.fail(DecodeError::Kind::DataCorrupted, "iden", "not a UUID");
    game.weekNum = object.integer("weekNum");
    game.season = object.integer("season");
    game.teamaway = object.text("teamaway");
    game.teamhome = object.text("teamhome");
    game.result = object.integers("result");
    game.complete = object.integer("complete");
    game.gameLog = object.text("gameLog");
    game.stage = object.text("stage");
    game.stageRef = object.integer("stageRef");
    game.boxScore = integerRows(object, "boxScore");
    game.teamStats = integerListsByKey(object, "teamStats");
    return game;
}

nlohmann::ordered_json encodeGame(const Game& game) {
    nlohmann::ordered_json out;
    out["iden"] = game.iden;
    out["weekNum"] = game.weekNum;
    out["season"] = game.season;
    out["teamaway"] = game.teamaway;
    out["teamhome"] = game.teamhome;
    out["result"] = game.result;
    out["complete"] = game.complete;
    out["gameLog"] = game.gameLog;
    out["stage"] = game.stage;
    out["stageRef"] = game.stageRef;
    out["boxScore"] = game.boxScore;
    out["teamStats"] = game.teamStats;
    return out;
}

}  // namespace ostrel
