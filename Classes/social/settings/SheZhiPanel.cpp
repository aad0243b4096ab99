/*
 * Shows the switches for music and effects, a button for renaming the farm and, for some logins, a
 * row for gift codes. The switches change the flags in PlayerDataManager at once and redraw their
 * buttons from them, so the flags are the state and the buttons follow. Those flags reach the
 * stored settings when the panel exits. Renaming is passed on to its own panel, and a gift code
 * goes to the server as typed.
 */
#include "social/settings/SheZhiPanel.h"

#include "component/Button1.h"
#include "component/Ui.h"
#include "data/PlayerDataManager.h"
#include "data/SettingKeys.h"
#include "hud/panels/SetGameNamePanel.h"
#include "net/SocketSendController.h"

namespace {
constexpr Size kPanelSize{365, 575};
constexpr Point kRenameAt{0, 200};
constexpr Point kMusicAt{0, 135};
constexpr Point kEffectsAt{0, 70};
constexpr Point kCaptionAt{18, 3};
constexpr Size kBoxSize{360, 155};
constexpr Point kBoxAt{0, -210};
constexpr size_t kMaxCodeLength = 12;

// Fetched anew at each use, so the callbacks need not keep a pointer to the player's data.
PlayerDataManager& player() { return *PlayerDataManager::getInstance(); }

// The key serves twice: as the button's node name and as the key of its caption.
void addCaption(Button1* button, std::string_view key) {
    button->setName(key);
    button->clickSound = "tap_open.mp3";
    ui::addText(button, key, kCaptionAt, ui::style(kTextFont, 24, colors::kWhite));
}
}  // namespace

bool SheZhiPanel::init() {
    setPanelSize(static_cast<int>(kPanelSize.width), static_cast<int>(kPanelSize.height));
    setTitle2("shezhi");
    addRenameButton();
    musicButton_ = addSwitch("sound", "ui_hd_2080_0.png", "ui_hd_2080_1.png", kMusicAt);
    musicButton_->clickCallback = [this] { switchMusic(); };
    effectsButton_ = addSwitch("yinxiao", "ui_hd_2079_0.png", "ui_hd_2079_1.png", kEffectsAt);
    effectsButton_->clickCallback = [this] { switchEffects(); };
    // Both buttons must exist by now, since these two calls bring their pictures in line with the
    // player's flags.
    isSounding();
    isSending();
    auto* box = ui::addSlice(this, "ui_hd_2028.png", kBoxSize, kBoxAt);
    // The box itself is drawn in either case; with a loginFlag2 of 0 it stays empty.
    if (player().loginFlag2 != 0) addGiftCodeRow(box);
    return true;
}

// Here and not in a close callback, which is skipped when another panel takes this one's place.
void SheZhiPanel::onExit() {
    settings().setBool(settingKeys::kBackSound, player().backSoundOn);
    settings().setBool(settingKeys::kSoundEffect, player().soundEffectOn);
    // Both values are set first, so a single flush covers them.
    settings().flush();
    Panel::onExit();
}

void SheZhiPanel::addRenameButton() {
    auto* button = add(Button1::create(), kRenameAt);
    button->setS9Button("ui_hd_2026_0.png", 235, 50);
    ui::addPicture(button, "ui_hd_2027_0.png", {-84, 6});
    addCaption(button, "genggainongchangmingcheng");
    button->clickCallback = [] {
        auto* panel = SetGameNamePanel::create();
        // Reads the name at the tap, so a farm renamed while this panel exists is offered under
        // its current name.
        panel->offerRenaming(player().playerName);
        panel->openPanel();
    };
}

Button1* SheZhiPanel::addSwitch(std::string_view key, std::string_view on, std::string_view off, Point at) {
    auto* button = add(Button1::create(), at);
    // The third picture is the toggled look, which stands for off; the second is left empty.
    button->setFileName(on, {}, off);
    addCaption(button, key);
    return button;
}

void SheZhiPanel::addGiftCodeRow(Node* box) {
    const float middle = panelWidth / 2;  // the panel's half width, in whole points, placed in the box
    Button1* redeem = ui::addGreyButton(box, "ui_hd_2026_2.png", {middle, 45}, {});
    ui::addCaption(redeem, "duihuan", {}, ui::style(kTextFont, 20, colors::kWhite));
    auto* code = box->add(EditBox::create({233, 40}, "ui_hd_2029.png"), {middle, 112});
    code->setName("giftCode");
    code->setFont(kBoldFont, 20);
    code->setFontColor(CommonTools::getColor(5));
    code->setMaxLength(kMaxCodeLength);
    code->setReturnType(EditBox::ReturnType::Done);
    code->setInputMode(EditBox::InputMode::SingleLine);
    // The prompt is both the placeholder and the text: an untouched box sends it, a cleared one sends nothing.
    code->setPlaceholder(ui::text("qingshuduihuan"));
    code->setText(ui::text("qingshuduihuan"));
    // The text is read at the tap. Holding the bare pointer works because the button and the edit
    // box are children of the same box.
    redeem->clickCallback = [code] { SocketSendController::getInstance()->sendGiftCode(code->getText()); };
}

void SheZhiPanel::switchMusic() {
    // Flipped before the redraw and the playback below, which both act on the new value. Switching
    // on starts the player's currentMusic again.
    player().backSoundOn = !player().backSoundOn;
    isSounding();
    player().backSoundOn ? CommonTools::playMusic(player().currentMusic) : audio::stopMusic();
}

void SheZhiPanel::switchEffects() {
    // Unlike the music there is nothing to start or stop here, so the flag and the picture are
    // enough.
    player().soundEffectOn = !player().soundEffectOn;
    isSending();
}

// The toggle means off, hence the negation: with music on, setToggle receives false.
void SheZhiPanel::isSounding() { musicButton_->setToggle(!player().backSoundOn); }

void SheZhiPanel::isSending() { effectsButton_->setToggle(!player().soundEffectOn); }
