// The way to static Java methods. Calls are fire-and-forget: no result comes back, and a missing class or method does
// nothing. A host without a Java VM answers the calls itself.
#pragma once

#include <optional>
#include <string>

namespace engine {

struct JavaCall {
    std::string className;  // with slashes: "java/lang/System"
    std::string method;
    std::string signature;  // "(Ljava/lang/String;)V"
    std::optional<std::string> argument;

    bool operator==(const JavaCall&) const = default;
};

// As it stands, a side that has no classes.
class JavaSide {
public:
    virtual ~JavaSide() = default;

    virtual void callStatic(const JavaCall& /*call*/) {}
};

JavaSide& java();

}  // namespace engine
