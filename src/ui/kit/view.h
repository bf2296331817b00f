// The base of every view: a named node of the view tree with the properties the screens set
// (hidden, alpha, colours, corner radius, border, interaction), a layer for drawing and
// animations, layout, gestures and children. Properties are registered by name in describe(),
// which serves both the JSON of the view tree and tests that read a property by name.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fatal.h"
#include "core/json.h"
#include "ui/kit/color.h"
#include "ui/kit/gesture.h"
#include "ui/kit/layer.h"
#include "ui/kit/layout.h"

namespace ostrel {

class TreeWriter;
class LayoutConstraint;

class View {
  public:
    explicit View(std::string name = {});
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // The widget kind the browser draws ("view", "label", "button", ...).
    virtual std::string_view kind() const { return "view"; }
    // The outlet name; the stable id of the view in the tree.
    const std::string& name() const { return name_; }

    // Adds a child made in place: root->add<Label>("buildVersion").
    template <class T, class... Args>
    T* add(Args&&... args) {
        return static_cast<T*>(addSubview(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    View* addSubview(std::unique_ptr<View> child);
    std::unique_ptr<View> removeFromSuperview();
    View* superview() const { return parent_; }
    const std::vector<std::unique_ptr<View>>& subviews() const { return children_; }

    // The view of that outlet name in this subtree, or null.
    View* find(std::string_view name);
    // The outlet of that name and class; a missing one is a programming error.
    template <class T>
    T* outlet(std::string_view name) {
        T* view = dynamic_cast<T*>(find(name));
        if (!view) OSTREL_FATAL("missing outlet " + std::string(name));
        return view;
    }

    bool hidden = false;
    double alpha = 1;
    std::optional<Color> backgroundColor;
    std::optional<Color> tintColor;
    bool userInteractionEnabled = true;
    Size size() const;  // from the fixed layout size, else the frame set by the screen
    void setFrameSize(Size size) { frameSize_ = size; }

    Layer& layer() { return layer_; }
    const Layer& layer() const { return layer_; }
    Layout& layout() { return layout_; }
    const Layout& layout() const { return layout_; }
    // A named constraint on one of this view's layout values ("top", "leading", "width",
    // "height"); setting its constant changes the layout.
    LayoutConstraint* addConstraint(std::string name, std::string attribute, double constant);
    const std::vector<std::unique_ptr<LayoutConstraint>>& constraints() const {
        return constraints_;
    }

    void addTapGesture(TapGesture gesture) { taps_.push_back(std::move(gesture)); }
    void addSwipeGesture(SwipeGesture gesture) { swipes_.push_back(std::move(gesture)); }
    const std::vector<TapGesture>& tapGestures() const { return taps_; }
    const std::vector<SwipeGesture>& swipeGestures() const { return swipes_; }

    // Ends editing in every text field of this subtree, so the keyboard goes.
    virtual void endEditing();

    // True for composite views whose named parts repeat (a search bar's "searchField"): their
    // children's ids are scoped by the view's own id.
    virtual bool scopesChildren() const { return false; }
    // False for views that draw their children themselves for now (a face drawn whole from its
    // layers): the tree then leaves the children out, as the browser would draw nothing of them.
    virtual bool treeHoldsChildren() const { return true; }

    // The registered properties, by name.
    virtual void describe(Json& props, TreeWriter& writer) const;
    Json property(std::string_view name) const;

    // Front-end events aimed at this view; false when the view takes no such event.
    virtual bool handleEvent(const Json& event);

  private:
    std::string name_;
    View* parent_ = nullptr;
    std::vector<std::unique_ptr<View>> children_;
    Layer layer_;
    Layout layout_;
    std::optional<Size> frameSize_;
    std::vector<std::unique_ptr<LayoutConstraint>> constraints_;
    std::vector<TapGesture> taps_;
    std::vector<SwipeGesture> swipes_;
};

// A layout value of a view that a screen changes in code (a top margin, a height).
class LayoutConstraint {
  public:
    LayoutConstraint(View& view, std::string name, std::string attribute)
        : view_(view), name_(std::move(name)), attribute_(std::move(attribute)) {}
    const std::string& name() const { return name_; }
    const std::string& attribute() const { return attribute_; }
    double constant() const { return constant_; }
    void setConstant(double value);

  private:
    View& view_;
    std::string name_;
    std::string attribute_;
    double constant_ = 0;
};

}  // namespace ostrel
