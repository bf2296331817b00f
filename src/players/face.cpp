/*
 * Draws the nine image names of one face, starting with skin tone and build because later parts
 * depend on them. The tone digit goes into the head, mouth and nose names and chooses the hair
 * list; the build letter ends the head name and settles the cut of two-cut hair and beards. Hair,
 * beard and eyebrows share one colour digit. Several lists repeat a letter to make it likelier, so
 * removing a seeming duplicate changes the odds.
 */
#include "players/face.h"

#include <algorithm>
#include <array>

#include "core/random.h"
#include "tables/keyed_table.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

// Skin tone of a position: a 1-100 draw up to the threshold gives a light tone (1-3), above it
// a dark one (4-5). Cornerbacks, kickers and staff follow rules of their own.
struct ToneOdds {
    FixedList<std::string_view, 4> positions;
    Int lightUpTo;
};
constexpr ToneOdds toneOdds[] = {
    {{"QB", "C"}, 80},
    {{"TE", "OT", "OG"}, 50},
    {{"OLB", "DE", "S", "MLB"}, 20},
    {{"RB", "WR", "DT"}, 10},
};

template <class List>
bool isOneOf(std::string_view value, const List& options) {
    return std::find(options.begin(), options.end(), value) != options.end();
}

Int skinTone(std::string_view who) {
    auto light = [] { return randomInRange(1, 3); };
    auto dark = [] { return randomInRange(4, 5); };
    // The first row that names the position decides. For a quarterback, draws of 1 to 80 give a
    // light tone and 81 to 100 a dark one.
    for (const ToneOdds& odds : toneOdds)
        if (isOneOf(who, odds.positions))
            return randomInRange(1, 100) <= odds.lightUpTo ? light() : dark();
    if (who == "CB") return dark();
    if (who == "K" || who == "P") return randomInRange(1, 2);
    // Reached by staff roles and by any code not handled above. Tones 1 and 2 hold three of the
    // twelve places each, tones 3, 4 and 5 two each.
    static const std::array<Int, 12> staffTones{1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 5};
    return randomElement(staffTones);
}

constexpr std::array<std::string_view, 7> slimBuilds{"QB", "RB", "WR", "CB", "S", "P", "K"};
constexpr std::array<std::string_view, 5> heavyBuilds{"C", "OT", "OG", "DE", "DT"};

// a/b under 30, c/d from 30.
std::string buildLetter(std::string_view who, Int age) {
    const bool young = age < 30;
    if (isOneOf(who, slimBuilds)) return young ? "a" : "c";
    if (isOneOf(who, heavyBuilds)) return young ? "b" : "d";
    // Tight ends, linebackers and staff are in neither build list, so age fixes only the pair of
    // letters and a draw picks one of the two.
    static const std::array<std::string, 2> youngBuilds{"a", "b"}, olderBuilds{"c", "d"};
    return randomElement(young ? youngBuilds : olderBuilds);
}

template <std::size_t N>
std::string pick(const std::array<std::string_view, N>& options) {
    return std::string(randomElement(options));
}

// clang-format off
constexpr std::array<std::string_view, 11> youngDarkHair{"h", "i", "j", "l", "m", "n", "o", "p", "q", "r", "s"};
// "j" and "l" stand twice, so each has two chances in 13.
constexpr std::array<std::string_view, 13> youngLightHair{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "j", "l", "l"};
constexpr std::array<std::string_view, 9> olderDarkHair{"h", "i", "j", "k", "k", "l", "l", "l", "l"};
constexpr std::array<std::string_view, 16> olderLightHair{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "k", "l", "l", "l", "l"};
constexpr std::array<std::string_view, 9> beardStyles{"a", "b", "c", "d", "e", "f", "g", "g", "g"};
constexpr std::array<std::string_view, 5> eyeLetters{"a", "b", "c", "d", "e"};
constexpr std::array<std::string_view, 2> twoLetters{"a", "b"};
constexpr std::array<std::string_view, 4> noseLetters{"a", "b", "c", "d"};
constexpr std::array<std::string_view, 6> staffGlasses{"a", "b", "c", "d", "e", "e"};
// clang-format on

}  // namespace

std::vector<std::string> makeRandomFace(std::string_view positionOrRole, Int age) {
    const Int tone = skinTone(positionOrRole);
    const std::string build = buildLetter(positionOrRole, age);
    const std::string head = "Head" + std::to_string(tone) + build;
    const std::string eyes = "Eyes1" + pick(eyeLetters);

    // Styles with two cuts ("r" and "f") follow the build: the first cut for a and c.
    const bool firstCut = build == "a" || build == "c";
    Int hairColour = 0;
    std::string hairStyle;
    if (age < 46) {
        // Tone 3 is a light draw in skinTone but counts with the dark tones here: under 46 it
        // takes colour 1 and the dark hair list.
        if (tone >= 3) {
            hairColour = 1;
            hairStyle = pick(youngDarkHair);
        } else {
            hairColour = randomInRange(1, 5);
            hairStyle = pick(youngLightHair);
        }
    } else {
        // From 46 on the colour is 6 for any tone, and beard and eyebrows follow through the
        // shared digit.
        hairColour = 6;
        hairStyle = tone >= 3 ? pick(olderDarkHair) : pick(olderLightHair);
    }
    // Of the four hair lists only youngDarkHair holds "r", so this applies to faces under 46 with
    // tone 3 or more.
    if (hairStyle == "r") hairStyle = firstCut ? "r1" : "r2";
    const std::string colour = std::to_string(hairColour);
    const std::string hair = "Hair" + colour + hairStyle;

    std::string beardStyle = pick(beardStyles);
    // With colour 1 and build "a", a drawn "f" ends as "Beard1f1"; builds "b" and "d" would give
    // "Beard1f2".
    if (beardStyle == "f") beardStyle = firstCut ? "f1" : "f2";
    const std::string beard = "Beard" + colour + beardStyle;

    const std::string eyebrows = "Eyebrows" + colour + pick(twoLetters);
    const std::string mouth = "Mouth" + std::to_string(tone) + pick(twoLetters);
    const std::string nose = "Nose" + std::to_string(tone) + pick(noseLetters);
    // Only staff wear glasses.
    const std::string glasses =
        "Glasses1" + (isOneOf(positionOrRole, staffRoleList) ? pick(staffGlasses) : "e");
    const std::string clothes = "Clothes" + std::to_string(randomInRange(1, 2));
    // Callers get the parts by place, so the order is fixed: nose comes before mouth although
    // mouth is drawn first.
    return {head, eyes, hair, beard, eyebrows, nose, mouth, glasses, clothes};
}

}  // namespace ostrel
