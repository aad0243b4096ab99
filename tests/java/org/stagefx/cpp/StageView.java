package org.stagefx.cpp;

/** The drawing view's way into the engine. */
public final class StageView {
    public static native boolean nativeInit(String packageFolder, String writableFolder, int width, int height);

    public static native boolean nativeStep(float seconds);

    public static native void nativePause();

    public static native void nativeResume();

    private StageView() {}
}
