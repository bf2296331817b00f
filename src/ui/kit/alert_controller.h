// An alert: a title, a message and ordered actions. Tests and the browser tap an action by its
// title; the alert closes first, then the action's handler runs. The keyboard answers it too:
// Return takes its preferred action and Escape its cancel action.
#pragma once

#include <functional>

#include "ui/kit/view_controller.h"

namespace ostrel {

class AlertController : public ViewController {
  public:
    enum class Style { Alert, ActionSheet };
    enum class ActionStyle { Default, Cancel, Destructive };
    struct Action {
        std::string title;
        ActionStyle style = ActionStyle::Default;
        std::function<void()> handler;
    };

    AlertController(std::string title, std::string message, Style style = Style::Alert);
    OSTREL_SCREEN(AlertController)

    static std::shared_ptr<AlertController> make(std::string title, std::string message) {
        return std::make_shared<AlertController>(std::move(title), std::move(message));
    }
    AlertController& addAction(std::string title, ActionStyle style,
                               std::function<void()> handler = {});

    const std::string& alertTitle() const { return title_; }
    const std::string& message() const { return message_; }
    Style style() const { return style_; }
    const std::vector<Action>& actions() const { return actions_; }
    std::vector<std::string> actionTitles() const;
    // Taps the action with that title; false when there is none.
    bool tap(const std::string& title);
    // The action Return takes: the first of the default style, else a lone action; none when
    // the choice is between a destructive action and cancelling, which a key never makes.
    const Action* preferredAction() const;
    // The action Escape takes: the one of the cancel style, else a lone action.
    const Action* cancelAction() const;

    Json treeNode(TreeWriter& writer) override;

  private:
    std::string title_, message_;
    Style style_;
    std::vector<Action> actions_;
};

}  // namespace ostrel
