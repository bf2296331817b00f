// The kinds of play the engine calls and runs. They stay inside the engine: what a play shows
// or stores (its row's play type) is written by the commentary in words of its own.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ostrel {

enum class PlayType {
    none,  // no play called yet
    NA,    // the first slot of a play mix, never run
    spass,
    dpass,
    rush,
    fg,  // a field goal, or the extra point of a try
    punt,
    score,  // the last slot of a play mix, never run
    kick,
    onsideKick,
    safetyKick,
};
inline constexpr std::size_t playTypeCount = 11;
// The name of each kind, for messages.
inline constexpr std::array<std::string_view, playTypeCount> playTypeNames{
    "", "NA", "spass", "dpass", "rush", "fg", "punt", "score", "kick", "onsideKick", "safetyKick"};
inline constexpr std::string_view playTypeName(PlayType type) {
    return playTypeNames[static_cast<std::size_t>(type)];
}

// A pass: short or deep.
inline constexpr bool isPassPlay(PlayType type) {
    return type == PlayType::spass || type == PlayType::dpass;
}
// A play from scrimmage: a pass or a run.
inline constexpr bool isScrimmagePlay(PlayType type) {
    return isPassPlay(type) || type == PlayType::rush;
}
// A kickoff of any kind.
inline constexpr bool isKickoff(PlayType type) {
    return type == PlayType::kick || type == PlayType::onsideKick || type == PlayType::safetyKick;
}

}  // namespace ostrel
