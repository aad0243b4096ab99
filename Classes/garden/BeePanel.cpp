#include "garden/BeePanel.h"

#include "component/Ui.h"
#include "garden/BeePage.h"
#include "garden/GardenDataManager.h"

namespace {

constexpr int kSpreads = 8;
constexpr int kLeafCount = kSpreads + 1;
constexpr int kBeesPerSpread = 4;
constexpr Size kPaperSize{435, 520};
constexpr int kDegreesPerFrame = 3;
constexpr int kBeesTag = 1;
constexpr float kOpenDelay = 0.35f;
constexpr int kThicknessTag = 1000;
constexpr Point kThicknessAt{434, 0};
constexpr int kClosedOnFront = 10;
constexpr int kClosedOnBack = -1;
constexpr int kLastLeafWithThickness = 2;

Sprite* addCover(Node* side, std::string_view name) {
    Sprite* cover = ui::addPicture(side, name);
    cover->setAnchorPoint(anchor::kLeft);
    return cover;
}

void logBee(const BeeInfo& bee) {
    logLine("isGet isGet:%d", bee.isGet);
    logLine("id id:%d", bee.id);
    logLine("fower1 fower1:%d", bee.fower1);
    logLine("fower2 fower2:%d", bee.fower2);
    logLine("weight weightInt:%d", bee.weightInt);
    logLine("weight weightStr:%s", bee.weightStr);
    logLine("jin jin:%d", bee.jin);
    logLine("yin yin:%d", bee.yin);
    logLine("tong tong:%d", bee.tong);
    logLine("jinGet jinGet:%d", bee.jinGet);
    logLine("yinGet yinGet:%d", bee.yinGet);
    logLine("tongGet tongGet:%d", bee.tongGet);
}

}  // namespace

bool BeePanel::init() {
    for (const BeeInfo& bee : GardenDataManager::getInstance()->beeList) logBee(bee);
    addLeaves();
    listenForTurns();
    after(kOpenDelay, [this] {
        if (spread_ == 0) pageTurn(true);
    });
    return true;
}

// The first and the last leaf are glued to the covers.
void BeePanel::addLeaves() {
    for (int i = 0; i < kLeafCount; ++i) {
        Node* node = ui::addNode(this);
        const Leaf leaf = leaves_.emplace_back(Leaf{node, ui::addNode(node), ui::addNode(node)});
        const bool isCover = i == 0 || i == kLeafCount - 1;
        if (isCover) {
            addCover(i == 0 ? leaf.back : leaf.front, "ui_ikona_backcover.png")->setFlippedX(true);
            addCover(i == 0 ? leaf.front : leaf.back, i == 0 ? "ui_ikona_cover.png" : "ui_ikona_backcover.png");
        }
        if (i > 0) addPage(leaf.front);
        if (i < kLeafCount - 1) addPage(leaf.back);
        node->setZOrder(kLeafCount - i);
        setAngle(i, 0);
    }
    Node* lastPage = leaves_.back().front;
    Sprite* thickness = addCover(this, "ui_ikona_thickness.png");
    thickness->setPosition(kThicknessAt);
    thickness->setTag(kThicknessTag);
    ui::addText(lastPage, "tobecontinue", {kPaperSize.width / 2, 60}, ui::style(kTextFont, 28, colors::kBlack));
}

void BeePanel::addPage(Node* side) {
    NineSlice* paper = ui::addSlice(side, "ui_ikona_paper.png", kPaperSize, {kPaperSize.width / 2, 0});
    paper->setScaleX(-1);
    ui::addPicture(paper, "ui_ikona_decorate.png", {20, 508})->setAnchorPoint(anchor::kTopLeft);
    ui::addPicture(paper, "ui_ikona_fen.png", {218, 260});
    Sprite* foot = ui::addPicture(paper, "ui_ikona_decorate.png", {20, 15});
    foot->setAnchorPoint(anchor::kTopLeft);
    foot->setScaleY(-1);
}

