/*
 * Passes the book's requests to static Java methods, found by class name, method name and
 * signature. As these are plain strings, a method renamed on the Java side still compiles here but
 * is no longer found. Traffic the other way is a single callback.
 */
#include "App/PlatformBridge.h"

#include "Services/Java.h"
#include "Services/Log.h"

namespace book {
namespace {

using engine::java;

constexpr const char* kActivity = "com/quillow/pebblewick/AppActivity";
constexpr const char* kBridge = "com/quillow/pebblewick/AndroidJNI";
constexpr const char* kSurfaceView = "com/quillow/pebblewick/GameSurfaceView";

constexpr const char* kTakesNothing = "()V";
constexpr const char* kTakesString = "(Ljava/lang/String;)V";

void callPromotion(const char* method) {
    // The signature includes the return type: these methods take nothing and return the activity,
    // and with "()V" they would not be found. The returned object is not used.
    java().callStatic({kActivity, method, fmt::format("()L{};", kActivity)});
}

}  // namespace

void PlatformBridge::WYXPromotion_ShowMoreButton() {
    callPromotion("showMore");
}

void PlatformBridge::WYXPromotion_HideMoreButton() {
    callPromotion("hideMore");
}

void PlatformBridge::WYXPromotion_ShowHomeScreenPopup(bool show) {
    callPromotion(show ? "mainScreenTrue" : "mainScreenFalse");
}

void PlatformBridge::setMultiTouchOn(bool on) {
    java().callStatic({kSurfaceView, on ? "multitouchon" : "multitouchoff", kTakesNothing});
}

void PlatformBridge::My_LanguageCodeIs(int number) {
    // The number travels as decimal text, 13 as "13", because the Java method takes a string.
    java().callStatic({kActivity, "call_multilang", kTakesString, std::to_string(number)});
}

void PlatformBridge::zarnResumeCallback() {
    java().callStatic({kBridge, "zarnResumeCallback", kTakesNothing});
}

void PlatformBridge::Open_Share_Sheet() {
    java().callStatic({kBridge, "SaveImageAndroidJNI", kTakesString, kSharePicture});
}

void PlatformBridge::saveShareCallback() {
    // May run off the render thread, so it touches no scene or global.
    engine::logInfo("Sharing Done");
}

}  // namespace book
