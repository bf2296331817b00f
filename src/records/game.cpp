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

constexpr JsonKey<Game> gameKeys[] = {
    OSTREL_JSON_KEY(Game, iden),     OSTREL_JSON_KEY(Game, weekNum),
    OSTREL_JSON_KEY(Game, season),   OSTREL_JSON_KEY(Game, teamaway),
    OSTREL_JSON_KEY(Game, teamhome), OSTREL_JSON_KEY(Game, result),
    OSTREL_JSON_KEY(Game, complete), OSTREL_JSON_KEY(Game, gameLog),
    OSTREL_JSON_KEY(Game, stage),    OSTREL_JSON_KEY(Game, stageRef),
    OSTREL_JSON_KEY(Game, boxScore), OSTREL_JSON_KEY(Game, teamStats),
};
static_assert(std::size(gameKeys) == 12);

}  // namespace

Game decodeGame(const JsonObjectReader& object) {
    Game game = decodeJsonForm<Game>(object, gameKeys);
    if (!isUuidText(game.iden)) object.fail(DecodeError::Kind::DataCorrupted, "iden", "not a UUID");
    return game;
}

nlohmann::ordered_json encodeGame(const Game& game) {
    return encodeJsonForm<nlohmann::ordered_json>(game, gameKeys);
}

}  // namespace ostrel
