#pragma once

#include "component/Panel.h"
#include "data/records/PlayerRecords.h"

class Button1;
class CheckSetInfo;
class FocusNode;

/// The player's own card. Edits change the player's record at once, and go to the server when the card leaves.
class HeadPortrait : public Panel {
public:
    static HeadPortrait* create() { return make<HeadPortrait>(); }
    bool init();
    void onExit() override;

private:
    enum Row { kName, kSex, kBirthday, kAge, kStarSign, kBloodType, kRows };

    void initPlayerInfo();
    void addHeadSprite();
    void addSexButton();
    void setPlayerInfo();
    void showGuideHint();

    void showChooser(CheckSetInfo* chooser, Point at, std::function<void(int option)> chosen = {});
    void setName();
    void setSex();
    void setBrithday();
    void setAge();
    void setBlood();
    void setHeadSprite();
    void removeSelectElement();
    bool senInfo() const;

    PlayerHeadPortraitInfo atOpening_;
    std::array<Label*, kRows> values_{};  // none for the sex, which is a picture
    Button1* headButton_ = nullptr;
    Button1* sexButton_ = nullptr;
    FocusNode* popups_ = nullptr;
};
