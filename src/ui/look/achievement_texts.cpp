/*
 * Finds the title and description for an achievement key. Flags are looked up first, taking the
 * title from the table here and the description from gmAchievements; other keys are tried as an
 * offensive scheme, a defensive family and a club, whose texts are built from the key itself.
 */
#include "ui/look/achievement_texts.h"

#include <algorithm>

#include "records/gm.h"
#include "tables/league_layout.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

struct AchievementTitle {
    std::string_view key;
    std::string_view title;
};
// Rows are matched by key, not by position, so their order is free, but each key must equal its
// flag in gmAchievements letter for letter.
constexpr AchievementTitle kAchievementTitles[] = {
    {"gmMax", "Part Of The Furniture"},
    {"winGm", "Off The Mark"},
    {"winGmMax", "Win Machine"},
    {"winBowl", "Put A Ring On It"},
    {"winBowlDynasty", "The Dynasty Begins"},
    {"winBowlMax", "Winningest"},
    {"winBowlTurn", "Started From The Bottom"},
    {"winBowlCheap", "Moneybowl"},
    {"drftStud", "Stud Finder"},
    {"tmSznPerf", "Nobody Beats Us"},
    {"tmSznDefPnt", "Defense Wins Championships"},
    {"tmSznOffPnt", "Offense Also Wins Championships"},
    {"tmSznRushYd", "Ground It Out"},
    {"tmSznPassYd", "Air It Out"},
    {"tmSznPoss", "This Is My Ball. MY BALL!"},
    {"plyrPassYd", "Arm Of Gold"},
    {"plyrRushYd", "Legs For Days"},
    {"plyrRecYd", "Hands Of Glue"},
    {"plyrHof", "Created A Legend"},
    {"plyrHofMax", "Bearly Any Jackets Left"},
    {"plyrMvp", "Most Valuable GM"},
    {"plyrMvpRook", "Unprecedented Player"},
};
// Stops the build when a flag is added without a title row, or the reverse. It compares the
// counts, not the keys.
static_assert(std::size(kAchievementTitles) == std::tuple_size_v<decltype(gmAchievements)>);

template <class List>
bool listed(const List& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

}  // namespace

// The first match wins, so the order of the lookups matters if a key stands in two lists. "3-4" is
// found among the defensive families and gives "3-4 Champs".
std::pair<std::string, std::string> achievementTexts(const std::string& key) {
    for (std::size_t i = 0; i < gmAchievements.size(); ++i) {
        if (gmAchievements[i].flag != key) continue;
        for (const AchievementTitle& t : kAchievementTitles)
            if (t.key == key)
                return {std::string(t.title), std::string(gmAchievements[i].description)};
    }
    if (listed(offSchemeList, key))
        return {key + " Champs", "Win Bowl playing " + key + " offensive scheme"};
    if (listed(defensiveSchemeFamilies, key))
        return {key + " Champs", "Win Bowl playing " + key + " defensive scheme"};
    if (listed(teamNameList, key))
        return {"Win Bowl With " + key, "Manage " + key + " to a Champions Bowl victory"};
    return {};
}

}  // namespace ostrel
