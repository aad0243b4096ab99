#pragma once

#include <string>

// What the activity tells the game. Every call comes on the main thread.
class PublisherSDKJni {
public:
    static PublisherSDKJni* getPublisherSDKJniClass();

    void gameStartPlayLogo();
    void gameLogoViewOver();
    void loginGame(const std::string& name, const std::string& userId, const std::string& packageVersion);
    void returnDeviceId(const std::string& deviceId);
    void gameSignINFailure();
    void gameSionOut();
    void closeServer();
    // Turns off, until the next re-login: 0 the error panel, 1 the login scene's sign-in, 2 the re-login's sign-in.
    void closeServerForbidden(int kind);
    void rechargeNotifier(int result);
    void gameStop();
    void gameStart();
    void gameClear();
    void logoutGotye();
};
