#include "java/Java.h"

#include <map>

#include "engine/core/Format.h"
#include "java/JniCalls.h"

namespace java {
namespace {

void* theVm = nullptr;

auto& hostMethods() {
    static std::map<std::string, std::function<void(const Arguments&)>> methods;
    return methods;
}

std::string keyOf(std::string_view className, std::string_view name, std::string_view signature) {
    return engine::format("%s.%s%s", className, name, signature);
}

}  // namespace

void setVm(void* vm) { theVm = vm; }

void* vm() { return theVm; }

void setHostMethod(std::string_view className, std::string_view name, std::string_view signature,
                   std::function<void(const Arguments&)> method) {
    hostMethods()[keyOf(className, name, signature)] = std::move(method);
}

bool callStatic(std::string_view className, std::string_view name, std::string_view signature,
                const Arguments& arguments) {
#ifdef GLENFOLD_HAS_JNI
    if (theVm) return callThroughJni(std::string(className), std::string(name), std::string(signature), arguments);
#endif
    const auto found = hostMethods().find(keyOf(className, name, signature));
    if (found == hostMethods().end() || !found->second) return false;
    found->second(arguments);
    return true;
}

}  // namespace java
