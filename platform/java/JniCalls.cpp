#include "java/JniCalls.h"

#include <jni.h>

#include "engine/core/Utf8.h"

// Texts cross as UTF-16: JNI's own "UTF" calls spell letters beyond U+FFFF in a way that is not UTF-8.
namespace java {
namespace {

constexpr char32_t kFirstPaired = 0x10000;
constexpr jchar kHighSurrogate = 0xD800;
constexpr jchar kLowSurrogate = 0xDC00;

jstring newString(JNIEnv* env, const std::string& text) {
    std::vector<jchar> units;
    for (const char32_t letter : engine::utf8::decode(text)) {
        if (letter < kFirstPaired) {
            units.push_back(static_cast<jchar>(letter));
        } else {
            units.push_back(static_cast<jchar>(kHighSurrogate + ((letter - kFirstPaired) >> 10)));
            units.push_back(static_cast<jchar>(kLowSurrogate + (letter & 0x3FF)));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

}  // namespace

bool callThroughJni(const std::string& className, const std::string& name, const std::string& signature,
                    const Arguments& arguments) {
    JNIEnv* env = nullptr;
    if (static_cast<JavaVM*>(vm())->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return false;
    if (env->PushLocalFrame(static_cast<jint>(arguments.size()) + 1) != JNI_OK) return false;

    const jclass owner = env->FindClass(className.c_str());
    const jmethodID method = owner ? env->GetStaticMethodID(owner, name.c_str(), signature.c_str()) : nullptr;
    if (method) {
        std::vector<jvalue> values(arguments.size());
        for (size_t i = 0; i < arguments.size(); ++i) {
            if (const auto* number = std::get_if<int32_t>(&arguments[i])) {
                values[i].i = *number;
            } else {
                values[i].l = newString(env, std::get<std::string>(arguments[i]));
            }
        }
        env->CallStaticVoidMethodA(owner, method, values.data());
    }
    env->ExceptionClear();
    env->PopLocalFrame(nullptr);
    return method != nullptr;
}

std::string textOf(void* environment, void* string) {
    if (!string) return {};
    auto* env = static_cast<JNIEnv*>(environment);
    std::vector<jchar> units(env->GetStringLength(static_cast<jstring>(string)));
    env->GetStringRegion(static_cast<jstring>(string), 0, static_cast<jsize>(units.size()), units.data());

    std::u32string letters;
    for (const jchar unit : units) {
        const bool pairs = (unit & 0xFC00) == kLowSurrogate && !letters.empty() &&
                           (letters.back() & ~char32_t{0x3FF}) == kHighSurrogate;
        if (pairs) {
            letters.back() = kFirstPaired + ((letters.back() & 0x3FF) << 10) + (unit & 0x3FF);
        } else {
            letters.push_back(unit);
        }
    }
    return engine::utf8::encode(letters);
}

}  // namespace java
