#include "ui/kit/image_view.h"

#include "ui/kit/assets.h"
#include "ui/kit/tree_writer.h"

namespace ostrel {

void ImageView::describe(Json& props, TreeWriter& writer) const {
    View::describe(props, writer);
    if (!image.empty()) props["image"] = image;
    // A name without an icon of ours shows nothing rather than asking the browser for one.
    if (hasSymbol(symbol)) props["symbol"] = symbol;
    if (!face.empty()) props["face"] = face;
}

}  // namespace ostrel
