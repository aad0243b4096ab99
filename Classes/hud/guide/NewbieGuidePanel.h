#pragma once

#include <string>

#include "component/Panel.h"

class MovieClip;

// Plays one instruction movie, then offers the button that lets the guide go on.
class NewbieGuidePanel : public Panel {
public:
    static NewbieGuidePanel* createNewbeiGuidePanel(int type) { return make<NewbieGuidePanel>(type); }
    bool init(int type);
    void onExit() override;
    void setPanelTitle(int type);
    void playMovieClipType(int number, const std::string& title);
    void playMovieClip(const std::string& name);

private:
    int playOnce(const std::string& name);
    void offerToContinue();
    void continueGuide();

    Sprite* mask_ = nullptr;  // darkens the screen around the panel
    MovieClip* clip_ = nullptr;
    ControlButton* continueButton_ = nullptr;
    bool continued_ = false;
};
