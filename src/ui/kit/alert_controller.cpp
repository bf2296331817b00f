/*
 * Holds an alert's actions in the order they were added, and works out from that one list the
 * action a tap runs, the answers to Return and Escape, and the alert's node in the tree.
 */
#include "ui/kit/alert_controller.h"

#include "ui/kit/tree_writer.h"

namespace ostrel {

AlertController::AlertController(std::string title, std::string message, Style style)
    : title_(std::move(title)), message_(std::move(message)), style_(style) {}

AlertController& AlertController::addAction(std::string title, ActionStyle style,
                                            std::function<void()> handler) {
    actions_.push_back({std::move(title), style, std::move(handler)});
    return *this;
}

std::vector<std::string> AlertController::actionTitles() const {
    std::vector<std::string> out;
    for (const auto& a : actions_) out.push_back(a.title);
    return out;
}

// The first action with the title wins, so a second one of the same title can't be reached by a
// tap. The alert must be held by a shared_ptr, as make gives it, or shared_from_this throws.
bool AlertController::tap(const std::string& title) {
    for (const auto& a : actions_) {
        if (a.title != title) continue;
        // A copy, so that the handler stays whole even if it changes actions_ while it runs.
        auto handler = a.handler;
        auto self = shared_from_this();  // alive through its own dismissal
        dismiss();
        if (handler) handler();
        return true;
    }
    return false;
}

// The pointer leads into actions_ and is good only until the next addAction.
const AlertController::Action* AlertController::preferredAction() const {
    for (const auto& a : actions_)
        if (a.style == ActionStyle::Default) return &a;
    return actions_.size() == 1 ? &actions_.front() : nullptr;
}

const AlertController::Action* AlertController::cancelAction() const {
    for (const auto& a : actions_)
        if (a.style == ActionStyle::Cancel) return &a;
    return actions_.size() == 1 ? &actions_.front() : nullptr;
}

Json AlertController::treeNode(TreeWriter&) {
    // In the order of ActionStyle, whose value is the index.
    static const char* styles[] = {"default", "cancel", "destructive"};
    Json actions = Json::array();
    for (const auto& a : actions_)
        actions.push_back({{"title", a.title}, {"style", styles[static_cast<int>(a.style)]}});
    Json node = {{"type", "alert"},     {"title", title_},
                 {"message", message_}, {"sheet", style_ == Style::ActionSheet},
                 {"token", token()},    {"actions", std::move(actions)}};
    // The keys' answers, by their place among the actions.
    if (const Action* a = preferredAction()) node["preferred"] = a - actions_.data();
    // The place is the distance from the first action: with a cancel action added before a default
    // one, "cancel" is 0 and "preferred" is 1. When there is no such action the key is left out.
    if (const Action* a = cancelAction()) node["cancel"] = a - actions_.data();
    return node;
}

}  // namespace ostrel
