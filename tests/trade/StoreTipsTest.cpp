#include <functional>

#include "StageTest.h"
#include "component/ItemBase.h"
#include "garden/GardenDataManager.h"
#include "garden/XianHuaCangKuPanel.h"
#include "trade/storage/Cangku.h"
#include "trade/storage/GameDataCrops.h"

namespace {

void collectIcons(Node* node, std::vector<ItemBase*>& icons) {
    if (auto* icon = dynamic_cast<ItemBase*>(node)) icons.push_back(icon);
    for (Node* child : node->getChildren()) collectIcons(child, icons);
}

class StoreTipsTest : public StageTest {
protected:
    void TearDown() override {
        GameDataCrops::cleanGameDataCrops();
        GardenDataManager::getInstance()->flowers.clear();
        StageTest::TearDown();
    }
};

}  // namespace

// A pressed icon of the barn or of the flower store shows the plain card of the item: its name, what it is and its
// time, not the recipe card of a crafted good.
TEST_F(StoreTipsTest, TheBarnAndTheFlowerStoreShowThePlainTooltip) {
    const std::pair<const char*, std::function<Node*()>> stores[] = {
        {"barn",
         [] {
             GameDataCrops::getInstance()->updateCrops({1001, 5, 1002, 3});
             return Cangku::create();
         }},
        {"flower store",
         [] {
             GardenDataManager::getInstance()->storeHouseSave(3001, 4);
             GardenDataManager::getInstance()->storeHouseSave(3002, 2);
             return XianHuaCangKuPanel::create();
         }},
    };
    for (const auto& [name, open] : stores) {
        Node* panel = open();
        ASSERT_TRUE(panel) << name;
        scene->add(panel, visibleSize().center());
        frames(2);
        std::vector<ItemBase*> icons;
        collectIcons(panel, icons);
        EXPECT_FALSE(icons.empty()) << name;
        for (const ItemBase* icon : icons) {
            EXPECT_TRUE(icon->showsTips) << name;
            EXPECT_EQ(icon->getTipsStyle(), TipsStyle::Plain) << name << " " << icon->getItemModelID();
        }
        panel->removeFromParent();
        frames(1);
    }
}