// The two halves that take a turn are each as large as the back cover, on either side of the spine.
Size BeePanel::backCoverSize() const {
    const Node* back =
        leaves_.front().back->getChildren().empty() ? nullptr : leaves_.front().back->getChildren().front();
    return back ? back->getContentSize() : Size{kPaperSize.width, kPaperSize.height};
}

void BeePanel::listenForTurns() {
    TouchListener* touch = add(Node::create(), {}, 0)->addTouchListener();
    touch->swallows = true;
    // A touch on the book is taken where the book may turn, and while it turns (then to no effect).
    const Size cover = backCoverSize();
    touch->began = [this, cover](const Touch& t) {
        const Point at = convertToNodeSpace(t.location);
        const bool onBook = std::abs(at.x) <= cover.width && std::abs(at.y) <= cover.height / 2;
        const bool forward = at.x >= 0;
        turnRequested_.reset();
        if (!onBook) return false;
        if (turning_) return true;
        if (forward ? spread_ < kLeafCount : spread_ > 0) turnRequested_ = forward;
        return turnRequested_.has_value();
    };
    touch->ended = [this](const Touch&) {
        if (turnRequested_) pageTurn(*std::exchange(turnRequested_, std::nullopt));
    };
}

void BeePanel::pageTurn(bool forward) {
    if (turning_ || spread_ == (forward ? kLeafCount : 0)) return;
    // Past the last full stack of leaves the edge of the pages no longer shows.
    if (currentLeaf() == kLastLeafWithThickness) removeChildByTag(kThicknessTag);
    logLine("currentPage currentPage currentPage:%d", currentLeaf());
    forward_ = forward;
    turning_ = forward ? spread_ : spread_ - 1;
    angle_ = forward ? 0 : 180;
    loadBee();
    scheduleUpdate();
}

void BeePanel::update(float) {
    angle_ += forward_ ? kDegreesPerFrame : -kDegreesPerFrame;
    setAngle(*turning_, angle_);
    // Edge-on, the turning leaf goes over the ones on the side it turns to.
    if (angle_ == 90) leaves_[*turning_].node->setZOrder(forward_ ? 10 - currentLeaf() : currentLeaf() + 1);
    if (angle_ % 180 != 0) return;
    unscheduleUpdate();
    turning_.reset();
    spread_ += forward_ ? 1 : -1;
    loadBee();
}

// The leaf number counts down from the closed front cover (10) through the open spreads (9 - n) to the back (-1).
int BeePanel::currentLeaf() const {
    if (spread_ == 0) return kClosedOnFront;
    return spread_ == kLeafCount ? kClosedOnBack : kLeafCount - spread_;
}

void BeePanel::setAngle(int leaf, int degrees) {
    const bool onLeft = degrees > 90 || (degrees == 90 && forward_);
    leaves_[leaf].node->setRotationY(degrees);
    leaves_[leaf].front->setVisible(!onLeft);
    leaves_[leaf].back->setVisible(onLeft);
}

// Only the pages that are in view hold their bees, so that no covered cup takes a touch.
void BeePanel::loadBee() {
    const int comingSpread = turning_ ? spread_ + (forward_ ? 1 : -1) : spread_;
    for (int spread = 1; spread <= kSpreads; ++spread) {
        const bool inView = spread == spread_ || spread == comingSpread;
        Node* left = leaves_[spread - 1].back;
        Node* right = leaves_[spread].front;
        if (!inView) {
            left->removeChildByTag(kBeesTag);
            right->removeChildByTag(kBeesTag);
        } else if (!left->getChildByTag(kBeesTag)) {
            const int firstEntry = kBeesPerSpread * (spread - 1);
            BeePage* leftPage = left->add(BeePage::create(firstEntry));
            leftPage->setTag(kBeesTag);
            leftPage->setScaleX(-1);  // the leaf is mirrored when its back shows
            if (spread < kSpreads) right->add(BeePage::create(firstEntry + 2), {kPaperSize.width, 0})->setTag(kBeesTag);
        }
    }
}
