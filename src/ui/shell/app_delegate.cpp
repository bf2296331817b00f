#include "ui/shell/app_delegate.h"

#include "core/defaults.h"
#include "core/random.h"
#include "ui/kit/font.h"
#include "ui/kit/navigation_item.h"

namespace ostrel {
namespace {

// The face keys drawn on the first launch, in the order they are written, with their ranges.
struct SeededIndex {
    const char* key;
    std::int64_t below;
};
constexpr SeededIndex kFirstLaunchIndexes[] = {
    {"colorIndex", 6}, {"headIndex", 6}, {"beardIndex", 4}, {"hairIndex", 6}, {"glassesIndex", 3},
};

}  // namespace

bool AppDelegate::didFinishLaunching() {
    UserDefaults& defaults = userDefaults();
    // The first launch seeds each of these; a later one seeds only what is missing or was
    // dropped as unusable, so one bad value costs the GM nothing else of his.
    for (const char* name : {"gmFirst", "gmSurname"})
        if (!defaults.string(name)) defaults.set(name, "");
    for (const auto& index : kFirstLaunchIndexes)
        if (!defaults.integer(index.key)) defaults.set(index.key, randomBelow(index.below));
    if (!defaults.string("darkModeDefault")) defaults.set("darkModeDefault", "Auto");
    if (!defaults.string("rosterURL")) {
        defaults.set("rosterURL", "");
        defaults.set("staffURL", "");
    }

    NavigationBarAppearance& bars = sharedNavigationBarAppearance();
    bars.opaque = true;
    bars.backgroundColor = Color::find("ThemePrimary");  // missing: the default bar
    bars.tintColor = Color::white();
    bars.titleColor = Color::white();  // the dark bar style draws its titles in white
    // Our bundle has no Futura: the title falls back to the bundled bold face.
    bars.titleFont = Font::namedOrFallback("Futura-Bold", 16);
    return true;
}

}  // namespace ostrel
