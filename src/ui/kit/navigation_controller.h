// A stack of screens with a navigation bar: push, pop, pop to a screen; the bar shows the top
// screen's title and buttons, a back button below the root, and the shared bar look unless the
// top screen gives its own.
#pragma once

#include "ui/kit/view_controller.h"

namespace ostrel {

class NavigationController : public ViewController {
  public:
    explicit NavigationController(std::shared_ptr<ViewController> root = nullptr);
    OSTREL_SCREEN(NavigationController)

    void push(std::shared_ptr<ViewController> screen);
    std::shared_ptr<ViewController> pop();
    void popToViewController(ViewController* screen);
    void popToRoot();
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> screens);
    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return stack_; }
    ViewController* topViewController() const {
        return stack_.empty() ? nullptr : stack_.back().get();
    }

    bool navigationBarHidden = false;

    std::vector<ViewController*> visibleChildren() const override;
    const ViewController* childForStatusBarStyle() const override { return topViewController(); }
    Json treeNode(TreeWriter& writer) override;

  private:
    void replaceTop(std::vector<std::shared_ptr<ViewController>> stack);
    std::vector<std::shared_ptr<ViewController>> stack_;
};

}  // namespace ostrel
