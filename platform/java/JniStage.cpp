// What the activity's drawing view calls: the engine is set up and launched, runs its frames, and goes to the
// background and back. Built only when a JDK is found.

#include <jni.h>

#include "engine/device/Files.h"
#include "engine/device/Settings.h"
#include "engine/scene/Director.h"
#include "java/Java.h"

namespace {
engine::Application* application() { return engine::Application::current(); }
}  // namespace

extern "C" {

JNIEXPORT jboolean Java_org_stagefx_cpp_StageView_nativeInit(JNIEnv* env, jclass, jstring package, jstring writable,
                                                             jint width, jint height) {
    engine::files::setFolders(java::textOf(env, package), java::textOf(env, writable));
    engine::settings().open(engine::files::writablePath("settings.json"));
    engine::director().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    return application() && application()->applicationDidFinishLaunching();
}

/// False once the game has asked to end.
JNIEXPORT jboolean Java_org_stagefx_cpp_StageView_nativeStep(JNIEnv*, jclass, jfloat seconds) {
    engine::director().step(seconds);
    engine::director().render();
    return !engine::director().hasEnded();
}

JNIEXPORT void Java_org_stagefx_cpp_StageView_nativePause(JNIEnv*, jclass) {
    if (application()) application()->applicationDidEnterBackground();
}

JNIEXPORT void Java_org_stagefx_cpp_StageView_nativeResume(JNIEnv*, jclass) { engine::comeToForeground(); }

}  // extern "C"
