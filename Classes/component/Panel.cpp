#include "component/Panel.h"

#include "component/ItemTips.h"
#include "component/PanelManager.h"
#include "component/Ui.h"
#include "data/GameEvents.h"

namespace {
constexpr Point kLeftVineAt{-148, 298};
constexpr Point kRightVineAt{482, 298};
}  // namespace

Panel::Panel() : touchListener(addTouchListener()) {
    setAnchorPoint(anchor::kCenter);
    touchListener->began = [](const Touch&) { return true; };
    touchListener->ended = [this](const Touch&) {
        if (closeOnOutsideTouch) closePanel();
    };
}

Panel::~Panel() {
    PanelManager::getInstance()->setClose(this);
    logLine("11111111-----------%d", static_cast<int>(reinterpret_cast<intptr_t>(this)));
}

void Panel::setPanelSize(int width, int height) {
    setSize(width, height);
    setBack();
    setCloseBtn();
}

NineSlice* Panel::addNineSlice(std::string_view pictureName, Size size, Point at, int z) {
    if (background) removeChild(background);
    background = putBehind(CommonTools::add9ScaleSprite(pictureName, size.width, size.height), z);
    background->setPosition(at);
    CommonTools::zheDang(background);
    backNode = background;
    return background;
}

ControlButton* Panel::addCloseButton(Point at, int z) {
    if (!closeButton) {
        closeButton = CommonTools::addButton(closePicture, [this] { clickClose(); });
        closeButton->setName("close");
        add(closeButton, at, z);
    }
    closeButton->setPosition(at);
    closeButton->setZOrder(z);
    return closeButton;
}

void Panel::addTradeFrame() {
    // Each vine hangs from its point by its top right corner, and the right one is mirrored inside its own box. The
    // picture is 334 wide, as far as the right point lies further out than the left: so the two lie at -482..-148
    // and 148..482, alike over both top corners.
    for (Point at : {kLeftVineAt, kRightVineAt}) {
        auto* vine = add(Sprite::create("ui_hd_1050.png"), at);
        vine->setAnchorPoint(anchor::kTopRight);
        vine->setFlippedX(at == kRightVineAt);
    }
}

NineSlice* Panel::putBehind(NineSlice* sprite, int z) {
    // Behind the children of its z order, yet in front of the panel itself, whose listener must not hear its touches.
    const auto content = getChildren();
    addChild(sprite, z);
    for (Node* child : content) {
        if (child->getZOrder() != z) continue;
        child->setZOrder(z + 1);
        child->setZOrder(z);
    }
    return sprite;
}

void Panel::setSize(int width, int height) {
    panelWidth = width;
    panelHeight = height;
}

void Panel::setBack() {
    changeBG(CommonTools::add9ScaleSprite("ui_hd_1041.png", 0, 0));
    background->setContentSize(Size(panelWidth, panelHeight));  // the panel's size, whatever the one before was
}

void Panel::changeBG(NineSlice* sprite) {
    // The new background takes the old one's size; the first takes the panel's.
    sprite->setContentSize(background ? background->getContentSize() : Size(panelWidth, panelHeight));
    if (background) removeChild(background);
    putBehind(sprite, 0);
    CommonTools::zheDang(sprite);
    backNode = background = sprite;
}

void Panel::setCloseBtn() {
    if (closeButton) removeChild(closeButton);
    closeButton = CommonTools::addButton(closePicture, [this] { clickClose(); });
    closeButton->setName("close");
    add(closeButton, {panelWidth / 2 - 17, panelHeight / 2 - 20});
}

void Panel::setTitle(std::string_view text) {
    if (!titleLabel) {
        titleLabel =
            add(CommonTools::addLabel3({}, 26, kTextFont, CommonTools::getColor(0)), {0, panelHeight / 2 - 25});
    }
    titleLabel->setString(text);
}

void Panel::setTitle2(std::string_view textKey) { setTitle(CommonTools::getText(textKey)); }

void Panel::openPanel() { PanelManager::getInstance()->OpenPanel(this); }

void Panel::closePanel() {
    if (!closable) return;
    if (auto callback = closeCallback) callback();
    ItemTips::getInstance()->close();
    isOpen = false;
    PanelManager::getInstance()->ClosePanel(this);
    customEvents().dispatch(events::kCloseBuildingMenuAndProgress);
    removeFromParent();
}

void Panel::clickClose() {
    CommonTools::playSoundEffect("tap_close.mp3");
    closePanel();
}
