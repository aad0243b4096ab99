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

// The back cover lies under the leaves, the front cover over them; the leaves are numbered from the back (1) to
// the front (9). Each leaf has two faces, so that the bees of a page show only on their own side.
void BeePanel::addLeaves() {
    backCover_ = addCover(this, "ui_ikona_backcover.png");
    backCover_->setFlippedX(true);
    backCover_->setTag(0);
    leaves_.resize(kLeafCount);
    for (int number = 1; number <= kLeafCount; ++number) {
        Node* node = ui::addNode(this);
        node->setTag(number);
        Leaf& leaf = leaves_[static_cast<size_t>(kLeafCount - number)];
        leaf = Leaf{node, ui::addNode(node), ui::addNode(node)};
        addPage(leaf.front);
        addPage(leaf.back);
    }
    for (int i = 0; i < kLeafCount; ++i) setAngle(i, 0);
    Sprite* thickness = addCover(this, "ui_ikona_thickness.png");
    thickness->setPosition(kThicknessAt);
    thickness->setTag(kThicknessTag);
    frontCover_ = addCover(this, "ui_ikona_cover.png");
    frontCover_->setTag(kClosedOnFront);
    ui::addText(leaves_.back().front, "tobecontinue", {kPaperSize.width / 2, 60},
                ui::style(kTextFont, 28, colors::kBlack));
}

// The front cover turns with the top leaf, the back cover with the last one.
Node* BeePanel::partnerOf(int leaf) const {
    if (leaf == 0) return frontCover_;
    return leaf == kLeafCount - 1 ? backCover_ : nullptr;
}

// The number by which a turning node takes its place in the stack: the leaf's, 10 for the front cover, 0 for the back.
int BeePanel::numberOf(const Node* node) const {
    if (node == frontCover_) return kClosedOnFront;
    return node == backCover_ ? 0 : node->getTag();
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
    return backCover_ ? backCover_->getContentSize() : Size{kPaperSize.width, kPaperSize.height};
}

void BeePanel::listenForTurns() {
    TouchListener* touch = backCover_->addTouchListener();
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
    Node* partner = partnerOf(*turning_);
    if (partner) partner->setRotationY(static_cast<float>(angle_));
    // Edge-on, the turning leaf and its cover go over the ones on the side they turn to.
    if (angle_ == 90) {
        const int leaf = currentLeaf();
        Node* turning = leaves_[*turning_].node;
        // Forward the current leaf turns (from the closed front, the cover itself), backward the next one.
        const int number = forward_ ? leaf : leaf + 1;
        Node* first = partner && numberOf(partner) == number ? partner : turning;
        Node* second = first == turning ? partner : turning;
        first->setZOrder(forward_ ? 10 - leaf : leaf + 1);
        if (second) second->setZOrder(forward_ ? 11 - leaf : leaf + 2);
    }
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
