import java.io.DataInputStream;
import java.io.IOException;
import java.net.InetAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.HexFormat;
import org.stagefx.cpp.AppActivity;
import org.stagefx.cpp.GameActivity;
import org.stagefx.cpp.StageView;

/** Loads the game into this virtual machine as the activity does, and checks what crosses in both directions.
 *  Arguments: the library, the content folder, a home folder and the address on which to stand in for the
 *  login host. */
public final class BridgeCheck {
    private static final int LOGIN_PORT = 12014;

    public static void main(String[] args) throws Exception {
        final String library = args[0], content = args[1], home = args[2], address = args[3];
        Files.writeString(Path.of(home, "settings.json"), "{\"serverHost\": \"" + address + "\"}");
        try (ServerSocket loginHost = new ServerSocket(LOGIN_PORT, 4, InetAddress.getByName(address))) {
            loginHost.setSoTimeout(10_000);
            System.load(library);

            check(StageView.nativeInit(content, home + "/", 960, 640), "the game launches");
            check(GameActivity.calls.equals(java.util.List.of("gameChannelLogo")), "launch shows the channel logo");

            // The loading pass decodes pictures, which only a host with a picture decoder can; the sign-in does not
            // wait for it.
            GameActivity.closeServerForbidden(3);
            GameActivity.gameStartPlayLogo();
            GameActivity.gameLogoViewOver();
            check(StageView.nativeStep(1f / 60), "a frame runs");

            final String name = "\u00c5sa \ud83c\udf3e";
            GameActivity.gameLogin(name, "u1", "1.0");
            try (Socket link = loginHost.accept()) {
                link.setSoTimeout(10_000);
                final DataInputStream in = new DataInputStream(link.getInputStream());
                expect(in, frame(1000, text(name), text("u1"), text("1.0")), "the sign-in reaches the login host");

                GameActivity.gameStop();
                GameActivity.gameStart();
                expect(in, frame(1017), "coming back asks for the diamonds");
                StageView.nativePause();
                StageView.nativeResume();
                check(StageView.nativeStep(1f / 60), "frames run after the background");

                GameActivity.closeServer();
                check(in.read() == -1, "closing the link ends the connection");
            }

            AppActivity.returnGameDeviceID("d\u00e9v");
            try (Socket link = loginHost.accept()) {
                link.setSoTimeout(10_000);
                expect(new DataInputStream(link.getInputStream()), frame(1000, text("qord\u00e9v1")),
                        "the device login counts its logins");
                GameActivity.gameClear();
                check(link.getInputStream().read() == -1, "clearing ends the connection");
            }
        }
        // The rest change only what the game shows; they must bear being called on the login scene.
        GameActivity.gameSignINFailure();
        GameActivity.rechargeNotifier(1);
        GameActivity.logoutGotye();
        GameActivity.gameSionOut();
        check(StageView.nativeStep(1f / 60), "the other calls leave the game running");
        System.out.println("all passed");
        System.exit(0);  // the game's threads and static objects go with the process
    }

    private static byte[] text(String value) {
        final byte[] bytes = value.getBytes(StandardCharsets.UTF_8);
        return ByteBuffer.allocate(2 + bytes.length).order(ByteOrder.LITTLE_ENDIAN)
                .putShort((short) bytes.length).put(bytes).array();
    }

    private static byte[] frame(int id, byte[]... fields) {
        int length = 4;
        for (byte[] field : fields) length += field.length;
        final ByteBuffer frame = ByteBuffer.allocate(5 + length).order(ByteOrder.LITTLE_ENDIAN);
        frame.put((byte) 0x2F).putInt(length).putInt(id);
        for (byte[] field : fields) frame.put(field);
        return frame.array();
    }

    private static void expect(DataInputStream in, byte[] expected, String what) throws IOException {
        final byte[] got = new byte[expected.length];
        in.readFully(got);
        check(Arrays.equals(got, expected), what + ": " + HexFormat.of().formatHex(got));
    }

    private static void check(boolean ok, String what) {
        if (!ok) {
            System.err.println("FAILED: " + what + "; calls: " + GameActivity.calls);
            System.exit(1);
        }
        System.out.println("ok: " + what);
    }
}
