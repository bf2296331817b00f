// Symbol images: our own icons (web/icons), one per name, and the one type a screen names them
// by. A name written in the code is checked against the icons as the program compiles, so no
// screen can show a blank where it asked for an icon we never drew.
#pragma once

#include <algorithm>
#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

namespace ostrel {

// Every icon the browser has: web/icons/<name>.svg.
inline constexpr std::string_view kSymbolNames[] = {
    "1.circle.fill",
    "2.circle",
    "2.circle.fill",
    "3.circle.fill",
    "4.circle.fill",
    "5.circle.fill",
    "6.circle.fill",
    "7.circle.fill",
    "8.circle.fill",
    "9.circle.fill",
    "arrow.down.circle.fill",
    "arrow.down.right.circle.fill",
    "arrow.right.circle",
    "arrow.right.circle.fill",
    "arrow.up.circle.fill",
    "arrow.up.right.circle.fill",
    "arrowtriangle.down.fill",
    "arrowtriangle.up.fill",
    "backward.circle.fill",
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
    "football.fill",
    "forward.circle.fill",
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

constexpr bool hasSymbol(std::string_view name) {
    return std::find(std::begin(kSymbolNames), std::end(kSymbolNames), name) !=
           std::end(kSymbolNames);
}

// A symbol we can draw, or none (empty).
class Symbol {
  public:
    constexpr Symbol() = default;
    // From a name in the code; "" is none.
    consteval Symbol(const char* name) : name_(name) {
        if (!name_.empty() && !hasSymbol(name_))
            throw "no icon of ours has this name: draw web/icons/<name>.svg and list it above";
    }
    // A name made while the game runs (a count in a circle): none without an icon.
    static std::optional<Symbol> named(std::string_view name);

    constexpr std::string_view name() const { return name_; }
    constexpr bool empty() const { return name_.empty(); }

    friend constexpr bool operator==(Symbol a, Symbol b) { return a.name_ == b.name_; }
    friend constexpr bool operator==(Symbol a, std::string_view b) { return a.name_ == b; }
    friend constexpr bool operator==(Symbol a, const char* b) { return a.name_ == b; }

  private:
    std::string_view name_;  // a literal of the code or a row of kSymbolNames
};

std::ostream& operator<<(std::ostream& out, Symbol symbol);

}  // namespace ostrel
