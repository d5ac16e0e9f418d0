// The Java side as a real VM. Any thread may call it. A missing class or method, or an exception that the method
// throws, is logged and leaves nothing pending.
#pragma once

#include "Services/Java.h"

struct JavaVM_;

namespace jni {

class VirtualMachine : public engine::JavaSide {
public:
    void connect(JavaVM_* vm) { vm_ = vm; }
    void callStatic(const engine::JavaCall& call) override;

private:
    JavaVM_* vm_ = nullptr;
};

// The VM that loaded this library, to be given to the runtime as its Java side. Until then, calls do nothing.
VirtualMachine& virtualMachine();

}  // namespace jni
