/*
 * Builds the player's own card, whose buttons open choosers that write straight into the player's
 * record. FocusNode holds the open chooser: picked options come back through the setters ending in
 * 1, typed birthdays and ages through getDataTag. setPlayerInfo copies the record into the text
 * rows. atOpening_ keeps the record as first seen or last sent, and sendIfChanged compares with it
 * on closing and again on exit, so an unchanged card sends nothing.
 */
#include "social/profile/HeadPortrait.h"

#include "component/BackLabel1.h"
#include "component/Button1.h"
#include "component/CheckSetInfo.h"
#include "data/EventManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "hud/guide/GuideArrow.h"
#include "hud/guide/NewbieGuideController.h"
#include "hud/panels/SetGameNamePanel.h"
#include "net/SocketSendController.h"
#include "social/SocialUi.h"
#include "social/profile/Button1LabelNode.h"
#include "social/profile/EditBoxNew.h"
#include "social/profile/FocusNode.h"
#include "social/profile/ProfileCard.h"

namespace {
constexpr int kSexes = 3;
constexpr int kBloodTypes = 5;
constexpr int kHeads = 10;
constexpr int kPopupZOrder = 1000;
constexpr int kHeadZOrder = 999;
constexpr float kRowX = -380;
constexpr Point kValueAt{120, 0};
constexpr Point kSexButtonAt{62, 0};

PlayerHeadPortraitInfo& card() { return PlayerDataManager::getInstance()->headInfo; }
NewbieGuideController& guide() { return *NewbieGuideController::getInstance(); }

// firstX and gap matter to the choosers with a row of options; those with edit boxes leave them at
// 0 and give the boxes their own positions.
CheckSetInfo* makeChooser(Size size, float firstX = 0, float gap = 0) {
    CheckSetInfo* chooser = CheckSetInfo::create();
    chooser->setBackS9("ui_hd_2011.png", size);
    chooser->xOrigin = firstX;
    chooser->xGap = chooser->yGap = gap;
    return chooser;
}
}  // namespace

bool HeadPortrait::init() {
    // The arrow's next pointing sets its way again.
    GameUILayer* hud = GameUILayer::current();
    if (GuideArrow* arrow = hud && guide().isGuiding ? hud->existingUIArrow() : nullptr) {
        arrow->setScaleY(-1);
        hud->newbieGuideUIArrowInvisible();
    }
    // Taken before setPlayerInfo, which may rewrite the star sign: a stored sign that disagrees
    // with the birthday then counts as a change and is sent when the card closes.
    atOpening_ = card();
    closeCallback = [this] { closeHeadPortrait(); };

    profile::addCard(this);
    // Every touch that begins on the card shows what a closed chooser left behind.
    CommonTools::touchCallBack(backNode, [this](const Touch&, Node*, CommonTools::Phase phase) {
        if (phase == CommonTools::Phase::BeganInside || phase == CommonTools::Phase::BeganOutside) setPlayerInfo();
        return phase == CommonTools::Phase::BeganInside;
    });
    addSignature();
    initPlayerInfo();
    addHeadSprite();
    initPlayerData();
    // Its z-order of 1000 keeps an open chooser above the head button at 999. sendIfChanged relies
    // on this node being there.
    popups_ = add(FocusNode::create(), {}, kPopupZOrder);
    popups_->closed = [this] { removeSelectElement(); };
    setPlayerInfo();
    showGuideHint();
    return true;
}

void HeadPortrait::addSignature() {
    auto* plate = add(Button1LabelNode::create(), {110, 140});
    plate->setBackSprite("ui_hd_1042.png", {541, 122});
    add(EditBoxNew::create(), {120, 140})->setEditBox({520, 122}, "ui_hd_1042.png", 40, 20);
}

