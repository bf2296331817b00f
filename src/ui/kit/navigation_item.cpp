/*
 * The item owns its buttons through unique_ptr, so the raw pointers returned here stay valid for
 * the item's life, even as more buttons are added.
 */
#include "ui/kit/navigation_item.h"

namespace ostrel {

NavigationBarAppearance& sharedNavigationBarAppearance() {
    static NavigationBarAppearance appearance;
    return appearance;
}

Button* NavigationItem::addRightButton(std::string name) {
    right_.push_back(std::make_unique<Button>(std::move(name)));
    return right_.back().get();
}

Button* NavigationItem::addLeftButton(std::string name) {
    left_.push_back(std::make_unique<Button>(std::move(name)));
    return left_.back().get();
}

}  // namespace ostrel
