/*
 * Adds the image, symbol or face to the base view's properties, leaving out whichever is empty.
 */
#include "ui/kit/image_view.h"

#include "ui/kit/tree_writer.h"

namespace ostrel {

void ImageView::describe(Json& props, TreeWriter& writer) const {
    View::describe(props, writer);
    if (!image.empty()) props["image"] = image;
    if (!symbol.empty()) props["symbol"] = symbol.name();
    if (!face.empty()) props["face"] = face;
}

}  // namespace ostrel
