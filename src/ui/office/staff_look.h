// The look the staff profile and the contract talks share: labels, rows of a panel, rating
// badges, panel headings, the navigation bar in a club's colour and the small texts of ratings
// of years.
#pragma once

#include <array>
#include <string>

#include "records/staff.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_item.h"
#include "ui/kit/view_controller.h"
#include "ui/talks/talks_parts.h"

namespace ostrel {

// The words that number the profile's repeated outlets: rating rows and skill slots.
inline constexpr std::array<const char*, 4> profileRowWords{"One", "Two", "Three", "Four"};
inline constexpr std::array<const char*, 8> profileSlotWords{"One",  "Two", "Three", "Four",
                                                             "Five", "Six", "Seven", "Eight"};

// A label in the system font, dark grey.
Label* profileLabel(View& parent, const std::string& name, double size, bool bold,
                    const std::string& alignment = "left");
// A horizontal row of a panel, its children centred.
View* profileRow(View& parent, const std::string& name);
// A rating on a rounded badge, white figures.
Label* profileBadge(View& parent, const std::string& name);
// A small grey heading over a group of rows.
Label* profileHeading(View& parent, const std::string& name, const std::string& text);

// The header both staff screens open with: the face, the role, club, age and experience (and,
// with `withStatus`, the status line), and the overall rating with its change and development.
void addStaffHeader(View& root, double faceSide, bool withStatus);
// Fills it, and the screen's title with his name; the rating's change is the screen's to show.
void showStaffHeader(ViewController& screen, const StaffNew& staff);

// A figure on its badge in the rating's colour; an empty badge for none.
void showBadge(Label& badge, Int value);
// A change since last season in its arrow text and colour.
void showDelta(Label& label, Int change);

// An opaque bar with white titles on the colour of the club the staff member works for, or
// dark grey when he works for none.
NavigationBarAppearance staffClubBar(const StaffNew& staff);
// The colour of his club, or dark grey.
Color staffClubColor(const StaffNew& staff);

}  // namespace ostrel
