/*
 * Keeps a stack of screens and writes the top one, with its bar, into the view tree. The calls
 * that change the stack build a new one and hand it to replaceTop, which swaps it in and tells the
 * screens that they appear or go. The constructor sets the root's parent but makes no appearance
 * calls.
 */
#include "ui/kit/navigation_controller.h"

#include "ui/kit/tree_writer.h"

namespace ostrel {

NavigationController::NavigationController(std::shared_ptr<ViewController> root) {
    if (root) {
        root->setParent(this);
        stack_.push_back(std::move(root));
    }
}

std::vector<ViewController*> NavigationController::visibleChildren() const {
    if (stack_.empty()) return {};
    return {stack_.back().get()};
}

// Swaps the stack, moving the appearance from the old top to the new one.
void NavigationController::replaceTop(std::vector<std::shared_ptr<ViewController>> stack) {
    std::shared_ptr<ViewController> oldTop = stack_.empty() ? nullptr : stack_.back();
    std::shared_ptr<ViewController> newTop = stack.empty() ? nullptr : stack.back();
    // Parents are set first, so a new screen already has its parent when it begins to appear.
    for (auto& vc : stack) vc->setParent(this);
    const bool shown = isVisible();
    // The calls interleave: pushing B over a shown A means A begins to go, the stack changes, B
    // begins to appear, A ends, B ends. With the same top, or while this controller isn't visible,
    // none of them is made.
    if (shown && oldTop && oldTop != newTop) oldTop->beginDisappearance();
    std::vector<std::shared_ptr<ViewController>> old = std::move(stack_);
    stack_ = std::move(stack);
    if (shown && newTop && oldTop != newTop) newTop->beginAppearance();
    if (shown && oldTop && oldTop != newTop) oldTop->endDisappearance();
    if (shown && newTop && oldTop != newTop) newTop->endAppearance();
    // A screen still in the stack keeps its parent, such as A under a pushed B; the others lose it
    // after their disappearance has ended.
    for (auto& vc : old) {
        bool kept = false;
        for (auto& v : stack_) kept = kept || v == vc;
        if (!kept) vc->setParent(nullptr);
    }
}

void NavigationController::push(std::shared_ptr<ViewController> screen) {
    auto stack = stack_;
    stack.push_back(std::move(screen));
    replaceTop(std::move(stack));
}

std::shared_ptr<ViewController> NavigationController::pop() {
    // The root can't be popped: with one screen or none the result is null and the stack stays.
    if (stack_.size() < 2) return nullptr;
    auto top = stack_.back();
    auto stack = stack_;
    stack.pop_back();
    replaceTop(std::move(stack));
    return top;
}

void NavigationController::popToViewController(ViewController* screen) {
    auto stack = stack_;
    while (!stack.empty() && stack.back().get() != screen) stack.pop_back();
    // A screen that isn't in the stack empties the copy, and stack_ is left untouched.
    if (stack.empty()) return;
    replaceTop(std::move(stack));
}

void NavigationController::popToRoot() {
    if (stack_.empty()) return;
    replaceTop({stack_.front()});
}

void NavigationController::setViewControllers(
    std::vector<std::shared_ptr<ViewController>> screens) {
    replaceTop(std::move(screens));
}

Json NavigationController::treeNode(TreeWriter& writer) {
    ViewController* top = topViewController();
    Json j = {{"type", "nav"}, {"barHidden", navigationBarHidden}};
    if (!top) return j;
    const InterfaceStyle style = top->effectiveStyle();
    writer.setStyle(style);
    NavigationBarAppearance look = sharedNavigationBarAppearance();
    NavigationItem& item = top->navigationItem();
    // Fields merge one by one: an own look that sets just titleColor keeps the shared background,
    // tint and font. The merge works on a copy of the shared look.
    if (item.standardAppearance) {
        const auto& own = *item.standardAppearance;
        if (own.backgroundColor) look.backgroundColor = own.backgroundColor;
        if (own.titleColor) look.titleColor = own.titleColor;
        if (own.tintColor) look.tintColor = own.tintColor;
        if (own.titleFont) look.titleFont = own.titleFont;
    }
    Json bar = {{"title", item.title.empty() ? top->title : item.title},
                {"background", writer.color(look.backgroundColor)},
                {"titleColor", writer.color(look.titleColor)},
                {"tint", writer.color(look.tintColor)},
                {"back", stack_.size() > 1 && !item.hidesBackButton}};
    if (look.titleFont) bar["titleFont"] = TreeWriter::font(*look.titleFont);
    auto buttons = [&](const std::vector<std::unique_ptr<Button>>& list) {
        Json out = Json::array();
        for (const auto& b : list) out.push_back(writer.node(*b, b->name()));
        return out;
    };
    bar["left"] = buttons(item.leftButtons());
    bar["right"] = buttons(item.rightButtons());
    j["bar"] = std::move(bar);
    j["content"] = top->treeNode(writer);
    return j;
}

}  // namespace ostrel
