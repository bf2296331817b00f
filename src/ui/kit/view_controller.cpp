/*
 * Runs a screen's life: loading its view on first use, moving it through the appearance phases,
 * presenting and dismissing others over it, and following segues. Containers link down through
 * visibleChildren() and up through parent_; presentation links down through the owning presented_
 * and up through the raw presenting_. A begin call of an appearance step needs its end call after
 * it, and both pass from a screen to its visible children. Segues follow the same links to find an
 * unwind target, and use present(), push() or dismiss() to move.
 */
#include "ui/kit/view_controller.h"

#include <atomic>

#include "core/defaults.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/application.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/segue.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/kit/tree_writer.h"

namespace ostrel {

ViewController::ViewController() {
    // Screens are made on the main loop, but a test may make one elsewhere.
    static std::atomic<unsigned long> made{0};
    token_ = std::to_string(++made);
}
ViewController::~ViewController() = default;

View& ViewController::view() {
    // root_ is set before viewDidLoad(), so the hook can call view() without loading again. A
    // loadView() that calls view() before setting root_ would recurse without end.
    if (!root_) {
        loadView();
        if (!root_) root_ = std::make_unique<View>();
        viewDidLoad();
    }
    return *root_;
}

void ViewController::loadView() {
    root_ = std::make_unique<View>();
}

InterfaceStyle ViewController::effectiveStyle() const {
    // The nearest override wins, with containers looked at before the presenter: a screen with
    // none, in a container set to Dark, is dark whatever the system says.
    for (const ViewController* vc = this; vc;) {
        if (vc->overrideUserInterfaceStyle != InterfaceStyle::Unspecified)
            return vc->overrideUserInterfaceStyle;
        vc = vc->parent_ ? vc->parent_ : vc->presenting_;
    }
    return application().systemStyle();
}

// No stored value leaves the override as it is; a value other than Light or Dark clears it, so the
// style comes from the screens above or the system.
void ViewController::applyDarkModeSetting() {
    auto theme = userDefaults().string("darkModeDefault");
    if (!theme) return;
    if (*theme == "Light")
        overrideUserInterfaceStyle = InterfaceStyle::Light;
    else if (*theme == "Dark")
        overrideUserInterfaceStyle = InterfaceStyle::Dark;
    else
        overrideUserInterfaceStyle = InterfaceStyle::Unspecified;
}

NavigationController* ViewController::navigationController() const {
    for (ViewController* p = parent_; p; p = p->parent_)
        if (auto* nav = dynamic_cast<NavigationController*>(p)) return nav;
    return nullptr;
}

TabBarController* ViewController::tabBarController() const {
    for (ViewController* p = parent_; p; p = p->parent_)
        if (auto* tabs = dynamic_cast<TabBarController*>(p)) return tabs;
    return nullptr;
}

void ViewController::beginAppearance() {
    // Loading comes first, even for a screen already appearing; the phase check then keeps
    // viewWillAppear() from running twice in a row.
    view();
    if (phase_ == Phase::Appearing || phase_ == Phase::Visible) return;
    phase_ = Phase::Appearing;
    viewWillAppear();
    for (ViewController* child : visibleChildren()) child->beginAppearance();
}

void ViewController::endAppearance() {
    if (phase_ != Phase::Appearing) return;
    phase_ = Phase::Visible;
    viewDidAppear();
    for (ViewController* child : visibleChildren()) child->endAppearance();
}

void ViewController::beginDisappearance() {
    // Appearing is accepted too: a screen hidden before endAppearance() goes away without
    // viewDidAppear() having run, and a late endAppearance() then does nothing.
    if (phase_ != Phase::Visible && phase_ != Phase::Appearing) return;
    phase_ = Phase::Disappearing;
    viewWillDisappear();
    for (ViewController* child : visibleChildren()) child->beginDisappearance();
}

void ViewController::endDisappearance() {
    if (phase_ != Phase::Disappearing) return;
    phase_ = Phase::Hidden;
    viewDidDisappear();
    for (ViewController* child : visibleChildren()) child->endDisappearance();
}

void ViewController::layoutIfNeeded() {
    view();
    viewDidLayoutSubviews();
    laidOut_ = true;
}

namespace {
// The outermost container of a screen: where presentation happens.
ViewController* presentationHost(ViewController* vc) {
    while (vc->parent()) vc = vc->parent();
    // Stops below an alert, so a presented_ still set on the result is an alert, which is what
    // present() tests for.
    while (vc->presentedViewController() &&
           !dynamic_cast<AlertController*>(vc->presentedViewController()))
        vc = vc->presentedViewController();
    return vc;
}

// Leaves any field being edited on the screen and the children shown with it.
void leaveFields(ViewController& vc) {
    // view() would load a screen not yet shown, hence the check.
    if (vc.isViewLoaded()) vc.view().endEditing();
    for (ViewController* child : vc.visibleChildren()) leaveFields(*child);
}
}  // namespace

void ViewController::present(std::shared_ptr<ViewController> screen) {
    // Presenting over an alert is refused, as the platform does.
    if (presentationHost(this)->presented_) return;
    // An alert takes the keyboard: a field being edited beneath it is left first, as a click
    // elsewhere leaves it, so that what was typed counts and nothing beneath is edited while
    // the alert is up. An alert of the field's own (a name refused) then comes first.
    if (dynamic_cast<AlertController*>(screen.get())) {
        leaveFields(*presentationHost(this));
        if (presentationHost(this)->presented_) return;
    }
    // Looked up again, since a callback run while leaving a field may have presented a screen,
    // which is then the host.
    ViewController* host = presentationHost(this);
    const bool covers = !dynamic_cast<AlertController*>(screen.get());
    host->presented_ = screen;
    screen->presenting_ = host;
    // The order for a covering screen is host will disappear, screen will appear, host did
    // disappear, screen did appear. Under an alert the host stays visible.
    if (covers) host->beginDisappearance();
    screen->beginAppearance();
    if (covers) host->endDisappearance();
    screen->endAppearance();
}

void ViewController::dismiss(std::function<void()> completion) {
    // A screen with something over it closes that, otherwise itself. With A presenting B and B
    // presenting C, dismiss() on A closes C and B, on B closes C alone, and on C closes C.
    ViewController* host = presented_ ? this : presenting_;
    if (!host) {
        if (completion) completion();
        return;
    }
    // Everything presented above the host goes, top first.
    std::vector<std::shared_ptr<ViewController>> chain;
    for (auto p = host->presented_; p; p = p->presented_) chain.push_back(p);
    bool uncovers = false;
    // One screen other than an alert means the host was covered and must appear again; alerts
    // alone left it visible.
    for (auto& p : chain) uncovers = uncovers || !dynamic_cast<AlertController*>(p.get());
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->beginDisappearance();
    if (uncovers) host->beginAppearance();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->endDisappearance();
        (*it)->presenting_ = nullptr;
    }
    auto keep = host->presented_;  // alive until the steps above are done
    host->presented_.reset();
    for (auto& p : chain) p->presented_.reset();
    if (uncovers) host->endAppearance();
    // The links are cut by now, so present() called from the completion is not refused because of
    // an alert just closed.
    if (completion) completion();
}

