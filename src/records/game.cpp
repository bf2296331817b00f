/*
 * Names a game's winner and loser, flattens its play-by-play lines into one record and back, and
 * reads and writes games as JSON. Packing and unpacking share one ordered list of members, so a
 * text's place in the row is all that says which member it belongs to. The JSON side likewise uses
 * one key table for both directions.
 */
#include "records/game.h"

#include <cctype>
#include <charconv>

#include "store/store.h"

namespace ostrel {

OSTREL_RECORD_TABLE(Play)
OSTREL_RECORD_TABLE(GameNew)
OSTREL_RECORD_TABLE(GameLogNew)
OSTREL_RECORD_TABLE(GamePlayByPlay)

std::string GameNew::winnerName() const {
    // Equal points fall through both tests, so a tied game gives "Tie" here and in loserName
    // alike, not a team.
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

// A packed line: its number, then these texts.
constexpr std::string GameLogNew::*packedTexts[] = {
    &GameLogNew::logType,     &GameLogNew::timeOnClock, &GameLogNew::downPosition,
    &GameLogNew::awayTmScore, &GameLogNew::homeTmScore, &GameLogNew::awayTm,
    &GameLogNew::homeTm,      &GameLogNew::playType,    &GameLogNew::yardChange,
    &GameLogNew::outcome,     &GameLogNew::playDetail,  &GameLogNew::possTm,
    &GameLogNew::playerIden,  &GameLogNew::playerStats,
};
// The play number plus 14 texts makes 15. Rows carry no member names, so reordering packedTexts
// would misread rows already packed; a new member belongs at the end.
constexpr Int packedFields = 1 + static_cast<Int>(std::size(packedTexts));

}  // namespace

GamePlayByPlay packPlayByPlay(const std::string& gameIden, const std::vector<GameLogNew>& lines) {
    GamePlayByPlay packed;
    packPlayByPlayInto(packed, gameIden, lines);
    return packed;
}

void packPlayByPlayInto(GamePlayByPlay& packed, const std::string& gameIden,
                        const std::vector<GameLogNew>& lines) {
    // A reused record gets a fresh iden on every call, so it doesn't keep that of the game packed
    // before.
    packed.iden = newUuid();
    packed.gameIden = gameIden;
    packed.fieldsPerLine = packedFields;
    // Assigned over the texts already there, so a reused record allocates almost nothing.
    packed.lines.resize(lines.size() * static_cast<std::size_t>(packedFields));
    auto out = packed.lines.begin();
    char number[24];
    for (const GameLogNew& line : lines) {
        // The number goes first in each line's slots, matching fields[0] in unpackPlayByPlay.
        out++->assign(number, std::to_chars(number, number + sizeof number, line.playNum).ptr);
        for (auto text : packedTexts) *out++ = line.*text;
    }
}

std::vector<GameLogNew> unpackPlayByPlay(const GamePlayByPlay& packed) {
    std::vector<GameLogNew> lines;
    // A row of another shape is read as far as its fields are known.
    const auto width = static_cast<std::size_t>(packed.fieldsPerLine);
    // A zero width would divide by zero below.
    if (width == 0) return lines;
    const std::size_t count = packed.lines.size() / width;
    const std::size_t known = std::min(width, static_cast<std::size_t>(packedFields));
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string* fields = packed.lines.data() + i * width;
        GameLogNew& line = lines.emplace_back();
        line.gameIden = packed.gameIden;
        const std::string& number = fields[0];
        std::from_chars(number.data(), number.data() + number.size(), line.playNum);
        for (std::size_t f = 1; f < known; ++f) line.*packedTexts[f - 1] = fields[f];
    }
    return lines;
}

std::vector<GameLogNew> playByPlayOfGame(const std::string& gameIden) {
    // A game with no packed row gives an empty list, just as a row without lines does.
    const auto packed = store().first<GamePlayByPlay>(field(&GamePlayByPlay::gameIden) == gameIden);
    return packed ? unpackPlayByPlay(*packed) : std::vector<GameLogNew>{};
}

namespace {

// 8-4-4-4-12 hexadecimal digits.
bool isUuidText(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // The cast matters because isxdigit is undefined for negative char values. Both letter
        // cases pass.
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
    // The iden is checked after the whole form is decoded, so errors found there come first.
    if (!isUuidText(game.iden)) object.fail(DecodeError::Kind::DataCorrupted, "iden", "not a UUID");
    return game;
}

nlohmann::ordered_json encodeGame(const Game& game) {
    return encodeJsonForm<nlohmann::ordered_json>(game, gameKeys);
}

}  // namespace ostrel
