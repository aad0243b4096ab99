#pragma once

#include "component/Panel.h"
#include "data/records/PlayerRecords.h"

class Button1;
class Button1LabelNode;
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

    void addSignature();
    void initPlayerInfo();
    void addHeadSprite();
    void addSexButton();
    void initPlayerData();
    void setPlayerInfo();
    int getStarInt() const;
    void showGuideHint();

    void showChooser(CheckSetInfo* chooser, Point at, void (HeadPortrait::*chosen)(int option) = nullptr);
    void setName();
    void setSex();
    void setSex1(int sex);
    void setBrithday();
    void setAge();
    void setBlood();
    void setBlood1(int bloodType);
    void setHeadSprite();
    void setHeadSprite1(int option);
    void removeSelectElement();
    bool senInfo() const;
    void closeHeadPortrait();
    void sendIfChanged();

    PlayerHeadPortraitInfo atOpening_;
    std::array<Button1LabelNode*, kRows> rows_{};  // none for the star sign, which follows from the birthday
    std::array<Label*, kRows> values_{};           // none for the sex, which is a picture
    Button1* headButton_ = nullptr;
    Button1* sexButton_ = nullptr;
    FocusNode* popups_ = nullptr;
};
