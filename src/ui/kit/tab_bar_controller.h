// Tabs, each usually a navigation stack of its own: select, remove tabs, badges, hide the bar.
#pragma once

#include "ui/kit/view_controller.h"

namespace ostrel {

class TabBarController : public ViewController {
  public:
    OSTREL_SCREEN(TabBarController)

    void setViewControllers(std::vector<std::shared_ptr<ViewController>> tabs);
    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return tabs_; }
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    ViewController* selectedViewController() const;
    // Selects the tab that holds the screen (unwinding into another tab).
    void selectChildContaining(ViewController* screen);

    bool tabBarHidden = false;
    std::optional<Color> selectedItemColor;
    std::optional<Color> normalItemColor;
    std::optional<Color> barBackgroundColor;

    std::vector<ViewController*> visibleChildren() const override;
    const ViewController* childForStatusBarStyle() const override {
        return selectedViewController();
    }
    Json treeNode(TreeWriter& writer) override;

  private:
    std::vector<std::shared_ptr<ViewController>> tabs_;
    int selected_ = 0;
};

}  // namespace ostrel
