// Writes views as nodes of the JSON view tree and keeps an index from node ids to views, so the
// events the browser sends back find their view. Only the kit knows the shape of this JSON.
// The text form writes each subtree straight into JSON text, byte for byte what dump() would
// make of the document, without building the document: a long list's tree is mostly its rows.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/json.h"
#include "ui/kit/color.h"
#include "ui/kit/font.h"
#include "ui/kit/layout.h"

namespace ostrel {

class View;

class TreeWriter {
  public:
    enum class Output {
        Document,  // node() builds the nodes as Json
        Text,      // node() writes the subtree as text and hands back a stand-in for it
    };
    TreeWriter(InterfaceStyle style, double now, Output output = Output::Document)
        : style_(style), now_(now), output_(output) {}

    bool writesText() const { return output_ == Output::Text; }

    InterfaceStyle style() const { return style_; }
    void setStyle(InterfaceStyle style) { style_ = style; }
    double now() const { return now_; }

    Json color(const std::optional<Color>& c) const {
        return c ? Json(c->hex(style_)) : Json(nullptr);
    }
    Json color(const Color& c) const { return c.hex(style_); }
    // Without what goes without saying: a font of the system's family, not bold; a vertical
    // stack's axis, and a layout of nothing but defaults is empty (its node has none).
    static Json font(const Font& f);
    static Json layout(const Layout& l);

    // The node of a view and its subtree, with `id` as its id. For the text form a stand-in
    // that text() replaces with the subtree's text; it means nothing to Json::dump().
    Json node(const View& view, const std::string& id);
    // `value` as JSON text, as value.dump() writes it, with each stand-in's subtree in place.
    std::string text(const Json& value) const;
    void appendText(const Json& value, std::string& out) const;
    // The id of a child: its outlet name inside `scope` (a cell's id for the views of a cell),
    // else its place under its parent.
    static std::string childId(const std::string& parentId, const std::string& scope,
                               const View& child, std::size_t index);

    // The view of a node id, for a writer of the document.
    View* lookup(const std::string& id) const;
    // The id of the node whose properties are being described.
    const std::string& currentId() const { return currentId_; }
    // The scope for named views below the node being written (cells set their own).
    const std::string& scope() const { return scope_; }
    void setScope(std::string scope) { scope_ = std::move(scope); }

  private:
    void writeNode(const View& view, const std::string& id, std::string& out);

    InterfaceStyle style_;
    double now_;
    Output output_;
    std::vector<std::string> subtrees_;  // the stand-ins' texts, by the stand-in's number
    std::string scope_;
    std::string currentId_;
    std::unordered_map<std::string, View*> index_;
};

}  // namespace ostrel