void ViewController::registerUnwindAction(const std::string& action,
                                          std::function<void(Segue&)> body) {
    // Registering an action again replaces its body. An empty body becomes one that does nothing,
    // because calling an empty std::function throws.
    unwindActions_[action] = body ? std::move(body) : [](Segue&) {};
}

void ViewController::runUnwindAction(const std::string& action, Segue& segue) {
    auto it = unwindActions_.find(action);
    if (it != unwindActions_.end()) it->second(segue);
}

namespace {
// The screens back along the way the player came, nearest first.
std::vector<ViewController*> wayBack(ViewController* source) {
    // For a source D on the stack A, B, D the list starts B, A, then the navigation controller and
    // its containers, and goes on from the screen that presented them.
    std::vector<ViewController*> out;
    ViewController* current = source;
    while (current) {
        ViewController* container = current->parent();
        if (auto* nav = dynamic_cast<NavigationController*>(container)) {
            const auto& stack = nav->viewControllers();
            bool below = false;
            for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
                if (below) out.push_back(it->get());
                if (it->get() == current) below = true;
            }
        }
        if (container) {
            out.push_back(container);
            current = container;
            continue;
        }
        ViewController* presenter = current->presentingViewController();
        if (!presenter) break;
        // Continue from what the presenter shows: its visible leaf and the containers above it.
        ViewController* leaf = presenter;
        for (auto children = leaf->visibleChildren(); !children.empty();
             children = leaf->visibleChildren())
            leaf = children.front();
        out.push_back(leaf);
        current = leaf;
    }
    return out;
}

ViewController* unwindTarget(ViewController& source, const std::string& action) {
    for (ViewController* vc : wayBack(&source))
        if (vc->hasUnwindAction(action)) return vc;
    return nullptr;
}

// Closes what was presented over the target, then pops its stack back to it.
void unwindTo(ViewController* target) {
    // Presentation hangs on the outermost container, so the climb is needed before dismiss(). A
    // target inside a tab also has its tab selected.
    ViewController* host = target;
    while (host->parent()) host = host->parent();
    if (host->presentedViewController()) host->dismiss();
    if (auto* nav = target->navigationController()) nav->popToViewController(target);
    if (auto* tabs = target->tabBarController()) tabs->selectChildContaining(target);
}
}  // namespace

void performSegueFrom(ViewController& source, const std::string& identifier,
                      ViewController* sender) {
    const SegueRow* row = findSegue(source.screenName(), identifier);
    if (!row) OSTREL_FATAL(source.screenName() + " has no segue with identifier " + identifier);
    if (row->kind == SegueKind::Unwind) {
        ViewController* target = unwindTarget(source, row->unwindAction);
        if (!target) return;  // no screen takes it: nothing happens
        Segue segue{identifier, &source, target->shared_from_this(), sender, row->unwindAction};
        // Closing the screens may drop the last other owner of the source; this keeps it alive
        // until unwindTo() is done.
        auto keepSource = source.shared_from_this();
        // The source prepares the segue first, so the target's action sees what it handed over,
        // and both run before the screens are closed.
        source.prepareForSegue(segue);
        target->runUnwindAction(row->unwindAction, segue);
        unwindTo(target);
        return;
    }
    Segue segue{identifier, &source, row->make(), sender, {}};
    source.prepareForSegue(segue);
    NavigationController* nav = source.navigationController();
    if (!nav) nav = dynamic_cast<NavigationController*>(&source);
    // Show pushes when the source is in a navigation controller or is one; without one, and for
    // the other kinds, the destination is presented.
    if (row->kind == SegueKind::Show && nav)
        nav->push(segue.destination);
    else
        source.present(segue.destination);
}

void ViewController::performSegue(const std::string& identifier, ViewController* sender) {
    performSegueFrom(*this, identifier, sender);
}

Json ViewController::treeNode(TreeWriter& writer) {
    writer.setStyle(effectiveStyle());
    return {{"type", "screen"},
            {"screen", screenName()},
            {"style", effectiveStyle() == InterfaceStyle::Dark ? "dark" : "light"},
            {"view", writer.node(view(), screenName())}};
}

}  // namespace ostrel
