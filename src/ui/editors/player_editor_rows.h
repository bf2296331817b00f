// The player editor's skill rows: the ten physical and mental values with their bounds and the
// colour scale of their boxes, and the catalogue of technical rows by the label a row shows.
#pragma once

#include <array>
#include <string_view>

#include "records/players.h"

namespace ostrel {

struct PlayerAbilityRow {
    const char* caption;
    const char* box;
    const char* field;
    Int Skill::*skill;
    Int low, high;
    // The box's colour is that of offset + factor x the value.
    Int factor, offset;
};
inline constexpr std::array<PlayerAbilityRow, 10> playerAbilityRows{{
    {"Speed", "speed", "speedField", &Skill::speed, 40, 99, 1, 0},
    {"Burst", "burst", "burstField", &Skill::burst, 40, 99, 1, 0},
    {"Power", "power", "powerField", &Skill::power, 40, 99, 1, 0},
    {"Jumping", "jumping", "jumpingField", &Skill::jumping, 40, 99, 1, 0},
    {"Agility", "agility", "agilityField", &Skill::agility, 40, 99, 1, 0},
    // A low proneness is good: its box shows green.
    {"Injury Prone", "injuryProne", "injuryProneField", &Skill::injuryProne, 1, 99, -1, 100},
    {"Intelligence", "intelligence", "intelligenceField", &Skill::intelligence, 40, 99, 1, 0},
    {"Vision", "vision", "visionField", &Skill::vision, 40, 99, 1, 0},
    {"Decisions", "decisions", "decisionsField", &Skill::decisions, 40, 99, 1, 0},
    {"Discipline", "discipline", "disciplineField", &Skill::discipline, 40, 99, 1, 0},
}};

// A technical row's label and the sheet field it edits (all bounded to 40-99); the rows a
// player shows are those of his sheet above 0, in this order, then adaptability.
struct PlayerTechnicalRow {
    std::string_view label;
    Int Skill::*skill;
};
inline constexpr std::array<PlayerTechnicalRow, 19> playerTechnicalCatalogue{{
    {"Ball Security", &Skill::ballSecurity},
    {"Ball Stripping", &Skill::ballStrip},
    {"Skill Moves", &Skill::skillMove},
    {"Short Pass", &Skill::sPassAcc},
    {"Medium Pass", &Skill::mPassAcc},
    {"Deep Pass", &Skill::dPassAcc},
    {"Throw On Run", &Skill::throwOnRun},
    {"Catching", &Skill::catching},
    {"Route Running", &Skill::routeRun},
    {"Release", &Skill::releaseLine},
    {"Trucking", &Skill::trucking},
    {"Elusiveness", &Skill::elusiveness},
    {"Pass Block", &Skill::passBlock},
    {"Run Block", &Skill::rushBlock},
    {"Tackle", &Skill::tackle},
    {"Block Shedding", &Skill::blockShedding},
    {"Man Coverage", &Skill::manCover},
    {"Zone Coverage", &Skill::zoneCover},
    {"Kick Accuracy", &Skill::kickAccuracy},
}};
// The last row, of the player himself: 1-99.
inline constexpr std::string_view playerAdaptabilityLabel = "Adaptability";

}  // namespace ostrel