// The table, the Row enum and kRowY share one order, so a row moved in one must move in all three.
// The value labels are made empty and get their text from setPlayerInfo.
void HeadPortrait::initPlayerInfo() {
    struct RowOf {
        const char* key;
        void (HeadPortrait::*edit)();
    };
    constexpr RowOf kRowActions[kRows] = {
        {"playername", &HeadPortrait::setName},
        {"playersex", &HeadPortrait::setSex},
        {"playerbrithday", &HeadPortrait::setBrithday},
        {"playerage", &HeadPortrait::setAge},
        {"playerstar", nullptr},
        {"playerblood", &HeadPortrait::setBlood},
    };
    const Color captionColor = CommonTools::getColor(0);
    for (int row = 0; row < kRows; ++row) {
        const auto [key, edit] = kRowActions[row];
        const float y = profile::kRowY[row];
        if (row == kStarSign) {
            // Follows from the birthday, so it is no button.
            ui::addText(this, key, {kRowX - 2, y}, ui::style(kTextFont, 26, captionColor));
            auto* plate = add(BackLabel1::create(), {kRowX + kValueAt.x, y});
            plate->setS9BackSprite("ui_hd_2012.png", profile::kValueSize, 20, CommonTools::getColor(2));
            values_[row] = plate->label;
            continue;
        }
        rows_[row] = add(Button1LabelNode::create(), {kRowX, y});
        rows_[row]->setLabel0(ui::text(key), 26, kTextFont, captionColor);
        if (row == kSex) {
            addSexButton();
            continue;
        }
        Button1* value = rows_[row]->setButton1("ui_hd_2012.png", profile::kValueSize, kValueAt);
        value->setName(key);
        value->clickCallback = [this, edit] { std::invoke(edit, this); };
        values_[row] = ui::addLabel(value, "", {}, ui::style(kTextFont, 20, ui::palette(2)));
    }
}

// Rebuilds the whole head button, at the start and after a new head is chosen. The old one is
// removed first, so that two never lie on each other, and headButton_ then points to a new node.
void HeadPortrait::addHeadSprite() {
    if (headButton_) headButton_->removeFromParent();
    headButton_ = add(Button1::create(), {-295, 148}, kHeadZOrder);
    headButton_->setName("own_head");
    headButton_->setS9Button("ui_hd_2012.png", profile::kHeadFrameSize.width, profile::kHeadFrameSize.height);
    headButton_->clickCallback = [this] { setHeadSprite(); };
    ui::addPicture(headButton_, social::headPicture(card().headNumber));
    ui::addPicture(headButton_, "ui_hd_2013.png", {0, -83});
    social::addLevelBadge(headButton_, PlayerDataManager::getInstance()->level, {-72, 72});
}

// Needs rows_[kSex] to be filled. It runs again after each choice, as the picture's name carries
// the sex: 1 gives ui_hd_2012_1.png.
void HeadPortrait::addSexButton() {
    sexButton_ = rows_[kSex]->setAllButton1(format("ui_hd_2012_%d.png", card().sex), kSexButtonAt);
    sexButton_->setName("playersex");
    sexButton_->clickCallback = [this] { setSex(); };
}

void HeadPortrait::initPlayerData() { profile::addStatistics(this, card()); }

void HeadPortrait::setPlayerInfo() {
    PlayerHeadPortraitInfo& shown = card();
    // Writes as well as shows: the sign is brought into line with the birthday before its label
    // reads it.
    shown.starSign = getStarInt();
    values_[kName]->setString(PlayerDataManager::getInstance()->playerName);
    values_[kBirthday]->setString(CommonTools::getBrithday(shown.birthMonth, shown.birthDay));
    values_[kAge]->setString(std::to_string(shown.age));
    values_[kStarSign]->setString(ui::text(format("star%d", shown.starSign)));
    values_[kBloodType]->setString(ui::text(format("xuexing%d", shown.bloodType)));
}

int HeadPortrait::getStarInt() const {
    // A month outside 1 to 12 gives no sign, and the stored one is kept.
    return profile::starSignOf(card().birthMonth, card().birthDay).value_or(card().starSign);
}

void HeadPortrait::showGuideHint() {
    if (guide().playerSetInfoNewbieOver()) return;
    if (guide().getNewbieGuideNowSingleStepIndex() == 1) Tools::nodeTwinkleEffect(headButton_);
    if (guide().getNewbieGuideNowSingleStepIndex() == 2) Tools::nodeTwinkleEffect(sexButton_);
}

