#pragma once

#include <string>

// What the game asks of the activity. A call whose Java method is missing is skipped.
void sdkGameFirstLanding();
void gameChannelLogo();
void sdkGameSionOut();
void sdkSubmitExtensionData(int playerId, const std::string& name, int level, int diamonds);
void sdkGameRecharge(int price, const std::string& product, const std::string& second, const std::string& third);
void showFloatWindow();
void openURL(const std::string& address);

class GameOperate {
public:
    static GameOperate* getInstance();

    // Asks for the publisher's sign-in.
    int entryGame();
    void gameChannelLogoView();
    // Asks for the publisher's exit dialog.
    void gameSionOut();
    void gameSubmitExtensionData();
};
