package org.stagefx.cpp;

import java.util.ArrayList;
import java.util.List;

/** The activity as the game sees it: its native methods, and the static methods that the game calls, which note
 *  each call. */
public final class GameActivity {
    public static final List<String> calls = new ArrayList<>();

    public static native void gameLogin(String name, String userId, String packageVersion);
    public static native void gameSionOut();
    public static native void closeServer();
    public static native void closeServerForbidden(int kind);
    public static native void gameLogoViewOver();
    public static native void gameSignINFailure();
    public static native void rechargeNotifier(int result);
    public static native void gameStop();
    public static native void gameStart();
    public static native void gameClear();
    public static native void gameStartPlayLogo();
    public static native void logoutGotye();

    public static void gameFirstLanding(int value) { calls.add("gameFirstLanding " + value); }
    public static void gameChannelLogo() { calls.add("gameChannelLogo"); }
    public static void signOutGame() { calls.add("signOutGame"); }
    public static void SubmitExtensionData(int playerId, String name, int level, int diamonds) {
        calls.add("SubmitExtensionData " + playerId + " " + name + " " + level + " " + diamonds);
    }
    public static void gameRecharge(int amount, String a, String b, String c) {
        calls.add("gameRecharge " + amount + " " + a + " " + b + " " + c);
    }
    public static void showFloatWindow() { calls.add("showFloatWindow"); }

    private GameActivity() {}
}
