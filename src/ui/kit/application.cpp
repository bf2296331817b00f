#include "ui/kit/application.h"

#include <cstdio>

#include "core/failed_event.h"
#include "core/failure.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/events.h"
#include "ui/kit/hold_repeat.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/run_loop.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/kit/text_field.h"
#include "ui/kit/tree_writer.h"

namespace ostrel {

Application& application() {
    static Application app;
    return app;
}

void Application::setRootViewController(std::shared_ptr<ViewController> root) {
    if (root_) {
        root_->beginDisappearance();
        root_->endDisappearance();
    }
    root_ = std::move(root);
    if (root_) {
        root_->beginAppearance();
        root_->endAppearance();
    }
}

ViewController* Application::topScreen() const {
    ViewController* vc = root_.get();
    while (vc && vc->presentedViewController() &&
           !dynamic_cast<AlertController*>(vc->presentedViewController()))
        vc = vc->presentedViewController();
    return vc;
}

ViewController* Application::visibleScreen() const {
    ViewController* vc = topScreen();
    while (vc && !vc->visibleChildren().empty()) vc = vc->visibleChildren().front();
    return vc;
}

AlertController* Application::currentAlert() const {
    ViewController* top = topScreen();
    return top ? dynamic_cast<AlertController*>(top->presentedViewController()) : nullptr;
}

namespace {
TextField* editingIn(View& view) {
    if (auto* field = dynamic_cast<TextField*>(&view); field && field->editing) return field;
    for (const auto& child : view.subviews())
        if (TextField* found = editingIn(*child)) return found;
    return nullptr;
}
}  // namespace

TextField* Application::fieldBeingEdited() const {
    for (ViewController* vc = visibleScreen(); vc; vc = vc->parent())
        if (vc->isViewLoaded())
            if (TextField* field = editingIn(vc->view())) return field;
    return nullptr;
}

void Application::openURL(const std::string& url) {
    opened_.push_back(url);
}

void Application::reset() {
    if (root_) {
        root_->beginDisappearance();
        root_->endDisappearance();
    }
    root_.reset();
    systemStyle_ = InterfaceStyle::Light;
    opened_.clear();
    waitingFailures_.clear();
    failureListener_ = nullptr;
    commitsBeforeAction_.reset();
}

namespace {
// What of the event's work stands after its failure: the writes it committed before the one
// refused are kept, and the markers of the steps they belong to let the rest follow later, when
// the save may be played on (`barred` says why not, and what must be done first).
std::string keptWork(bool committed, const std::optional<std::string>& barred) {
    std::string words;
    if (!committed) {
        words = "Nothing was changed.";
    } else {
        std::string where;
        try {
            where = calendarPositionWords();
        } catch (const Failure&) {
            // A file that cannot be read now cannot tell where it stands.
        }
        if (where.empty())
            words = "What was done before it is kept.";
        else
            words = "What was done before it is kept: the league stands at " + where +
                    (barred ? "." : ", and goes on from there.");
    }
    if (barred && !barred->empty()) words += " " + *barred;
    return words;
}

// Why the save cannot go on after the failure, as its slot will show it; a file that cannot be
// judged now is promised nothing.
std::optional<std::string> whyNotGoingOn() {
    try {
        return saveCannotGoOnWords();
    } catch (const Failure&) {
        return std::string();
    }
}
}  // namespace

void Application::reportFailure(const Failure& failure) {
    std::fprintf(stderr, "Ostrel: %s %s\n", failure.what(), failure.detail().c_str());
    const std::optional<std::uint64_t> before =
        commitsBeforeAction_ ? commitsBeforeAction_ : commitsBeforeEvent_;
    endAction();
    const bool committed = before && committedWrites() != *before;
    // What the game keeps in memory of the save may have moved inside the write that rolled back.
    gameStateFromSave();
    // First the listener (the slots mark a save the failure found damaged), then the words, which
    // tell what the save's slot will let the player do with it.
    if (failureListener_) failureListener_(failure);
    std::string message = std::string(failure.what()) + " " + keptWork(committed, whyNotGoingOn());
    waitingFailures_.push_back(std::move(message));
    showWaitingFailure();
}

void Application::setFailureListener(std::function<void(const Failure&)> listener) {
    failureListener_ = std::move(listener);
}

void Application::beginAction() {
    commitsBeforeAction_ = committedWrites();
}

void Application::endAction() {
    commitsBeforeAction_.reset();
}

Application::EventScope::EventScope() : outer_(application().commitsBeforeEvent_) {
    application().commitsBeforeEvent_ = committedWrites();
}

Application::EventScope::~EventScope() {
    application().commitsBeforeEvent_ = outer_;
}

void Application::showWaitingFailure() {
    ViewController* top = topScreen();
    if (waitingFailures_.empty() || !top || currentAlert()) return;
    auto alert = AlertController::make(kFailureTitle, waitingFailures_.front());
    alert->addAction("OK", AlertController::ActionStyle::Default);
    top->present(alert);
    // Kept waiting when an alert came first (a name refused as the field beneath was left).
    if (currentAlert() == alert.get()) waitingFailures_.pop_front();
}

namespace {
const char* statusBarName(StatusBarStyle style) {
    switch (style) {
        case StatusBarStyle::LightContent:
            return "light";
        case StatusBarStyle::DarkContent:
            return "dark";
        case StatusBarStyle::Default:
            break;
    }
    return "default";
}

struct Built {
    Json tree;
    TreeWriter writer;
};

Built build(Application& app, TreeWriter::Output output = TreeWriter::Output::Document) {
    const double now = mainRunLoop().now();
    Built b{Json::object(), TreeWriter(app.systemStyle(), now, output)};
    ViewController* top = app.topScreen();
    b.tree["now"] = now;
    b.tree["system"] = app.systemStyle() == InterfaceStyle::Dark ? "dark" : "light";
    b.tree["opened"] = app.openedURLs();
    if (!top) return b;
    if (ViewController* leaf = app.visibleScreen()) {
        leaf->layoutIfNeeded();
        const ViewController* status = top;
        while (const ViewController* child = status->childForStatusBarStyle()) status = child;
        b.tree["statusBar"] = statusBarName(status->preferredStatusBarStyle());
        b.tree["style"] = leaf->effectiveStyle() == InterfaceStyle::Dark ? "dark" : "light";
        // The page names the screen its events were made on by this.
        b.tree["token"] = leaf->token();
    }
    b.tree["screen"] = top->treeNode(b.writer);
    if (AlertController* alert = app.currentAlert()) b.tree["alert"] = alert->treeNode(b.writer);
    return b;
}
}  // namespace

Json Application::tree() {
    return build(*this).tree;
}

Application::TreeText Application::treeText() {
    Built b = build(*this, TreeWriter::Output::Text);
    return {std::move(b.tree), std::move(b.writer)};
}

std::string Application::TreeText::text() const {
    return writer.text(top);
}

namespace {
// Whether the player can touch the view now: neither it nor a view around it is hidden,
// see-through or closed to touches. A disabled control is touchable but does nothing (the views
// around it still hear the tap).
bool touchable(const View& target) {
    for (const View* v = &target; v; v = v->superview())
        if (v->hidden || v->alpha <= 0.01 || !v->userInteractionEnabled) return false;
    return true;
}
}  // namespace

bool Application::madeOnShown(const Json& event) const {
    auto made = event.find("screen");
    if (made == event.end()) return true;  // a script's event names no screen
    const std::string& type = event["type"].get_ref<const std::string&>();
    // The system style is every screen's, and a tick or a release goes on with or ends its
    // press wherever it was made.
    if (type == "style" || type == "tick" || type == "release") return true;
    const ViewController* shown = type == "alert" ? currentAlert() : visibleScreen();
    return shown && shown->token() == made->get_ref<const std::string&>();
}

bool Application::handleEvent(const Json& event) {
    if (eventProblem(event) || !knownEventType(event.at("type").get<std::string>())) return false;
    // A click on a screen that has gone since (the second of a double-click whose first opened
    // the next screen) must not act on the screen shown now, even on a control of the same name.
    if (!madeOnShown(event)) return false;
    // A tap may dismiss the very screens whose views it is still walking (an unwind from a
    // button): they stay alive until the event is done.
    std::vector<std::shared_ptr<ViewController>> shown;
    for (ViewController* vc = visibleScreen(); vc;
         vc = vc->parent() ? vc->parent() : vc->presentingViewController())
        if (auto kept = vc->weak_from_this().lock()) shown.push_back(std::move(kept));
    bool handled = false;
    const EventScope scope;
    try {
        handled = dispatch(event);
    } catch (const Failure& failure) {
        reportFailure(failure);
        handled = true;
    }
    showWaitingFailure();
    return handled;
}

// Ends the edit of the field being edited, as leaving it would; false when its end changed what
// is shown (another screen, or an alert over it): the event was made on what has gone.
bool Application::leaveOpenField() {
    TextField* open = fieldBeingEdited();
    if (!open) return true;
    auto shown = [this] {
        const ViewController* screen = visibleScreen();
        const AlertController* alert = currentAlert();
        return (screen ? screen->token() : "") + "/" + (alert ? alert->token() : "");
    };
    const std::string before = shown();
    open->endEditing();
    return shown() == before;
}

bool Application::dispatch(const Json& event) {
    // Checked before: the event carries every field its type needs.
    const std::string type = event.at("type").get<std::string>();
    if (type == "style") {
        systemStyle_ = event.at("style") == "dark" ? InterfaceStyle::Dark : InterfaceStyle::Light;
        return true;
    }
    // A tick steps the hold and a release ends it even when its button cannot hear them any
    // more: disabled at the end of its range, covered by an alert or a screen, or on a page that
    // has gone.
    if (type == "tick" && HoldRepeat::tickHeld(event.at("ticks").get<int>())) return true;
    if (type == "release" && HoldRepeat::releaseHeld()) return true;
    // A field's own editing events leave it open; one aimed at another field is met below.
    const FieldEdit edit = eventFieldEdit(type);
    if (edit == FieldEdit::Leaves && !leaveOpenField()) return false;
    if (AlertController* alert = currentAlert()) {
        // An alert takes every touch until it is answered.
        return type == "alert" && alert->tap(event.at("action").get<std::string>());
    }
    // An answer to an alert already answered (by a second click, or by another page).
    if (type == "alert") return false;
    ViewController* top = topScreen();
    if (!top) return false;
    if (type == "back") {
        for (ViewController* vc = visibleScreen(); vc; vc = vc->parent()) {
            auto* nav = dynamic_cast<NavigationController*>(vc);
            if (!nav) continue;
            // Only the bar's back button sends it.
            ViewController* shown = nav->topViewController();
            if (nav->navigationBarHidden || (shown && shown->navigationItem().hidesBackButton))
                return false;
            return nav->pop() != nullptr;
        }
        return false;
    }
    if (type == "tab") {
        for (ViewController* vc = visibleScreen(); vc; vc = vc->parent()) {
            if (auto* tabs = dynamic_cast<TabBarController*>(vc)) {
                if (tabs->tabBarHidden) return false;
                tabs->setSelectedIndex(event.at("index").get<int>());
                return true;
            }
        }
        return false;
    }
    Built b = build(*this);
    View* target = b.writer.lookup(event.at("id").get<std::string>());
    if (!target || !touchable(*target)) return false;
    if (edit == FieldEdit::Own) {
        // Focus or keys in another field than the one being edited: that one is left first.
        TextField* open = fieldBeingEdited();
        if (open && open != target) {
            if (!leaveOpenField()) return false;
            b = build(*this);  // its end may have drawn the screen anew
            target = b.writer.lookup(event.at("id").get<std::string>());
            if (!target || !touchable(*target)) return false;
        }
    }
    if (type == "tap") {
        const bool control = target->handleEvent(event);
        // Tap gestures of the views around the touch: the nearest one takes a touch no control
        // took; one that lets touches through hears every tap.
        bool taken = control;
        for (View* v = control ? target->superview() : target; v; v = v->superview()) {
            for (const auto& gesture : v->tapGestures()) {
                if (taken && gesture.cancelsTouchesInView) continue;
                if (gesture.onTap) gesture.onTap();
            }
            if (!v->tapGestures().empty()) taken = true;
        }
        return true;
    }
    if (target->handleEvent(event)) return true;
    if (type == "swipe") {
        for (View* v = target->superview(); v; v = v->superview())
            if (v->handleEvent(event)) return true;
    }
    return false;
}

}  // namespace ostrel
