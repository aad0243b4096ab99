#pragma once

#include "Prelude.h"

// The picture, bar and tip shown at start-up, after login, between farms and on the way to the garden.
class LoadingScreen : public Node {
public:
    // Ending the screen forgets it, so the next use makes a new one.
    static LoadingScreen* getInstance();
    // The screen while there is one, else null.
    static LoadingScreen* existing();
    // The backdrop that the login scene shares.
    static Sprite* createBackdrop(std::string_view picture = "gameLoading1.jpg");

    // Start-up
    void start();
    void openBanQuanLogoDelay();   // banquan: the rights notice
    void addJindu(float percent);  // jindu: progress
    void end();

    // A farm is loading: over the running scene, or in a scene of its own.
    void start2(bool withBar = true);
    void startMainScene();
    // Runs the bar to its end and enters the game. Does nothing unless a farm is loading.
    void end2();
    void enterGame();

    void startSecretGarden();
    void endSecretGarden();

    float getProgress() const { return progress_; }
    void update(float seconds) override;

private:
    enum class Stage { Idle, StartUp, Garden, Farm, LastStretch, Comic };

    void setAllDisplay(bool withBar = true);
    void runInOwnScene();
    void beginFarmStage(bool withBar);
    void finishFarmStage();

    Stage stage_ = Stage::Idle;
    float progress_ = 0;
    float step_ = 0;
    bool showsRightsNotice_ = false;
    Weak<ProgressTimer> bar_;
};
