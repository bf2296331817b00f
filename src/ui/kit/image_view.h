// An image: a named image of the catalogue, a symbol, or a face of nine part names (head, eyes,
// hair, beard, eyebrows, nose, mouth, glasses, clothes). An image name the catalogue lacks shows
// nothing.
#pragma once

#include <vector>

#include "ui/kit/symbol.h"
#include "ui/kit/view.h"

namespace ostrel {

class ImageView : public View {
  public:
    using View::View;
    std::string_view kind() const override { return "image"; }

    std::string image;
    Symbol symbol;
    std::vector<std::string> face;

    void setImage(std::string name) { image = std::move(name), symbol = {}, face.clear(); }
    void setSymbol(Symbol name) { symbol = name, image.clear(), face.clear(); }
    void setFace(std::vector<std::string> parts) {
        face = std::move(parts), image.clear(), symbol = {};
    }
    void clear() { image.clear(), symbol = {}, face.clear(); }

    void describe(Json& props, TreeWriter& writer) const override;
};

}  // namespace ostrel
