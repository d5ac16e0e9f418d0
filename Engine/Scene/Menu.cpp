/*
 * A touch is looked up among the menu's children when it begins and again when it ends, and
 * `pressed_` carries the first result to the second. Finding no item refuses the touch, which
 * leaves it to the nodes behind.
 */
#include "Scene/Menu.h"

namespace engine {
namespace {

bool isShown(const Node* node) {
    return !node || (node->isVisible() && isShown(node->parent()));
}

}  // namespace

MenuItemImage* MenuItemImage::create(std::string_view file, Callback callback) {
    auto* item = make<MenuItemImage>();
    item->setTexture(file);
    item->initWithTexture(item->texture());
    item->callback_ = std::move(callback);
    return item;
}

Menu::Menu() {
    const auto press = [this](const Touch& touch) {
        pressed_ = itemAt(touch.location);
        return pressed_ != nullptr;
    };
    const auto release = [this](const Touch& touch) {
        // `pressed_` is compared but not dereferenced, so the item may be gone by now.
        if (MenuItemImage* item = itemAt(touch.location); item && item == pressed_) item->activate();
    };
    listen(TouchListener{.began = press, .ended = release, .swallows = true});
}

Menu* Menu::create(MenuItemImage* item) {
    Menu* menu = make<Menu>();
    menu->addChild(item);
    return menu;
}

MenuItemImage* Menu::itemAt(Vec2 window) const {
    for (const auto& child : children()) {
        auto* item = dynamic_cast<MenuItemImage*>(child.get());
        // The box is in the space of the item's parent, which is this menu.
        if (item && isShown(item) && item->boundingBox().contains(toNodeSpace(window))) return item;
    }
    return nullptr;
}

}  // namespace engine
