#include "ui/kit/tree_writer.h"

#include "ui/kit/view.h"

namespace ostrel {

Json TreeWriter::font(const Font& f) {
    return {{"family", f.family}, {"size", f.size}, {"bold", f.bold}};
}

Json TreeWriter::layout(const Layout& l) {
    static const char* axes[] = {"v", "h", "z"};
    Json j = {{"axis", axes[static_cast<int>(l.axis)]}};
    if (l.spacing) j["spacing"] = l.spacing;
    auto insets = [](const Insets& i) { return Json{i.top, i.left, i.bottom, i.right}; };
    if (l.padding != Insets{}) j["padding"] = insets(l.padding);
    if (l.margin != Insets{}) j["margin"] = insets(l.margin);
    if (l.align != "stretch") j["align"] = l.align;
    if (l.justify != "start") j["justify"] = l.justify;
    if (l.width) j["width"] = *l.width;
    if (l.height) j["height"] = *l.height;
    if (l.grow) j["grow"] = l.grow;
    if (l.scroll) j["scroll"] = true;
    if (l.wrap) j["wrap"] = true;
    return j;
}

std::string TreeWriter::childId(const std::string& parentId, const std::string& scope,
                                const View& child, std::size_t index) {
    if (!child.name().empty()) return scope.empty() ? child.name() : scope + "/" + child.name();
    return parentId + "." + std::to_string(index);
}

Json TreeWriter::node(const View& view, const std::string& id) {
    index_[id] = const_cast<View*>(&view);
    Json props = Json::object();
    currentId_ = id;
    view.describe(props, *this);
    Json j = {{"id", id},
              {"kind", view.kind()},
              {"props", std::move(props)},
              {"layout", layout(view.layout())}};
    if (!view.subviews().empty() && view.treeHoldsChildren()) {
        const std::string saved = scope_;
        if (view.scopesChildren()) scope_ = id;
        Json children = Json::array();
        std::size_t i = 0;
        for (const auto& child : view.subviews()) {
            children.push_back(node(*child, childId(id, scope_, *child, i)));
            ++i;
        }
        scope_ = saved;
        j["children"] = std::move(children);
    }
    return j;
}

View* TreeWriter::lookup(const std::string& id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : it->second;
}

}  // namespace ostrel
