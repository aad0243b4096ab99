package org.stagefx.cpp;

public final class AppActivity {
    public static native void returnGameDeviceID(String deviceId);

    private AppActivity() {}
}
