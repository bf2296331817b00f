/*
 * Keeps the view tree: parents own children through unique_ptr, and children point back with a raw
 * parent_. Constraints write into the view's Layout, which size() and the tree writer read.
 * describe() collects the properties for both the browser's tree and property(), with subclasses
 * adding theirs on top, and handleEvent() answers the events a subclass passes on.
 */
#include "ui/kit/view.h"

#include "ui/kit/run_loop.h"
#include "ui/kit/tree_writer.h"

namespace ostrel {

View::View(std::string name) : name_(std::move(name)) {}
View::~View() = default;

View* View::addSubview(std::unique_ptr<View> child) {
    if (child->parent_) child = child->removeFromSuperview();
    child->parent_ = this;
    children_.push_back(std::move(child));
    return children_.back().get();
}

// Hands ownership to the caller, who destroys the view by dropping the result; null when it has no
// parent. The pointer is moved out first so that erase() removes an empty slot, not the view.
std::unique_ptr<View> View::removeFromSuperview() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == this) {
            std::unique_ptr<View> self = std::move(*it);
            siblings.erase(it);
            parent_ = nullptr;
            return self;
        }
    }
    return nullptr;
}

// Depth first, the view itself before its children, so among equal names the first in that order
// wins.
View* View::find(std::string_view name) {
    if (name_ == name) return this;
    for (auto& child : children_)
        if (View* found = child->find(name)) return found;
    return nullptr;
}

// A frame beats a single fixed side: width 40 with a frame of 100 by 20 gives 100 by 20, and
// without a frame 40 by 0.
Size View::size() const {
    if (layout_.width && layout_.height) return {*layout_.width, *layout_.height};
    if (frameSize_) return *frameSize_;
    return {layout_.width.value_or(0), layout_.height.value_or(0)};
}

// The view owns the constraint; the pointer stays good as the vector grows, since each one has its
// own allocation. The constant is applied to the layout at once.
LayoutConstraint* View::addConstraint(std::string name, std::string attribute, double constant) {
    constraints_.push_back(
        std::make_unique<LayoutConstraint>(*this, std::move(name), std::move(attribute)));
    constraints_.back()->setConstant(constant);
    return constraints_.back().get();
}

void LayoutConstraint::setConstant(double value) {
    constant_ = value;
    Layout& l = view_.layout();
    if (attribute_ == "top")
        l.margin.top = value;
    else if (attribute_ == "bottom")
        l.margin.bottom = value;
    else if (attribute_ == "leading")
        l.margin.left = value;
    else if (attribute_ == "trailing")
        l.margin.right = value;
    else if (attribute_ == "width")
        l.width = value;
    else if (attribute_ == "height")
        l.height = value;
    else
        OSTREL_FATAL("unknown constraint attribute " + attribute_);
}

void View::endEditing() {
    for (auto& child : children_) child->endEditing();
}

void View::describe(Json& props, TreeWriter& writer) const {
    if (hidden) props["hidden"] = true;
    if (alpha != 1) props["alpha"] = alpha;
    if (backgroundColor) props["background"] = writer.color(backgroundColor);
    if (tintColor) props["tint"] = writer.color(tintColor);
    if (!userInteractionEnabled) props["interaction"] = false;
    if (layer_.cornerRadius) props["cornerRadius"] = layer_.cornerRadius;
    if (layer_.borderWidth) {
        props["borderWidth"] = layer_.borderWidth;
        props["borderColor"] = writer.color(layer_.borderColor);
    }
    if (layer_.masksToBounds) props["clips"] = true;
    if (layer_.shadowColor && layer_.shadowOpacity > 0)
        props["shadow"] = {{"color", writer.color(layer_.shadowColor)},
                           {"offset", {layer_.shadowOffset.width, layer_.shadowOffset.height}},
                           {"opacity", layer_.shadowOpacity},
                           {"radius", layer_.shadowRadius}};
    if (frameSize_) props["size"] = {frameSize_->width, frameSize_->height};
    if (!layer_.sublayers().empty()) {
        Json layers = Json::array();
        for (const auto& sub : layer_.sublayers()) layers.push_back(sub->toJson(writer.style()));
        props["layers"] = std::move(layers);
    }
    if (!taps_.empty()) props["tap"] = true;
    if (!swipes_.empty()) {
        Json dirs = Json::array();
        for (const auto& s : swipes_) dirs.push_back(swipeDirectionName(s.direction));
        props["swipes"] = std::move(dirs);
    }
}

// Describes the whole view anew, in the light style, and picks one entry. A property left out at
// its default reads as null: alpha 1 gives null, alpha 0.5 gives 0.5.
Json View::property(std::string_view name) const {
    TreeWriter writer(InterfaceStyle::Light, mainRunLoop().now());
    Json props = Json::object();
    describe(props, writer);
    auto it = props.find(std::string(name));
    return it == props.end() ? Json(nullptr) : *it;
}

bool View::handleEvent(const Json& event) {
    const std::string type = event.at("type").get<std::string>();
    // A tap counts as taken once a gesture exists, even with no handler set; a swipe needs a
    // handler for its direction.
    if (type == "tap" && !taps_.empty()) {
        auto taps = taps_;  // a handler may add gestures
        for (auto& t : taps)
            if (t.onTap) t.onTap();
        return true;
    }
    if (type == "swipe") {
        const std::string dir = event.at("direction").get<std::string>();
        bool handled = false;
        auto swipes = swipes_;
        for (auto& s : swipes) {
            if (swipeDirectionName(s.direction) == dir && s.onSwipe) {
                s.onSwipe(s.direction);
                handled = true;
            }
        }
        return handled;
    }
    return false;
}

}  // namespace ostrel
