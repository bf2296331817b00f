/*
 * Switches between child screens and writes the bar with the selected screen's content for the
 * browser. The tab list and the selected index change together, and the appearance calls are made
 * around that change: the old screen begins to leave before it, the new one begins to appear after
 * it. Those calls are made only while the controller itself is visible.
 */
#include "ui/kit/tab_bar_controller.h"

#include <algorithm>

#include "ui/kit/navigation_controller.h"
#include "ui/kit/tree_writer.h"

namespace ostrel {

ViewController* TabBarController::selectedViewController() const {
    if (selected_ < 0 || selected_ >= static_cast<int>(tabs_.size())) return nullptr;
    return tabs_[static_cast<std::size_t>(selected_)].get();
}

std::vector<ViewController*> TabBarController::visibleChildren() const {
    if (ViewController* vc = selectedViewController()) return {vc};
    return {};
}

void TabBarController::setViewControllers(std::vector<std::shared_ptr<ViewController>> tabs) {
    ViewController* before = selectedViewController();
    // Holds the old screens alive until the end, since a removed one still gets its disappearance
    // calls and loses its parent after tabs_ has been replaced.
    auto keep = tabs_;
    const bool shown = isVisible();
    // The selected screen stays selected when it is still there.
    int index = 0;
    // Finds where the selected screen now stands: with C selected in A, B, C, a new list A, C
    // gives index 1. If it is gone, the first tab is selected.
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i].get() == before) index = static_cast<int>(i);
    for (auto& t : tabs) t->setParent(this);
    ViewController* after = tabs.empty() ? nullptr : tabs[static_cast<std::size_t>(index)].get();
    if (shown && before && before != after) before->beginDisappearance();
    tabs_ = std::move(tabs);
    selected_ = index;
    if (shown && after && before != after) after->beginAppearance();
    if (shown && before && before != after) before->endDisappearance();
    if (shown && after && before != after) after->endAppearance();
    // Only screens missing from the new list are detached; the others had their parent set above.
    for (auto& old : keep)
        if (std::find(tabs_.begin(), tabs_.end(), old) == tabs_.end()) old->setParent(nullptr);
}

void TabBarController::setSelectedIndex(int index) {
    // Selecting the current tab again stops here, so its screen gets no second round of appearance
    // calls.
    if (index < 0 || index >= static_cast<int>(tabs_.size()) || index == selected_) return;
    ViewController* before = selectedViewController();
    ViewController* after = tabs_[static_cast<std::size_t>(index)].get();
    const bool shown = isVisible();
    if (shown && before) before->beginDisappearance();
    selected_ = index;
    if (shown) after->beginAppearance();
    if (shown && before) before->endDisappearance();
    if (shown) after->endAppearance();
}

void TabBarController::selectChildContaining(ViewController* screen) {
    // Climbs from the screen itself through its parents until one is a tab, so a screen deep in a
    // stack selects that stack's tab. Without a match the selection stays.
    for (ViewController* p = screen; p; p = p->parent()) {
        for (std::size_t i = 0; i < tabs_.size(); ++i)
            if (tabs_[i].get() == p) return setSelectedIndex(static_cast<int>(i));
    }
}

Json TabBarController::treeNode(TreeWriter& writer) {
    writer.setStyle(effectiveStyle());
    Json items = Json::array();
    for (const auto& t : tabs_) {
        // A stack without an item of its own shows its root screen's item.
        TabBarItem shown = t->tabBarItem;
        if (auto* nav = dynamic_cast<NavigationController*>(t.get());
            nav && !nav->viewControllers().empty()) {
            const TabBarItem& root = nav->viewControllers().front()->tabBarItem;
            if (shown.title.empty() && shown.symbol.empty())
                shown.title = root.title, shown.symbol = root.symbol;
            // The badge falls back to the root's separately, so a stack with its own title can
            // still show its root screen's badge.
            if (!shown.badgeValue) shown.badgeValue = root.badgeValue;
        }
        Json item = {{"title", shown.title}, {"symbol", shown.symbol.name()}};
        if (shown.badgeValue) item["badge"] = *shown.badgeValue;
        items.push_back(std::move(item));
    }
    Json j = {{"type", "tabs"},
              {"items", std::move(items)},
              {"selected", selected_},
              {"hidden", tabBarHidden},
              {"selectedColor", writer.color(selectedItemColor)},
              {"normalColor", writer.color(normalItemColor)},
              {"background", writer.color(barBackgroundColor)}};
    if (ViewController* vc = selectedViewController()) j["content"] = vc->treeNode(writer);
    return j;
}

}  // namespace ostrel
