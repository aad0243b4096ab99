// The native methods of the Java activity. Built only when a JDK is found.

#include <jni.h>

#include "app/NativeEntry.h"
#include "java/Java.h"

namespace {
// Looked up afresh for each native call; the getter must not return null, since its result is
// dereferenced at once.
PublisherSDKJni& bridge() { return *PublisherSDKJni::getPublisherSDKJniClass(); }
}  // namespace

extern "C" {

// Called by the Java VM when it loads the library, so the application object is built before Java
// can use the natives below.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    // Has to come before startApplication, which reads the VM back through java::vm().
    java::setVm(vm);
    startApplication();
    return JNI_VERSION_1_4;
}

// The VM finds a native by its symbol: package, class and method joined by underscores. Renaming
// either side breaks the link, which shows only when Java calls it. The jclass parameter goes with
// a static Java method.
JNIEXPORT void Java_org_stagefx_cpp_GameActivity_gameLogin(JNIEnv* env, jclass, jstring name, jstring userId,
                                                           jstring version) {
    bridge().loginGame(java::textOf(env, name), java::textOf(env, userId), java::textOf(env, version));
}

// Belongs to AppActivity, not to GameActivity as the other natives do.
JNIEXPORT void Java_org_stagefx_cpp_AppActivity_returnGameDeviceID(JNIEnv* env, jclass, jstring deviceId) {
    bridge().returnDeviceId(java::textOf(env, deviceId));
}

JNIEXPORT void Java_org_stagefx_cpp_GameActivity_closeServerForbidden(JNIEnv*, jclass, jint kind) {
    bridge().closeServerForbidden(kind);
}

JNIEXPORT void Java_org_stagefx_cpp_GameActivity_rechargeNotifier(JNIEnv*, jclass, jint result) {
    bridge().rechargeNotifier(result);
}

JNIEXPORT void Java_org_stagefx_cpp_GameActivity_gameSionOut(JNIEnv*, jclass) { bridge().gameSionOut(); }

JNIEXPORT void Java_org_stagefx_cpp_GameActivity_closeServer(JNIEnv*, jclass) { bridge().closeServer(); }

JNIEXPORT void Java_org_stagefx_cpp_GameActivity_gameLogoViewOver(JNIEnv*, jclass) { bridge().gameLogoViewOver(); }

JNIEXPORT void Java_org_stagefx_cpp_GameActivity_gameSignINFailure(JNIEnv*, jclass) { bridge().gameSignINFailure(); }

JNIEXPORT void Java_org_stagefx_cpp_GameActivity_gameStop(JNIEnv*, jclass) { bridge().gameStop(); }

JNIEXPORT void Java_org_stagefx_cpp_GameActivity_gameStart(JNIEnv*, jclass) { bridge().gameStart(); }

JNIEXPORT void Java_org_stagefx_cpp_GameActivity_gameClear(JNIEnv*, jclass) { bridge().gameClear(); }

JNIEXPORT void Java_org_stagefx_cpp_GameActivity_gameStartPlayLogo(JNIEnv*, jclass) { bridge().gameStartPlayLogo(); }

JNIEXPORT void Java_org_stagefx_cpp_GameActivity_logoutGotye(JNIEnv*, jclass) { bridge().logoutGotye(); }

}  // extern "C"
