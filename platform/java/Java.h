#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Calls to the static methods of the Java side: through JNI once a Java VM was handed over, else to the host.
namespace java {

using Argument = std::variant<int32_t, std::string>;
using Arguments = std::vector<Argument>;

/// Takes a `JavaVM*`.
void setVm(void* vm);
void* vm();

/// What a host without Java does in place of one method. An empty function removes it.
void setHostMethod(std::string_view className, std::string_view name, std::string_view signature,
                   std::function<void(const Arguments&)> method);

/// Calls a method that returns nothing. False when there is no such method.
bool callStatic(std::string_view className, std::string_view name, std::string_view signature,
                const Arguments& arguments = {});

/// The UTF-8 bytes of a Java string, given a `JNIEnv*` and a `jstring`. Only in a build with a JDK.
std::string textOf(void* env, void* string);

}  // namespace java
