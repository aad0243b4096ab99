#pragma once

#include "Prelude.h"

// The login scene: waits for the publisher's sign-in and sends the login until the server answers.
class HelloWorld : public Scene {
public:
    static HelloWorld* getInstance();
    // The login scene while it runs or is about to, else null.
    static HelloWorld* running();
    ~HelloWorld() override;
    bool init();
    void onEnter() override;

    void menuCloseCallback(const std::string& name, const std::string& userId, const std::string& packageVersion);
    void menuCloseDeviceLoginCallback(const std::string& deviceId);
    // Asks for a new sign-in after a lost link.
    void reEntryGame();
    void openServerCountdown();
    void stopServerCountdown();

private:
    void askForSignIn();
    void serverCountDownHandler();

    bool signInWanted_ = false;
};
