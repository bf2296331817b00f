// Pieces several screens build alike: a strip of panel tabs (a button with a marker bar under
// it, as the inbox and the menu switch panels), a panel over a screen, a wide rounded action
// button with the spinner of its work and the tint of a segmented control.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/kit/button.h"
#include "ui/kit/progress_view.h"
#include "ui/kit/segmented_control.h"

namespace ostrel {

struct PanelTab {
    Button* button;
    View* bar;
    // The chosen tab's title and bar in `highlight`; another's title "NavDarkGray" over `idleBar`.
    void mark(bool chosen, const Color& highlight, const Color& idleBar) const;
};

// A row of tabs from (outlet prefix, title) pairs: outlets prefix + "But" and prefix + "Bar".
std::vector<PanelTab> addPanelTabs(View& parent, const std::string& name,
                                   const std::vector<std::pair<std::string, std::string>>& tabs);

// A panel over a screen: a dimmed view of that name holding a white card (name + "Card"),
// which is returned.
View* addOverlay(View& parent, const std::string& name);

// A full-width rounded button in white bold type on a named colour.
Button* addActionButton(View& parent, const std::string& name, const std::string& title,
                        const std::string& colour);

// A spinner in an action button, in white where its title is: while the button's work runs, the
// button loses its title and spins in its place.
ActivityIndicator* addButtonSpinner(Button& button);

// A light grey control whose chosen segment is `tint` with a white title, the others' titles in
// "CustomBlack", all at 11 points.
void tintSegments(SegmentedControl& control, const Color& tint);

}  // namespace ostrel
