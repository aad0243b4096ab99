// Where the menu stands, where its icons lie, and its pages.

#include "component/Ui.h"
#include "data/LayerManager.h"
#include "garden/GardenItemCreateList.h"
#include "map/actions/FarmCodes.h"
#include "map/menu/BuildingMenu.h"
#include "map/menu/ItemCreateList.h"
#include "map/objects/BuildingBase.h"
#include "map/touch/DragScaleLayer.h"

namespace {
constexpr size_t kIconsPerPage = 5;

// A style is named by the number of icons that its background has room for.
struct Style {
    Point offset;  // left of and above the object
    std::array<Point, kIconsPerPage> slots;
};
constexpr std::array<Style, kIconsPerPage> kStyles{{
    {{120, 55}, {{{0, 0}}}},
    {{116, 62}, {{{-35, -20}, {55, 40}}}},
    {{127, 20}, {{{-50, -70}, {-50, 30}, {30, 90}}}},
    {{162, 171}, {{{-90, -80}, {-70, 20}, {-10, 120}, {105, 130}}}},
    {{200, 156}, {{{-100, -70}, {-40, 50}, {80, 90}, {22, -80}, {100, -10}}}},
}};

constexpr Point kPageButtonAt{-130, -160};
constexpr Point kFirstDotAt{-80, -155};
constexpr float kDotSpacing = 30;
constexpr float kStripBelowObject = 20;
constexpr float kMapSlideSeconds = 0.5f;

const Style& styleOf(int style) { return kStyles[static_cast<size_t>(style - 1)]; }

DragScaleLayer* mapContainer() { return LayerManager::getInstance()->dragScaleLayer; }

// The least shift that brings the span from `low` to `high` within 0 and `limit`.
float shiftWithin(float low, float high, float limit) { return low < 0 ? -low : std::min(0.f, limit - high); }
}  // namespace

QueueStrip* BuildingMenu::strip() const { return strip_ ? static_cast<QueueStrip*>(strip_) : gardenStrip_; }

void BuildingMenu::initMenuPointAndStyle(int style, const Node* animal) {
    menuOpen = true;
    actionDone = false;
    style_ = style > 0 ? style : std::clamp(static_cast<int>(icons_.size()), 1, static_cast<int>(kIconsPerPage));
    background_ = add(Sprite::create(format("production0%d.png", style_)), {}, -1);
    addPager();
    setPosition(pointBeside(animal));
    placeStrip();
    if (menuType == Type::Move) return setPosition(keptOnScreen(getPosition()));
    detectionBoundary(getPosition());
}

Point BuildingMenu::pointBeside(const Node* animal) const {
    const Size size = object_->getBuildingRect().size * mapContainer()->getScale();
    const bool crafts = menuType == Type::Production || object_->getRowType() == ShopType::kCrafting;
    Point point = object_->getWorldPosition() + Point{0, size.height / (crafts ? 4 : 2)};
    if (animal) point = animal->getWorldPosition() + Point{0, 20};

    const Point offset = styleOf(style_).offset;
    point += {-offset.x, offset.y};
    if (style_ == 4) point.y -= background_->getContentSize().height / 2 - size.height / 4;
    return point;
}

void BuildingMenu::placeStrip() {
    if (strip())
        strip()->setItemCreateListPoint(object_->getWorldPosition() - getPosition() - Point{0, kStripBelowObject});
}

Point BuildingMenu::keptOnScreen(Point point) const {
    Rect box = background_->getBoundingBox();
    if (!pageDots_.empty()) box = box.united({kPageButtonAt - Point{45, 45}, Size{90, 90}});
    if (strip()) box = box.united(strip()->toParentTransform().apply(strip()->extent()));
    box.origin += point;
    const Size screen = visibleSize();
    return point +
           Point{shiftWithin(box.minX(), box.maxX(), screen.width), shiftWithin(box.minY(), box.maxY(), screen.height)};
}

void BuildingMenu::detectionBoundary(Point point) {
    setPosition(keptOnScreen(point));
    mapShift_ = getPosition() - point;
    if (mapShift_ == Point{}) return;
    mapContainer()->moveDragScaleLayer(mapContainer()->getPosition() + mapShift_, kMapSlideSeconds);
}

void BuildingMenu::addPager() {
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
    page_ = (page_ + 1) % pageDots_.size();
    pageDots_[page_]->setPicture("90044.png");
    fillPage();
    updataToolsPoint();
}

void BuildingMenu::fillPage() {
    for (BuildingMenuElement* icon : icons_) removeChild(icon);
    icons_.clear();
    const bool seeds = menuType == Type::Land || menuType == Type::GardenLand;
    const size_t first = page_ * kIconsPerPage;
    for (size_t entry = first; entry < std::min(itemIds_.size(), first + kIconsPerPage); ++entry) {
        BuildingMenuElement* icon = add(BuildingMenuElement::create());
        icon->setMenuModelId(itemIds_[entry], lookOfEntry(entry));
        icon->setTag(seeds ? ToolCode::kSeed : ToolCode::kNone);
        icons_.push_back(icon);
    }
}

void BuildingMenu::updataToolsPoint() {
    lastResult = toolHeld = false;
    dragged_.reset();
    for (size_t i = 0; i < icons_.size(); ++i) {
        BuildingMenuElement* icon = icons_[i];
        icon->stopAllActions();
        icon->setScale(1);
        icon->setZOrder(static_cast<int>(i) + 3);
        icon->setArrowVisible(true);
        icon->setPosition(styleOf(style_).slots[i]);
    }
    newbieGuideDetectionItemTwinkle();
}
