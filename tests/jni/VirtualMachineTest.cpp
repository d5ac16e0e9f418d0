// Starts a real VM in this process and has the stand-in classes load the library.
#include "VirtualMachine.h"

#include <gmock/gmock.h>
#include <jni.h>

#include <thread>

#include "App/PlatformBridge.h"
#include "Application.h"
#include "Runtime.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

// The VM handles segmentation faults of its own making, and never frees itself.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0";
}
// LeakSanitizer looks for this function by name; a nonzero answer turns its check off.
extern "C" int __lsan_is_turned_off() {
    return 1;
}

namespace {

using namespace testing;
using book::PlatformBridge;

constexpr const char* kActivity = "com/quillow/pebblewick/AppActivity";

JNIEnv* startVirtualMachine() {
    // JNI takes plain char pointers, so the strings stay in an array until the VM is created.
    // -Xcheck:jni has the VM check how JNI is used, and JNI_FALSE below makes an option it does
    // not know an error.
    std::string arguments[] = {"-Djava.class.path=" STAND_INS_JAR, "-Djava.library.path=" LIBRARY_FOLDER, "-Xcheck:jni",
                               "-XX:-UsePerfData"};
    std::vector<JavaVMOption> options;
    for (auto& argument : arguments) options.push_back({argument.data(), nullptr});
    JavaVMInitArgs settings{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    return JNI_CreateJavaVM(&vm, &env, &settings) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

// A process can start only one VM, so this is one test.
TEST(VirtualMachine, LoadsTheLibraryAndAnswersEveryCall) {
    LogCapture log;
    const TemporaryFolder folder;
    const engine::Runtime runtime({.writableFolder = folder.path(), .java = &jni::virtualMachine()});
    // No VM runs yet, so this call must pass without a trace: the log checked below holds only the
    // library's own line.
    PlatformBridge::WYXPromotion_ShowMoreButton();
    ASSERT_EQ(engine::Application::instance(), nullptr);

    JNIEnv* env = startVirtualMachine();
    ASSERT_NE(env, nullptr);
    const jclass activity = env->FindClass(kActivity);
    ASSERT_NE(activity, nullptr);
    // JNI initialises a class at the latest when one of its static methods is looked up, so
    // whatever the class does on loading has happened after this line.
    const jmethodID takeCallsMethod = env->GetStaticMethodID(activity, "takeCalls", "()Ljava/lang/String;");
    // Reads the Java side's record as one string; the exact comparisons below rely on each call
    // leaving it empty. With an exception pending the string must not be touched, so that case
    // returns a text that matches no call.
    const auto takeCalls = [&] {
        const auto text = static_cast<jstring>(env->CallStaticObjectMethod(activity, takeCallsMethod));
        if (env->ExceptionCheck()) return std::string("an exception");
        std::string calls(env->GetStringUTFLength(text), '\0');
        // The region is measured in UTF-16 units but the buffer in bytes, hence the two different
        // lengths.
        env->GetStringUTFRegion(text, 0, env->GetStringLength(text), calls.data());
        return calls;
    };
    EXPECT_THAT(std::exchange(log.lines, {}), ElementsAre("main: JNI_OnLoad"));
    EXPECT_NE(engine::Application::instance(), nullptr);

    // The jthread in the last row is a temporary and joins as it is destroyed, so its call, from a
    // thread new to the VM, is over before the record is read.
    const std::pair<void (*)(), const char*> calls[] = {
        {PlatformBridge::WYXPromotion_ShowMoreButton, "showMore"},
        {PlatformBridge::WYXPromotion_HideMoreButton, "hideMore"},
        {[] { PlatformBridge::WYXPromotion_ShowHomeScreenPopup(true); }, "mainScreenTrue"},
        {[] { PlatformBridge::WYXPromotion_ShowHomeScreenPopup(false); }, "mainScreenFalse"},
        {[] { PlatformBridge::setMultiTouchOn(true); }, "multitouchon"},
        {[] { PlatformBridge::setMultiTouchOn(false); }, "multitouchoff"},
        {[] { PlatformBridge::My_LanguageCodeIs(13); }, "call_multilang(13)"},
        {PlatformBridge::zarnResumeCallback, "zarnResumeCallback"},
        {PlatformBridge::Open_Share_Sheet, "SaveImageAndroidJNI(Image_Save.png)"},
        {[] { std::jthread{PlatformBridge::WYXPromotion_ShowMoreButton}; }, "showMore"},
    };
    for (const auto& [call, noted] : calls) {
        call();
        EXPECT_EQ(takeCalls(), noted);
    }
    EXPECT_THAT(log.lines, ElementsAre("Sharing Done"));

    const std::pair<engine::JavaCall, const char*> failures[] = {
        {{"com/quillow/pebblewick/Missing", "showMore", "()V"}, "no such class"},
        {{kActivity, "missing", "()V"}, "no such method"},
        {{kActivity, "showMore", "()V"}, "no such method"},
        {{kActivity, "misbehave", "()V"}, "exception"},
    };
    for (const auto& [call, problem] : failures) {
        engine::java().callStatic(call);
        // A pending exception would spoil the JNI calls after it, so the test stops here rather
        // than go on.
        ASSERT_FALSE(env->ExceptionCheck()) << problem;
        EXPECT_EQ(takeCalls(), "");
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr(problem)));
    }
}

}  // namespace
