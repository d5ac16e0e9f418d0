// The only calls between the book and the app's Java side. None has a result, and one that finds no Java method does
// nothing.
#pragma once

namespace book {

class PlatformBridge {
public:
    PlatformBridge() = delete;

    static void WYXPromotion_ShowMoreButton();
    static void WYXPromotion_HideMoreButton();
    static void WYXPromotion_ShowHomeScreenPopup(bool show);
    static void setMultiTouchOn(bool on);
    static void My_LanguageCodeIs(int number);
    static void zarnResumeCallback();
    // Offers `kSharePicture` for sharing.
    static void Open_Share_Sheet();

    // The Java side calls this, on any thread, when sharing is done.
    static void saveShareCallback();

    // In the writable folder.
    static constexpr const char* kSharePicture = "Image_Save.png";
};

}  // namespace book
