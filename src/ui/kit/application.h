// The window of the game: the root screen, what is presented over it, the system style the
// browser reports, outside pages to open, and the two entry points a front end uses: the whole
// visible view tree as JSON, and the player's events (tap, select row, change segment, swipe,
// type, press, tick, release, confirm alert). Handling an event is the boundary where a failure
// of the world (a full disk, a damaged save) becomes an alert and the game goes on.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json.h"
#include "ui/kit/color.h"
#include "ui/kit/tree_writer.h"

namespace ostrel {

class ViewController;
class AlertController;
class Failure;
class TextField;

class Application {
  public:
    void setRootViewController(std::shared_ptr<ViewController> root);
    ViewController* rootViewController() const { return root_.get(); }
    // The screen on top (the last one presented, not an alert), with its containers.
    ViewController* topScreen() const;
    // The content screen the player sees: the top screen's visible leaf.
    ViewController* visibleScreen() const;
    AlertController* currentAlert() const;
    // The text field being edited on the screen shown, if any.
    TextField* fieldBeingEdited() const;

    InterfaceStyle systemStyle() const { return systemStyle_; }
    void setSystemStyle(InterfaceStyle style) { systemStyle_ = style; }

    // Asks the browser to open an outside page (screens check the address first).
    void openURL(const std::string& url);
    const std::vector<std::string>& openedURLs() const { return opened_; }

    // The visible tree: the top screen with its bars, and the alert over it.
    Json tree();
    // The same tree written straight as text, for the browser: `top` holds its first level (the
    // screen and the alert are stand-ins), and text() is what tree().dump() would give for it.
    struct TreeText {
        Json top;
        TreeWriter writer;
        std::string text() const;
    };
    TreeText treeText();
    // Runs one event of the front end; false when its target is gone or unknown, or is a view
    // the player cannot touch now (hidden or inside a hidden view, not on the screen shown), or
    // the event is malformed or lacks a field its kind needs (see eventProblem), or is of a kind
    // the kit does not take, or names a screen or alert (its token) that is no longer shown. A
    // disabled control takes no action. A tick steps and a release ends any hold in progress. An
    // event that acts (a tap, a row chosen, back, a tab, a press, an alert's answer, ...) first
    // ends the edit of a text field it is not aimed at, as leaving the field would, so what the
    // player typed counts before the event acts even when the page sent no "blur"; should that end
    // change what is shown (a name refused in an alert), the event is dropped.
    bool handleEvent(const Json& event);

    // A failure that reached an event boundary (an event, a timer, posted work): an alert says
    // what happened, and that nothing was changed, or, when the event (or the action it is part
    // of) had some of its writes committed before the failure (a step of several that its
    // markers let go on), that those are kept and where the save's calendar stands. The league
    // is said to go on from there only when the save's slot lets it be loaded as it now stands;
    // otherwise the alert says what must be done to the save first. While another alert is up
    // it waits its turn.
    void reportFailure(const Failure& failure);
    static constexpr const char* kFailureTitle = "Something Went Wrong";
    // Told of each failure reported, before its alert's words are made.
    void setFailureListener(std::function<void(const Failure&)> listener);

    // A player's action whose work goes on over several events (a load through the
    // between-phase page's steps, a holiday's weeks, the week's games, a tick each): while it
    // lasts, a failure's alert tells of the writes committed since the action began, not only
    // of those of the event at hand. The failure ends it, as it ends the work.
    void beginAction();
    void endAction();

    // Held by an event boundary for the length of its event: the writes committed before it,
    // against which a failure's alert tells whether the event's work was kept in part.
    class EventScope {
      public:
        EventScope();
        ~EventScope();
        EventScope(const EventScope&) = delete;
        EventScope& operator=(const EventScope&) = delete;

      private:
        std::optional<std::uint64_t> outer_;
    };

    // Tests: closes every screen and forgets the state.
    void reset();

  private:
    bool madeOnShown(const Json& event) const;
    bool leaveOpenField();
    bool dispatch(const Json& event);
    void showWaitingFailure();

    std::shared_ptr<ViewController> root_;
    std::deque<std::string> waitingFailures_;
    std::function<void(const Failure&)> failureListener_;
    // The commits before the event at hand, and before the action under way; none outside one.
    std::optional<std::uint64_t> commitsBeforeEvent_;
    std::optional<std::uint64_t> commitsBeforeAction_;
    InterfaceStyle systemStyle_ = InterfaceStyle::Light;
    std::vector<std::string> opened_;
};

Application& application();

}  // namespace ostrel
