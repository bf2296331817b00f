// Small builders of the list cells' layout: labels in the cells' type, stacks, square images,
// and the check that a prototype holds the outlet a row needs.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "ui/kit/image_view.h"
#include "ui/kit/label.h"

namespace ostrel {

// The outlet a row kind needs; a prototype that lacks it cannot show that row.
template <class T>
T& wiredOutlet(T* outlet, const char* name) {
    OSTREL_CHECK(outlet, std::string("the cell's prototype has no outlet ") + name);
    return *outlet;
}

// The share of its size a person's name in a list may shrink to, when too long for its place,
// before it is cut short: the smallest that still reads at a glance.
constexpr double kNameMinimumScale = 0.6;

// A label in the system font, dark grey.
Label* cellLabel(View& parent, const std::string& name, double size, bool bold,
                 const std::string& alignment = "left");
// A stack along `axis` that centres its children.
View* cellStack(View& parent, const std::string& name, Axis axis);
// An image view of a fixed square size.
ImageView* squareImage(View& parent, const std::string& name, double side);

// A check box (`check`, showing "square" until set) with its label; a tap anywhere on the pair
// runs `act`.
std::pair<ImageView*, Label*> addCheckToggle(View& parent, const std::string& check,
                                             const std::string& label, std::function<void()> act);

// Five small star images in a row, named `name` + 1 ... 5.
std::array<ImageView*, 5> addStarRow(View& parent, const std::string& name);

// A figure on a tinted circle (ratings, a club's code): the circle and the label over it.
std::pair<ImageView*, Label*> circleBadge(View& parent, const std::string& circleName,
                                          const std::string& labelName, double side);

}  // namespace ostrel