// The chosen method gets the index of the picked option. Without one, as for the birthday and the
// age, the callback does nothing and the values arrive through FocusNode::getDataTag. The chooser
// holds the callback that captures it, so the pointer needs no other owner.
void HeadPortrait::showChooser(CheckSetInfo* chooser, Point at, void (HeadPortrait::*chosen)(int option)) {
    chooser->callback = [this, chooser, chosen] {
        if (chosen) std::invoke(chosen, this, chooser->getCurrentIndex());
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
    showChooser(chooser, {-300, -57}, &HeadPortrait::setSex1);
}

// The record is written before the button is rebuilt, since addSexButton reads the sex from it.
// removeNode also runs removeSelectElement through closed, which is where the guide hears of the
// choice.
void HeadPortrait::setSex1(int sex) {
    card().sex = sex;
    popups_->removeNode();
    addSexButton();
}

void HeadPortrait::setBrithday() {
    CheckSetInfo* chooser = makeChooser({180, 62});
    chooser->setBrithdayEditBox("ui_hd_2012.png", {60, 35}, {55, 0}, {132, 0});
    // Starting from the stored date means that a chooser closed untouched writes back the same
    // values.
    chooser->monthBox->setText(std::to_string(card().birthMonth));
    chooser->dayBox->setText(std::to_string(card().birthDay));
    showChooser(chooser, {-188, -106});
}

void HeadPortrait::setAge() {
    CheckSetInfo* chooser = makeChooser({140, 62});
    chooser->setEditAgeBox("ui_hd_2012.png", {100, 35}, {75, 0});
    chooser->ageBox->setText(std::to_string(card().age));
    showChooser(chooser, {-188, -160});
}

void HeadPortrait::setBlood() {
    CheckSetInfo* chooser = makeChooser({275, 70}, 44, 10);
    for (int type = 0; type < kBloodTypes; ++type)
        chooser->addButton1(format("ui_hd_2021_%d.png", type), {38, 45}, true);
    showChooser(chooser, {-188, -272}, &HeadPortrait::setBlood1);
}

void HeadPortrait::setBlood1(int type) {
    card().bloodType = type;
    popups_->removeNode();
    setPlayerInfo();
}

void HeadPortrait::setHeadSprite() {
    CheckSetInfo* chooser = makeChooser({440, 186}, 63, 8);
    chooser->scaleBackName = "ui_hd_2012.png";
    chooser->yOffset = 41;
    for (int head = 1; head <= kHeads; ++head)
        chooser->addScaleButton1(social::headPicture(head), profile::kHeadFrameSize, 0.5f);
    showChooser(chooser, {-232, -10}, &HeadPortrait::setHeadSprite1);
}

// Options count from 0 and heads from 1, so option 3 is head 4. The event goes out last, when the
// record and the card both hold the new head.
void HeadPortrait::setHeadSprite1(int option) {
    card().headNumber = option + 1;
    popups_->removeNode();
    addHeadSprite();
    EventManager::dispatchEvent(events::kResetHeadPortrait);
}

// The rows show what the popup left at the next touch that begins on the card.
void HeadPortrait::removeSelectElement() {
    if (guide().playerSetInfoNewbieOver()) return;
    guide().playSelectPlayerInfo();
    if (guide().getNewbieGuideNowSingleStepIndex() == 2) Tools::nodeTwinkleEffect(sexButton_);
}

// Whether the card is as it was at the opening.
bool HeadPortrait::senInfo() const {
    // The name and the statistics are left out, so a rename alone sends nothing from here.
    // std::tie binds references, so the two records are compared without copying their fields.
    const auto edits = [](const PlayerHeadPortraitInfo& of) {
        return std::tie(of.headNumber, of.age, of.bloodType, of.birthDay, of.birthMonth, of.sex, of.starSign,
                        of.signature);
    };
    return edits(card()) == edits(atOpening_);
}

void HeadPortrait::closeHeadPortrait() {
    if (guide().isStep(GuideStep::HeadInfo)) guide().playerInfoPanelClose();
    sendIfChanged();
}

// First settles what is still open, a text being typed and a chooser's boxes, because senInfo sees
// only what has reached the record. Taking atOpening_ anew after sending lets the second call,
// from onExit after a close, find nothing more to send.
void HeadPortrait::sendIfChanged() {
    if (EditBox* typing = EditBox::focused()) typing->endEditing();
    popups_->getDataTag();
    if (senInfo()) return;
    // The name is edited in another panel, so the record's copy is brought up to date just before
    // it is sent.
    card().name = PlayerDataManager::getInstance()->playerName;
    SocketSendController::getInstance()->sendSaveProfile(card());
    atOpening_ = card();
}

// Also here, so that nothing is lost when another panel pushes this one out before its close.
void HeadPortrait::onExit() {
    sendIfChanged();
    Panel::onExit();
}
