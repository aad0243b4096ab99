#include "social/profile/HeadPortrait.h"

#include "component/CheckSetInfo.h"
#include "data/EventManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "hud/panels/SetGameNamePanel.h"
#include "net/SocketSendController.h"
#include "social/SocialUi.h"
#include "social/profile/EditBoxNew.h"
#include "social/profile/FocusNode.h"
#include "social/profile/ProfileCard.h"

namespace {
constexpr int kSexes = 3;
constexpr int kBloodTypes = 5;
constexpr int kHeads = 10;
constexpr int kPopupZOrder = 1000;
constexpr float kCaptionX = -374;
constexpr float kValueX = -250;

PlayerHeadPortraitInfo& card() { return PlayerDataManager::getInstance()->headInfo; }

CheckSetInfo* makeChooser(Size size, float firstX = 0, float gap = 0) {
    CheckSetInfo* chooser = CheckSetInfo::create();
    chooser->setBackS9("ui_hd_2011.png", size);
    chooser->xOrigin = firstX;
    chooser->xGap = chooser->yGap = gap;
    return chooser;
}
}  // namespace

bool HeadPortrait::init() {
    auto* guide = NewbieGuideController::getInstance();
    if (GameUILayer* hud = GameUILayer::current(); hud && guide->isGuiding) hud->newbieGuideUIArrowInvisible();
    atOpening_ = card();
    closeCallback = [] { NewbieGuideController::getInstance()->playerInfoPanelClose(); };

    profile::addCard(this, card());
    add(EditBoxNew::create(), {110, 140});
    initPlayerInfo();
    addHeadSprite();
    addSexButton();
    popups_ = add(FocusNode::create(), {}, kPopupZOrder);
    popups_->closed = [this] { removeSelectElement(); };
    setPlayerInfo();
    showGuideHint();
    return true;
}

void HeadPortrait::initPlayerInfo() {
    constexpr std::pair<const char*, void (HeadPortrait::*)()> kRowActions[kRows] = {
        {"playername", &HeadPortrait::setName}, {"playersex", nullptr},  {"playerbrithday", &HeadPortrait::setBrithday},
        {"playerage", &HeadPortrait::setAge},   {"playerstar", nullptr}, {"playerblood", &HeadPortrait::setBlood},
    };
    for (int row = 0; row < kRows; ++row) {
        const auto [key, action] = kRowActions[row];
        ui::addText(this, key, {kCaptionX, profile::kRowY[row]}, {.size = 26, .color = ui::kBrown, .maxWidth = 84});
        if (row == kSex) continue;
        Node* plate = ui::addSlice(this, "ui_hd_2012.png", profile::kValueSize, {kValueX, profile::kRowY[row]});
        plate->Node::setName(key);
        values_[row] = ui::addLabel(plate, "", profile::kValueSize.center(), {.size = 20, .maxWidth = 136});
        if (action) ui::onTap(plate, [this, edit = action] { (this->*edit)(); }, {.scale = 1.1f});
    }
}

void HeadPortrait::addHeadSprite() {
    if (headButton_) headButton_->removeFromParent();
    headButton_ = add(Button1::create(), {-295, 148});
    headButton_->setName("own_head");
    headButton_->setS9Button("ui_hd_2012.png", profile::kHeadFrameSize.width, profile::kHeadFrameSize.height);
    headButton_->clickCallback = [this] { setHeadSprite(); };
    ui::addPicture(headButton_, social::headPicture(card().headNumber));
    ui::addPicture(headButton_, "ui_hd_2013.png", {0, -78});
    social::addLevelBadge(headButton_, PlayerDataManager::getInstance()->level, {-72, 72});
}

void HeadPortrait::addSexButton() {
    if (sexButton_) sexButton_->removeFromParent();
    sexButton_ = social::addGreyButton(this, format("ui_hd_2012_%d.png", card().sex), {-305, profile::kRowY[kSex]},
                                       [this] { setSex(); });
    sexButton_->setName("playersex");
}

void HeadPortrait::setPlayerInfo() {
    PlayerHeadPortraitInfo& shown = card();
    shown.starSign = profile::starSignOf(shown.birthMonth, shown.birthDay).value_or(shown.starSign);
    values_[kName]->setString(PlayerDataManager::getInstance()->playerName);
    values_[kBirthday]->setString(CommonTools::getBrithday(shown.birthMonth, shown.birthDay));
    values_[kAge]->setString(std::to_string(shown.age));
    values_[kStarSign]->setString(ui::text(format("star%d", shown.starSign)));
    values_[kBloodType]->setString(ui::text(format("xuexing%d", shown.bloodType)));
}

