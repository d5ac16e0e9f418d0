/*
 * Builds a board of eleven language pictures and leads out of it again. A press on an item arrives
 * at Button_TouchMethod, which sorts by tag: the close button takes the layer away, and a language
 * stores the code and rebuilds the home screen. The open flag is raised in init and lowered on
 * both ways out. The layer's own touch listener only keeps and logs the point.
 */
#include "Screens/LanguageSelection.h"

#include "App/Globals.h"
#include "App/GoogleAnalytics.h"
#include "App/Language.h"
#include "App/PlatformBridge.h"
#include "App/Sounds.h"
#include "Screens/Main_Screen.h"
#include "Screens/Placing.h"

namespace book {
namespace {

constexpr std::array<float, 4> kColumns{269, 440, 605, 765};
constexpr std::array<float, 3> kRows{594, 393, 201};

}  // namespace

bool LanguageSelection::init() {
    if (!Layer::init()) return false;
    addChild(GoogleAnalytics::create())->call_google_analytics("PBWK : MultiLanguage");
    isMultiLanguagePopupOpen = true;
    PlatformBridge::WYXPromotion_HideMoreButton();
    PlatformBridge::WYXPromotion_ShowHomeScreenPopup(false);
    logInfo("winSize.height===={:f}", kWindowSize.height);

    BackdropItem = addItem("Complete_PopupBg.png", TAG_LANGUAGE_BACKDROP, kWindowSize.centre());
    // The box added next is a child of the backdrop, so it is stretched with it.
    BackdropItem->setScaleX(1.2f);
    addPicture(*BackdropItem, "PopUp_Box.png", {.position = BackdropItem->contentSize().centre()})->setRotation(90);
    CloseItem = addItem("PopUp_Close.png", TAG_LANGUAGE_CLOSE, {880, 691}, 10);
    for (int i = 0; i < std::ssize(LanguageItems); ++i) {
        // Four to a row, with the remainder as column and the quotient as row: item 6 gives 2 and
        // 1, so {605, 393}. The last, item 10, stands at {605, 201}. The table has twelve places,
        // so a thirteenth item would read past kRows.
        const Vec2 place{kColumns[i % kColumns.size()], kRows[i / kColumns.size()]};
        LanguageItems[i] = addItem(fmt::format("Language_{}.png", i), i, place);
        LanguageItems[i]->setScale(0.6f);
    }

    listen(TouchListener{.began = std::bind_front(&LanguageSelection::onTouchesBegan, this),
                         .moved = std::bind_front(&LanguageSelection::onTouchesMoved, this),
                         .ended = std::bind_front(&LanguageSelection::onTouchesEnded, this)});
    return true;
}

MenuItemImage* LanguageSelection::addItem(std::string_view file, int tag, Vec2 position, int z) {
    auto* item = MenuItemImage::create(file, std::bind_front(&LanguageSelection::Button_TouchMethod, this));
    item->setTag(tag);
    addChild(Menu::create(item), z)->setPosition(position);
    return item;
}

void LanguageSelection::Button_TouchMethod(MenuItemImage* item) {
    switch (item->tag()) {
        // Without a case of its own the backdrop would fall through to the default, and a tap on
        // it would choose a language.
        case TAG_LANGUAGE_BACKDROP: break;
        case TAG_LANGUAGE_CLOSE: close(); break;
        default: choose();
    }
}

void LanguageSelection::close() {
    PlatformBridge::WYXPromotion_ShowHomeScreenPopup(true);
    PlatformBridge::WYXPromotion_ShowMoreButton();
    isMultiLanguagePopupOpen = false;
    playClick();
    // This stays last, since the layer may not outlive its removal from the parent that owns it.
    removeFromParent();
}

void LanguageSelection::choose() {
    isMultiLanguagePopupOpen = false;
    playClick();
    storeChosenLanguage(kEnglish);
    PlatformBridge::My_LanguageCodeIs(kEnglish);
    // The promotions that init hid are not brought back here, because the new home screen
    // schedules both for itself.
    scheduleOnce(&LanguageSelection::navigate, 0.1f);
}

void LanguageSelection::navigate() {
    isMultiLanguagePopupOpen = false;
    director().replaceScene(Main_Screen::createScene());
}

bool LanguageSelection::onTouchesBegan(const Touch& touch) {
    onTouchesMoved(touch);
    return true;
}

void LanguageSelection::onTouchesMoved(const Touch& touch) {
    TouchPoint = toNodeSpace(touch.location);
}

void LanguageSelection::onTouchesEnded(const Touch& touch) {
    onTouchesMoved(touch);
    logInfo("POSX*{:.2f},POSY*{:.2f}", TouchPoint.x, TouchPoint.y);
}

}  // namespace book
