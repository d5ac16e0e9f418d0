/*
 * Carries out static Java calls through JNI on whichever thread asks. `callStatic` finds or makes
 * the thread's environment, `invokeInFrame` bounds the references and reports a failure, and
 * `invoke` does the lookups and the call.
 */
#include "VirtualMachine.h"

#include <jni.h>

#include "Services/Log.h"

namespace jni {
namespace {

// Null if the call was made, or else what went wrong.
const char* invoke(JNIEnv& env, const engine::JavaCall& call) {
    const jclass owner = env.FindClass(call.className.c_str());
    if (!owner) return "no such class";
    const jmethodID method = env.GetStaticMethodID(owner, call.method.c_str(), call.signature.c_str());
    if (!method) return "no such method";

    const jvalue argument{.l = call.argument ? env.NewStringUTF(call.argument->c_str()) : nullptr};
    if (env.ExceptionCheck()) return "no memory for its argument";
    // The signature decides the kind of call: "(I)V" ends in ")V" and is void, while the rest are
    // called as returning an object. A primitive return type has no branch here.
    if (call.signature.ends_with(")V")) {
        env.CallStaticVoidMethodA(owner, method, &argument);
    } else {
        env.CallStaticObjectMethodA(owner, method, &argument);
    }
    return env.ExceptionCheck() ? "it threw an exception" : nullptr;
}

// The render thread may never return to Java, so each call frees its own references: class, argument and result.
void invokeInFrame(JNIEnv& env, const engine::JavaCall& call) {
    if (env.PushLocalFrame(3) == JNI_OK) {
        if (const char* problem = invoke(env, call)) {
            engine::logError("Java call {}.{}{} failed: {}", call.className, call.method, call.signature, problem);
        }
        env.PopLocalFrame(nullptr);
    }
    // Reached on each path, so an exception from a failed lookup, call or frame does not stay
    // pending.
    env.ExceptionClear();
}

}  // namespace

void VirtualMachine::callStatic(const engine::JavaCall& call) {
    if (!vm_) return;
    void* env = nullptr;
    if (vm_->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) {
        invokeInFrame(*static_cast<JNIEnv*>(env), call);
    } else if (vm_->AttachCurrentThread(&env, nullptr) == JNI_OK) {
        invokeInFrame(*static_cast<JNIEnv*>(env), call);
        // Only a thread attached just above is detached. One that the VM already knew keeps its
        // attachment.
        vm_->DetachCurrentThread();
    }
}

VirtualMachine& virtualMachine() {
    static VirtualMachine machine;
    return machine;
}

}  // namespace jni