void HeadPortrait::showGuideHint() {
    auto* guide = NewbieGuideController::getInstance();
    if (guide->playerSetInfoNewbieOver()) return;
    if (guide->getNewbieGuideNowSingleStepIndex() == 1) Tools::nodeTwinkleEffect(headButton_);
    if (guide->getNewbieGuideNowSingleStepIndex() == 2) Tools::nodeTwinkleEffect(sexButton_);
}

void HeadPortrait::showChooser(CheckSetInfo* chooser, Point at, std::function<void(int option)> chosen) {
    chooser->callback = [this, chooser, chosen] {
        if (chosen) chosen(chooser->getCurrentIndex());
        popups_->removeNode();
    };
    popups_->setAddChild(chooser);
    popups_->setPosition(at);
}

void HeadPortrait::setName() {
    SetGameNamePanel* panel = SetGameNamePanel::create();
    panel->offerRenaming(PlayerDataManager::getInstance()->playerName);
    panel->openPanel();
}

void HeadPortrait::setSex() {
    CheckSetInfo* chooser = makeChooser({186, 70}, 44, 15);
    for (int sex = 0; sex < kSexes; ++sex) chooser->addButton1(format("ui_hd_2012_%d.png", sex), {38, 38}, true);
    showChooser(chooser, {-280, -33}, [this](int sex) {
        card().sex = sex;
        addSexButton();
    });
}

void HeadPortrait::setBrithday() {
    CheckSetInfo* chooser = makeChooser({180, 62});
    chooser->setBrithdayEditBox("ui_hd_2012.png", {60, 35}, {55, 0}, {132, 0});
    chooser->monthBox->setText(std::to_string(card().birthMonth));
    chooser->dayBox->setText(std::to_string(card().birthDay));
    showChooser(chooser, {-175, profile::kRowY[kBirthday]});
}

void HeadPortrait::setAge() {
    CheckSetInfo* chooser = makeChooser({140, 62});
    chooser->setEditAgeBox("ui_hd_2012.png", {100, 35}, {75, 0});
    chooser->ageBox->setText(std::to_string(card().age));
    showChooser(chooser, {-175, profile::kRowY[kAge]});
}

void HeadPortrait::setBlood() {
    CheckSetInfo* chooser = makeChooser({275, 70}, 44, 10);
    for (int type = 0; type < kBloodTypes; ++type)
        chooser->addButton1(format("ui_hd_2021_%d.png", type), {38, 45}, true);
    showChooser(chooser, {-175, profile::kRowY[kBloodType]}, [](int type) { card().bloodType = type; });
}

void HeadPortrait::setHeadSprite() {
    CheckSetInfo* chooser = makeChooser({440, 186}, 63, 8);
    chooser->scaleBackName = "ui_hd_2012.png";
    chooser->yOffset = 41;
    for (int head = 1; head <= kHeads; ++head)
        chooser->addScaleButton1(social::headPicture(head), profile::kHeadFrameSize, 0.5f);
    showChooser(chooser, {-222, 120}, [this](int option) {
        card().headNumber = option + 1;
        addHeadSprite();
        EventManager::dispatchEvent(events::kResetHeadPortrait);
    });
}

void HeadPortrait::removeSelectElement() {
    setPlayerInfo();
    auto* guide = NewbieGuideController::getInstance();
    if (guide->playerSetInfoNewbieOver()) return;
    guide->playSelectPlayerInfo();
    if (guide->getNewbieGuideNowSingleStepIndex() == 2) Tools::nodeTwinkleEffect(sexButton_);
}

// Whether the card is as it was at the opening.
bool HeadPortrait::senInfo() const {
    const auto edits = [](const PlayerHeadPortraitInfo& of) {
        return std::tie(of.headNumber, of.age, of.bloodType, of.birthDay, of.birthMonth, of.sex, of.starSign,
                        of.signature);
    };
    return edits(card()) == edits(atOpening_);
}

// Sent from here, so that nothing is lost when another panel pushes this one out.
void HeadPortrait::onExit() {
    if (EditBox* typing = EditBox::focused()) typing->endEditing();
    popups_->getDataTag();
    if (!senInfo()) {
        card().name = PlayerDataManager::getInstance()->playerName;
        SocketSendController::getInstance()->sendSaveProfile(card());
    }
    Panel::onExit();
}
