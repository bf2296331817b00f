// Screens. A view controller owns a root view, built in loadView() and finished in
// viewDidLoad(); containers and presentation call its appearance steps. It performs segues by
// identifier (one table maps source screen and identifier to the destination), presents and
// dismisses screens, and is found by unwind segues through the unwind actions it registers.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/kit/navigation_item.h"
#include "ui/kit/symbol.h"
#include "ui/kit/view.h"

namespace ostrel {

class NavigationController;
class TabBarController;
class TreeWriter;
struct Segue;

enum class StatusBarStyle { Default, LightContent, DarkContent };

class ViewController : public std::enable_shared_from_this<ViewController> {
  public:
    ViewController();
    virtual ~ViewController();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    // The class name the segue table knows the screen by ("HomeVC").
    virtual std::string screenName() const { return "ViewController"; }
    // This screen among all screens made since launch: the browser names it in each event, so
    // an event made on a screen that has gone since is told from one made on the screen shown.
    const std::string& token() const { return token_; }

    // The root view, loaded on first use.
    View& view();
    bool isViewLoaded() const { return root_ != nullptr; }
    template <class T>
    T* outlet(std::string_view name) {
        return view().outlet<T>(name);
    }

    std::string title;
    NavigationItem& navigationItem() { return navigationItem_; }
    // The screen's item in a tab bar.
    struct TabBarItem {
        std::string title;
        Symbol symbol;
        std::optional<std::string> badgeValue;
    };
    TabBarItem tabBarItem;

    // Interface style: the screen's own override, else its container's or presenter's, else
    // the system style the browser reports.
    InterfaceStyle overrideUserInterfaceStyle = InterfaceStyle::Unspecified;
    InterfaceStyle effectiveStyle() const;
    // The theme rule of every screen: "darkModeDefault" in the user defaults chooses light, dark
    // or the system's style; a missing or non-text value leaves the style as it is.
    void applyDarkModeSetting();
    // Ends editing in the root view, so any text field or search bar gives up the keyboard;
    // screens with search fields call it from a tap on their root view.
    void dismissKeyboard() { view().endEditing(); }
    virtual StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyle::Default; }
    // The screen whose status-bar style counts (containers defer to their visible child).
    virtual const ViewController* childForStatusBarStyle() const { return nullptr; }
    void setNeedsStatusBarAppearanceUpdate() {}

    ViewController* parent() const { return parent_; }
    NavigationController* navigationController() const;
    TabBarController* tabBarController() const;
    ViewController* presentingViewController() const { return presenting_; }
    ViewController* presentedViewController() const { return presented_.get(); }

    void present(std::shared_ptr<ViewController> screen);
    void dismiss(std::function<void()> completion = {});

    // Performs the segue of this screen with that identifier; an unknown one is a programming
    // error, as in a storyboard.
    void performSegue(const std::string& identifier, ViewController* sender = nullptr);
    // Unwind targets: a segue that unwinds to `action` lands on the nearest screen back along
    // the way the player came that registered it.
    void registerUnwindAction(const std::string& action, std::function<void(Segue&)> body = {});
    bool hasUnwindAction(const std::string& action) const {
        return unwindActions_.contains(action);
    }
    void runUnwindAction(const std::string& action, Segue& segue);

    // Appearance steps, called by containers and presentation (loading the view first).
    void beginAppearance();
    void endAppearance();
    void beginDisappearance();
    void endDisappearance();
    bool isVisible() const { return phase_ == Phase::Visible || phase_ == Phase::Appearing; }
    // Lays out and tells the screen (viewDidLayoutSubviews); the front end calls it per tree.
    void layoutIfNeeded();

    // The screen in the view tree: containers add their bars and their visible child.
    virtual Json treeNode(TreeWriter& writer);
    // Children that appear and disappear with this screen.
    virtual std::vector<ViewController*> visibleChildren() const { return {}; }

  protected:
    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear() {}
    virtual void viewDidAppear() {}
    virtual void viewWillDisappear() {}
    virtual void viewDidDisappear() {}
    virtual void viewDidLayoutSubviews() {}
    virtual void prepareForSegue(Segue&) {}
    void setView(std::unique_ptr<View> root) { root_ = std::move(root); }
    void setParent(ViewController* parent) { parent_ = parent; }

  private:
    friend class NavigationController;
    friend class TabBarController;
    friend class Application;
    friend void performSegueFrom(ViewController&, const std::string&, ViewController*);
    std::string token_;
    std::unique_ptr<View> root_;
    NavigationItem navigationItem_;
    ViewController* parent_ = nullptr;
    ViewController* presenting_ = nullptr;
    std::shared_ptr<ViewController> presented_;
    std::map<std::string, std::function<void(Segue&)>> unwindActions_;
    enum class Phase { Hidden, Appearing, Visible, Disappearing };
    Phase phase_ = Phase::Hidden;
    bool laidOut_ = false;
};

// Declares the class name of a screen for the segue table.
#define OSTREL_SCREEN(Name)                   \
    std::string screenName() const override { \
        return #Name;                         \
    }

}  // namespace ostrel
