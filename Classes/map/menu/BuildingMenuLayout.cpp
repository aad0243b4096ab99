// Where the menu stands, where its icons lie, and its pages.

#include "component/Ui.h"
#include "data/LayerManager.h"
#include "garden/GardenItemCreateList.h"
#include "hud/GameUILayer.h"
#include "map/actions/FarmCodes.h"
#include "map/menu/BuildingMenu.h"
#include "map/menu/ItemCreateList.h"
#include "map/objects/BuildingBase.h"
#include "map/touch/DragScaleLayer.h"

namespace {
constexpr size_t kIconsPerPage = 5;
constexpr int kBackgroundTag = 99;

// A style is named by the number of icons that its background has room for. Its icons lie along a line from
// its base, a step apart; the third and later icons of a fuller menu bend away from it.
struct Style {
    Point offset;  // left of and above the object
    // In the menu's own coordinates, like the step, since the icons are its children.
    Point base;
    Point step;
};
// Entry 0 is style 1; styleOf takes off the one.
constexpr std::array<Style, kIconsPerPage> kStyles{{
    {{120, 55}, {0, 0}, {0, 0}},
    {{116, 62}, {-35, -20}, {90, 60}},
    {{127, 20}, {-50, -70}, {0, 100}},
    {{162, 171}, {-90, -80}, {20, 100}},
    {{200, 156}, {-100, -70}, {60, 120}},
}};

struct Bend {
    size_t icons;
    size_t index;
    Point step;
    float along;  // steps from the base
    Point nudge;
};
// Each row replaces the straight slot of one icon in a menu of that many. The third of four lies
// at (-90, -80) + 2 * (40, 100) = (-10, 120), where the line would give (-50, 120).
constexpr Bend kBends[] = {
    {3, 2, {40, 80}, 2, {}}, {4, 2, {40, 100}, 2, {}},       {4, 3, {65, 70}, 3, {}},
    {5, 2, {90, 80}, 2, {}}, {5, 3, {130, 0}, 1, {-8, -10}}, {5, 4, {190, 60}, 1, {10, 0}},
};

constexpr Point kPageButtonAt{-130, -160};
constexpr Point kFirstDotAt{-80, -155};
constexpr float kDotSpacing = 30;
constexpr float kStripBelowObject = 20;
constexpr float kMapSlideSeconds = 3;
constexpr int kFirstWideWorkshop = 31004, kLastWideWorkshop = 31006;

// Takes 1 to 5 only: 0 or 6 would read outside the table.
const Style& styleOf(int style) { return kStyles[static_cast<size_t>(style - 1)]; }

// The base comes from the style but the bend from the number of icons, and the two differ when a
// style is asked for by number.
Point iconSlot(int style, size_t icons, size_t index) {
    const Style& look = styleOf(style);
    for (const Bend& bend : kBends) {
        if (bend.icons == icons && bend.index == index) return look.base + bend.step * bend.along + bend.nudge;
    }
    return look.base + look.step * static_cast<float>(index);
}

DragScaleLayer* mapContainer() { return LayerManager::getInstance()->dragScaleLayer; }

// Width and height are compared separately: (100, 20) and (60, 50) give (100, 50).
Size largerOf(Size a, Size b) { return {std::max(a.width, b.width), std::max(a.height, b.height)}; }
}  // namespace

// Left is corrected before right and bottom before top, so on a screen too small for both the
// later one wins. With a left width of 200, x = 50 becomes 100. A point that breaks no limit comes
// back unchanged, and detectionBoundary then leaves the map alone.
Point BuildingMenu::keptOnScreen(Point point, const Bounds& bounds, Size screen) {
    if (point.x - bounds.left.width / 2 < 0) point.x = bounds.left.width / 2;
    if (point.x + bounds.rightAndBottom.width / 2 > screen.width)
        point.x = screen.width - bounds.rightAndBottom.width / 2;
    if (point.y - bounds.rightAndBottom.height < 0) point.y = bounds.rightAndBottom.height;
    if (point.y + bounds.top.height + kTopMargin > screen.height) point.y = screen.height - bounds.top.height;
    return point;
}

// Null when the menu has neither strip, which is how callers tell a menu with a queue from one
// without.
QueueStrip* BuildingMenu::strip() const { return strip_ ? static_cast<QueueStrip*>(strip_) : gardenStrip_; }

void BuildingMenu::initMenuPointAndStyle(int style, const Node* animal) {
    menuOpen = true;
    actionDone = false;
    // Style 0 means one chosen by the number of icons; the clamp gives an empty menu style 1.
    style_ = style > 0 ? style : std::clamp(static_cast<int>(icons_.size()), 1, static_cast<int>(kIconsPerPage));
    // The order matters from here: pointBeside measures the background, placeStrip needs the
    // menu's position, and the boundary check needs the strip's extent.
    background_ = add(Sprite::create(format("production0%d.png", style_)));
    background_->setTag(kBackgroundTag);
    addPager();
    setPosition(pointBeside(animal, styleOf(style_).offset));
    placeStrip();
    detectionBoundary(getPosition());
}

