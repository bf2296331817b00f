/*
 * Keeps two fixed tables, colours with a light and a dark value and symbol names, beside a set of
 * image names that grows at run time. The tables are constexpr and are read without a lock, while
 * the set is shared and reached under a mutex. Lookups compare the whole name, case included, and
 * an unknown name gives null or false. An image name must be registered before hasImage reports
 * it.
 */
#include "ui/kit/assets.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <set>

namespace ostrel {
namespace {

// Splits 0xRRGGBB into channels scaled to 0..1, with the fourth component fixed at 1; bits above
// the low 24 are masked off. 0x14365C gives 20/255, 54/255 and 92/255, about 0.08, 0.21 and 0.36.
constexpr ColorComponents hex(unsigned v) {
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0, 1};
}

// Our palette: a calm dark-blue theme with a five-step rating scale from green to red.
constexpr NamedColorRow kColors[] = {
    //  name                    light              dark
    {"RatDarkGreen", hex(0x1E8E3E), hex(0x34C76A)},
    {"RatGreen", hex(0x5DB760), hex(0x7ED483)},
    {"RatAmber", hex(0xE9A100), hex(0xFFC233)},
    {"RatRed", hex(0xE4572E), hex(0xFF6F4D)},
    {"RatDarkRed", hex(0xB3261E), hex(0xE0463C)},
    {"ThemePrimary", hex(0x14365C), hex(0x14365C)},
    {"ThemeGreen", hex(0x2E9E5B), hex(0x3CC072)},
    {"ThemeLightGreen", hex(0xD7F2E0), hex(0x1F4A30)},
    {"ThemeLightRed", hex(0xF9DCD8), hex(0x4D1F1A)},
    {"ThemeLightAmber", hex(0xFCEFCF), hex(0x4D3B10)},
    {"ThemeOrange", hex(0xF28C28), hex(0xFF9F45)},
    {"ThemeLightOrange", hex(0xFDE3CB), hex(0x4D2E10)},
    {"ThemeLightGray", hex(0xD9DCE1), hex(0x3A3D42)},
    {"ThemeVeryLightGray", hex(0xF2F3F5), hex(0x1E2023)},
    {"CustomWhite", hex(0xFFFFFF), hex(0x121314)},
    {"CustomBlack", hex(0x111111), hex(0xF2F2F2)},
    {"CustomDarkGray", hex(0x4A4D52), hex(0xC5C8CC)},
    {"CustomLightGray", hex(0xA3A7AD), hex(0x7D8187)},
    {"CustomThemeLightGray", hex(0xE6E8EB), hex(0x2A2D31)},
    {"NavDarkGray", hex(0x5B6068), hex(0x9AA0A8)},
    {"setup1", hex(0x1F5C99), hex(0x2D6FB5)},
};

constexpr std::string_view kSymbols[] = {
    "arrow.down.circle.fill",
    "arrow.down.right.circle.fill",
    "arrow.right.circle",
    "arrow.right.circle.fill",
    "arrow.up.circle.fill",
    "arrow.up.right.circle.fill",
    "arrowtriangle.down.fill",
    "arrowtriangle.up.fill",
    "briefcase.fill",
    "checkmark.circle",
    "checkmark.circle.fill",
    "checkmark.seal.fill",
    "checkmark.square",
    "checkmark.square.fill",
    "chevron.left",
    "chevron.right",
    "circle",
    "circle.fill",
    "clock.badge.exclamationmark",
    "cross.circle",
    "cross.circle.fill",
    "envelope.fill",
    "exclamationmark.circle.fill",
    "exclamationmark.triangle",
    "exclamationmark.triangle.fill",
    "flag.fill",
    "gear",
    "house.fill",
    "line.3.horizontal",
    "list.number",
    "lock",
    "magnifyingglass",
    "minus.circle.fill",
    "pause.circle.fill",
    "person.3.fill",
    "person.crop.circle.badge.plus",
    "play.circle.fill",
    "plus.circle",
    "plus.circle.fill",
    "questionmark.circle",
    "questionmark.circle.fill",
    "shield.fill",
    "shuffle",
    "slash.circle.fill",
    "slider.horizontal.3",
    "sportscourt.fill",
    "square",
    "star",
    "star.fill",
    "star.leadinghalf.fill",
    "star.slash",
    "trophy.fill",
    "xmark",
    "xmark.circle",
    "xmark.circle.fill",
};

// Guards the set below. images() does not lock by itself, so a caller must hold this for as long
// as it uses the reference.
std::mutex imagesMutex;
// The set is built on the first call, and std::less<> lets hasImage search with a string_view
// without making a string.
std::set<std::string, std::less<>>& images() {
    static std::set<std::string, std::less<>> names;
    return names;
}

}  // namespace

std::span<const NamedColorRow> namedColorTable() {
    return kColors;
}

// The pointer leads into the static table, so it stays valid for the whole run; null means no row
// has that name.
const NamedColorRow* findNamedColor(std::string_view name) {
    for (const auto& row : kColors)
        if (row.name == name) return &row;
    return nullptr;
}

std::span<const std::string_view> symbolNames() {
    return kSymbols;
}

bool hasSymbol(std::string_view name) {
    return std::find(std::begin(kSymbols), std::end(kSymbols), name) != std::end(kSymbols);
}

// Registering a name again changes nothing, since the set keeps one of each.
void registerImageName(std::string name) {
    std::lock_guard lock(imagesMutex);
    images().insert(std::move(name));
}

bool hasImage(std::string_view name) {
    std::lock_guard lock(imagesMutex);
    return images().find(name) != images().end();
}

}  // namespace ostrel
