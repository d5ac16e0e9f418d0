#pragma once

#include <functional>

#include "Scene/Sprite.h"

namespace engine {

class MenuItemImage : public Sprite {
public:
    using Callback = std::function<void(MenuItemImage*)>;

    static MenuItemImage* create(std::string_view file, Callback callback);
    void activate() { callback_(this); }

private:
    Callback callback_;
};

// Its items are placed relative to its position. It takes a touch that begins on a visible item, and activates the item
// when the touch ends there too.
class Menu : public Node {
public:
    Menu();

    static Menu* create(MenuItemImage* item);

private:
    MenuItemImage* itemAt(Vec2 window) const;

    const MenuItemImage* pressed_ = nullptr;
};

}  // namespace engine