// The menu stands off the picture's corner: beside the middle of most objects, beside the corner itself for
// workshops, trees and obstacles, and beside the animal that was tapped.
Point BuildingMenu::pointBeside(const Node* animal, Point offset) const {
    // The result is in screen coordinates, so the object's size is multiplied by the map's scale.
    const Size size = object_->getBuildingRect().size * mapContainer()->getScale();
    const int model = object_->getModelId();
    const bool crafts = menuType == Type::Production || object_->getRowType() == ShopType::kCrafting;
    Point point = object_->convertToWorldSpace({0.5f, 0.5f});
    float lift = size.height / 2;
    if (animal) {
        point.x += animal->getPositionX();
        lift = animal->getPositionY() + 20;
    } else if (menuType == Type::FruitTree || menuType == Type::Obstacle) {
        // no shift: beside the picture's corner
    } else if (menuType == Type::GardenLand) {
        point.x += size.width / 2;
    } else if (crafts) {
        lift = size.height / 4;
    } else {
        // With three icons, an ordinary object of 200 by 100 on screen puts the menu 100 - 127 =
        // 27 left of the corner and 50 + 20 = 70 above it.
        point.x += size.width / (model >= kFirstWideWorkshop && model <= kLastWideWorkshop ? 4 : 2);
    }
    point += {-offset.x, lift + offset.y};
    // The four-icon style is lowered: a background 300 high beside an object 100 high goes down by
    // 150 - 25 = 125.
    if (style_ == 4) point.y -= background_->getContentSize().height / 2 - size.height / 4;
    return point;
}

void BuildingMenu::placeStrip() {
    // Taking off the menu's position puts the strip under the object and not under the menu.
    if (strip())
        strip()->setItemCreateListPoint(object_->getWorldPosition() - getPosition() - Point{0, kStripBelowObject});
}

BuildingMenu::Bounds BuildingMenu::bounds() const {
    const Size halfBackground = background_->getContentSize() * 0.5f;
    Bounds bounds{.left = largerOf(halfBackground, object_->getBuildingRect().size),
                  .top = halfBackground,
                  .rightAndBottom = halfBackground};
    if (menuType == Type::Production && strip()) {
        const Point offset = styleOf(style_).offset;
        const Size strip = this->strip()->extent().size;
        // Makes room for the strip as well. With offset (127, 20) and a strip of 100 by 60 this
        // asks for 407 by 120, of which keptOnScreen uses half the width.
        bounds.rightAndBottom =
            largerOf(halfBackground, {offset.x + 2 * strip.width + 80, offset.y + strip.height + 40});
    }
    return bounds;
}

void BuildingMenu::detectionBoundary(Point point) {
    setPosition(keptOnScreen(point, bounds(), visibleSize()));
    // The menu jumps to its place and the map slides after it by the same amount, so the object
    // ends up beside the menu again. Wanted at x = 50 and kept at 100, the shift is 50.
    mapShift_ = getPosition() - point;
    if (mapShift_ == Point{}) return;
    mapContainer()->moveDragScaleLayer(mapContainer()->getPosition() + mapShift_, kMapSlideSeconds);
}

void BuildingMenu::addPager() {
    if (style_ != static_cast<int>(kIconsPerPage)) return;  // only the widest menu turns pages
    // Rounds up: 11 entries make 3 pages, while 5 make one and get no pager.
    const size_t pages = (itemIds_.size() + kIconsPerPage - 1) / kIconsPerPage;
    if (pages < 2) return;
    ui::addPicture(this, "ui_production_d.png", kPageButtonAt)->setRotation(4);
    ui::addButton(this, "ui_hd_2086.png", kPageButtonAt, [this] { selectPageButton(); })->setName("nextPage");
    for (size_t page = 0; page < pages; ++page) {
        const Point at = kFirstDotAt + Point{kDotSpacing * static_cast<float>(page), 0};
        pageDots_.push_back(ui::addPicture(this, page == 0 ? "90044.png" : "90045.png", at));
    }
}

void BuildingMenu::selectPageButton() {
    logLine("page button");
    pageDots_[page_]->setPicture("90045.png");
    // The number of dots is the number of pages, and the button exists only with two or more, so
    // this never divides by zero. Three pages run 0, 1, 2, 0.
    page_ = (page_ + 1) % pageDots_.size();
    pageDots_[page_]->setPicture("90044.png");
    fillPage(true);
    // The new icons have no position until this places them.
    updataToolsPoint();
}

void BuildingMenu::fillPage(bool turningPage) {
    // icons_ holds plain pointers, so the children are removed while the list still names them.
    for (BuildingMenuElement* icon : icons_) removeChild(icon);
    icons_.clear();
    const bool seeds = menuType == Type::Land || menuType == Type::GardenLand;
    const size_t first = page_ * kIconsPerPage;
    // The last page may be short: with 7 entries, page 1 holds entries 5 and 6.
    for (size_t entry = first; entry < std::min(itemIds_.size(), first + kIconsPerPage); ++entry) {
        BuildingMenuElement* icon = add(BuildingMenuElement::create());
        icon->setMenuModelId(itemIds_[entry], lookOfEntry(entry, turningPage));
        // The tag is the tool code that the apply methods read from the dragged icon.
        icon->setTag(seeds ? ToolCode::kSeed : ToolCode::kNone);
        icons_.push_back(icon);
    }
}

void BuildingMenu::updataToolsPoint() {
    lastResult = toolHeld = false;
    // Without a dragged icon onTouchMoved ignores further moves.
    dragged_.reset();
    for (size_t i = 0; i < icons_.size(); ++i) {
        BuildingMenuElement* icon = icons_[i];
        icon->stopAllActions();
        icon->setScale(1);
        // Restores the order of the page, with later icons in front of earlier ones.
        icon->setZOrder(static_cast<int>(i) + 3);
        icon->setArrowVisible(true);
    }
    placeIcons();
    newbieGuideDetectionItemTwinkle();
}

// The slots bend by the number of icons the menu was opened with, so that a later, shorter page fills the first
// page's slots.
void BuildingMenu::placeIcons() {
    // With 8 entries the third icon of the second page uses the bend for five icons and lands at
    // (80, 90), just where the first page's third icon was.
    const size_t inMenu = std::min(itemIds_.size(), kIconsPerPage);
    for (size_t i = 0; i < icons_.size(); ++i) icons_[i]->setPosition(iconSlot(style_, inMenu, i));
}
