/*
 * Shows finished items as icons heaped in front of their building. One list, in order of arrival,
 * holds the icons of all buildings; an icon's place in its heap is the number of that building's
 * icons before it when it is added. Removing an icon passes the halo on but moves nothing, so the
 * caller closes the gap with upDataItemPoint.
 */
#include "map/layers/SynthesisItemViewLayer.h"

#include "component/ItemBase.h"
#include "component/MovieClip.h"
#include "component/Ui.h"
#include "map/objects/BuildingBase.h"

namespace {
constexpr int kFirstIconId = 100000;  // ids count down from here, and are the z order too: the oldest is in front
constexpr int kHaloTag = 1;
constexpr int kHeapPlaces = 9;
constexpr float kNewIconLift = 40;
constexpr float kMovedIconLift = 30;

Point heapPoint(const BuildingBase* building, float lift) {
    return building->getPosition() + Point{20 - building->buildingData.offsetX, lift};
}

void addHalo(Node* holder) {
    // The tag marks a holder that already has its halo, so a repeated call adds nothing.
    if (holder->getChildByTag(kHaloTag)) return;
    MovieClip* halo = ui::addClip(holder, "halo");
    halo->setZOrder(-1);
    halo->setTag(kHaloTag);
    ui::addClip(holder, "hint", {0, -40})->setZOrder(1);
}
}  // namespace

std::vector<SynthesisItemViewLayer::Icon>::iterator SynthesisItemViewLayer::find(int iconId) {
    return std::ranges::find(icons_, iconId, &Icon::id);
}

// The list is in falling id order, so the last id less one is free. Ids are unique only among
// icons present: with 100000 and 99999 shown, removing 99999 makes the next icon 99999 again.
int SynthesisItemViewLayer::unusedId() const { return icons_.empty() ? kFirstIconId : icons_.back().id - 1; }

int SynthesisItemViewLayer::addSynthesisItem(int itemId, const BuildingBase* building) {
    const int index = static_cast<int>(std::ranges::count(icons_, building, &Icon::building));
    const int id = unusedId();
    Node* holder = Node::create();
    addChild(holder, id, id);
    icons_.push_back({id, building, holder});

    ItemBase* item = holder->add(ItemBase::create(itemId));
    item->PlayCycleEffect(static_cast<float>(index) / 3, 0.08f, 5);
    // Must precede setIconPoint, which works out its spacing from the holder's width.
    holder->setContentSize(item->getContentSize());
    setIconPoint(holder, index, heapPoint(building, kNewIconLift));
    if (index == 0) addHalo(holder);
    return id;
}

int SynthesisItemViewLayer::addGardenSynthesisItem(int itemId, const BuildingBase* tree) {
    logLine("itemModel:%d", itemId);
    return addSynthesisItem(itemId, tree);
}

void SynthesisItemViewLayer::setIconPoint(Node* holder, int index, Point base) {
    // Places from 9 up are hidden and keep their old position and scale.
    holder->setVisible(index < kHeapPlaces);
    const auto n = static_cast<float>(index);
    const float width = holder->getContentSize().width;
    const float first = 0.7f * width;
    const float second = 0.6f * width;
    const auto place = [&](float x, float y, float scale) {
        holder->setPosition(base + Point{x, y});
        holder->setScale(scale);
    };

    // The heap has rows of 1, 2, 4 and 2 icons, smaller towards the back. With a width of 100,
    // first is 70, so places 1 and 2 stand at x -40 and 28.
    if (index == 0) {
        place(0, 0, 0.7f);
    } else if (index <= 2) {
        place(-first / 2 + (first - 2) * (n - 1) - 5, first / 3, 0.6f);
    } else if (index <= 6) {
        place(-(first + second) / 2 + second / 3 * (n - 3) + 5 * n - 10, (first + second) / 3, 0.5f);
    } else if (index < kHeapPlaces) {
        place(-first / 2 + (first / 3 + 20) * (n - 7) - 5, (first + second + width / 2) / 3, 0.4f);
    }
}

void SynthesisItemViewLayer::upDataItemPoint(int iconId, const BuildingBase* building, int index) {
    const auto icon = find(iconId);
    if (icon != icons_.end()) setIconPoint(icon->holder, index, heapPoint(building, kMovedIconLift));
}

void SynthesisItemViewLayer::upDataGardenItemPoint(int iconId, const BuildingBase* tree, int index) {
    upDataItemPoint(iconId, tree, index);
}

Point SynthesisItemViewLayer::removeSynthesisItem(int iconId) {
    const auto found = find(iconId);
    if (found == icons_.end()) return {};
    const Icon icon = *found;
    icons_.erase(found);
    removeChild(icon.holder);

    // New icons are appended, so the first match is the building's oldest remaining one.
    const auto next = std::ranges::find(icons_, icon.building, &Icon::building);
    if (next != icons_.end()) addHalo(next->holder);
    return icon.holder->getPosition();
}

void SynthesisItemViewLayer::cleanUpAllItem() {
    // The list goes together with the holders it points to, and ids start again from 100000.
    icons_.clear();
    removeAllChildren();
}
