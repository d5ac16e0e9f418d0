// A modal layer over the home screen. Whichever language is tapped, English is stored: it is the only one that the
// phrase lookup serves.
#pragma once

#include <array>

#include "App/Engine.h"
#include "Scene/Menu.h"

namespace book {

// A language's item has its index as its tag.
constexpr int TAG_LANGUAGE_BACKDROP = 1000;
constexpr int TAG_LANGUAGE_CLOSE = 1001;

class LanguageSelection : public Layer {
public:
    static LanguageSelection* create() { return makeLayer<LanguageSelection>(); }
    bool init() override;

private:
    // Each item stands in a menu of its own.
    MenuItemImage* addItem(std::string_view file, int tag, Vec2 position, int z = 0);
    void Button_TouchMethod(MenuItemImage* item);
    void close();
    void choose();
    void navigate();

    bool onTouchesBegan(const Touch& touch);
    void onTouchesEnded(const Touch& touch);
    void onTouchesMoved(const Touch& touch);

    MenuItemImage* BackdropItem = nullptr;
    MenuItemImage* CloseItem = nullptr;
    std::array<MenuItemImage*, 11> LanguageItems{};
    Vec2 TouchPoint{};
};

}  // namespace book
