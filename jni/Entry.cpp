// What a Java VM calls in this library.
#include <jni.h>

#include "App/GameApplication.h"
#include "App/PlatformBridge.h"
#include "Services/Log.h"
#include "VirtualMachine.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::writeLog(engine::LogLevel::Debug, "main: JNI_OnLoad");
    // The VM is connected before the application is constructed, so calls to Java could already
    // get through. Being static, the application outlives this function.
    jni::virtualMachine().connect(vm);
    static book::GameApplication application;
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_quillow_pebblewick_AndroidJNI_saveShareCallback(JNIEnv*, jclass) {
    book::PlatformBridge::saveShareCallback();
}
}
