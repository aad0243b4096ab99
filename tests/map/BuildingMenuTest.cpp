#include <gtest/gtest.h>

#include "FarmSceneTest.h"
#include "component/MovieClip.h"
#include "component/PanelManager.h"
#include "data/MapDataManager.h"
#include "data/Tools.h"
#include "map/animals/AnimalHouse.h"
#include "map/layers/BuildingLayer.h"
#include "map/menu/BuildingMenu.h"
#include "map/objects/BuildingBase.h"
#include "map/objects/BuildingServerData.h"
#include "map/objects/SynthetiseBuliding.h"
#include "map/pets/PetHouse.h"
#include "map/touch/BuildingTouchController.h"
#include "map/touch/DragScaleLayer.h"
#include "trade/shortage/LackResources.h"

TEST(BuildingMenuTest, TheMenuIsBroughtOntoTheScreenEdgeByEdge) {
    const Size screen{1136, 640};
    // Room to the left for the object, to the right and below for a queue strip, above for half the background.
    const BuildingMenu::Bounds bounds{.left = {300, 200}, .top = {100, 80}, .rightAndBottom = {400, 150}};
    struct Case {
        Point point;
        Point kept;
    };
    const Case cases[] = {
        {{500, 300}, {500, 300}},
        {{100, 300}, {150, 300}},
        {{1000, 300}, {936, 300}},
        {{500, 100}, {500, 150}},
        // Within the top margin it is put a full half-background below the edge, not a margin's worth.
        {{500, 545}, {500, 560}},
        {{500, 530}, {500, 530}},
        {{50, 620}, {150, 560}},
    };
    for (const auto& [point, kept] : cases) {
        EXPECT_EQ(BuildingMenu::keptOnScreen(point, bounds, screen), kept) << point.x << "," << point.y;
    }
    // Wider than the screen, its right edge wins over its left.
    const BuildingMenu::Bounds wide{.left = {1400, 10}, .top = {10, 10}, .rightAndBottom = {1400, 10}};
    EXPECT_EQ(BuildingMenu::keptOnScreen({300, 300}, wide, screen).x, 1136 - 700);
}

namespace {
using BuildingMenuSlideTest = FarmSceneTest;
}  // namespace

// A menu opened at the screen's top slides the map down; closed halfway, as a finger on the map closes it, it leaves
// the map where it stands, or the slide would go on wresting the map from the finger.
TEST_F(BuildingMenuSlideTest, AClosedMenuLeavesTheMapToTheFinger) {
    DragScaleLayer* map = LayerManager::getInstance()->dragScaleLayer;
    BuildingBase* building = BuildingLayer::buildingFactory(
        BuildingServerData{.onlyId = 900, .modelId = 31005, .column = 24, .row = 12, .direction = 1, .state = 0});
    LayerManager::getInstance()->buildingLayer->addChild(building);
    map->setPosition(map->getPosition() + Point{0, visibleSize().height - 10 - building->getWorldPosition().y});
    frames(1);

    BuildingMenu* menu = BuildingMenu::getInstance();
    menu->showRotationMenu(building);
    ASSERT_NE(menu->getMapShift(), Point{});
    frames(10);
    menu->close();
    const Point left = map->getPosition();
    seconds(3);
    EXPECT_EQ(map->getPosition(), left);
}

namespace {
using AnimalHouseTest = FarmSceneTest;
}  // namespace

// A pen from the map list knows its room; a tap on two animals standing together picks the first, while the basket
// still goes for the ripe one.
TEST_F(AnimalHouseTest, APenFromTheMapListKnowsItsRoomAndATapPicksTheFirstAnimal) {
    auto* pen = dynamic_cast<AnimalHouse*>(BuildingLayer::buildingFactory(BuildingServerData{
        .onlyId = 901, .modelId = ModelId::kChickenCoop, .column = 24, .row = 12, .direction = 1, .state = 0}));
    ASSERT_TRUE(pen);
    LayerManager::getInstance()->buildingLayer->addChild(pen);
    ASSERT_EQ(pen->capacity, 6);

    for (int i = 0; i <= pen->capacity; ++i) pen->addAnimal(5000 + i, ModelId::kChicken, 0, true);
    EXPECT_EQ(pen->getCurrentAnimalNum(), pen->capacity);

    AnimalBase* growing = pen->getAnimals()[0];
    AnimalBase* ripe = pen->getAnimals()[1];
    growing->changeStage(AnimalBase::State::Growing, false);
    ripe->changeStage(AnimalBase::State::Ripe, false);
    for (AnimalBase* animal : pen->getAnimals()) animal->setPosition(growing->getPosition());
    Touch touch;
    touch.location = growing->convertToWorldSpace({0, 5});
    EXPECT_EQ(pen->getTouchAnimal(&touch), growing);
    EXPECT_EQ(pen->harvestAnimal(touch), ripe);
}

// Animals from the map list take their state without its clip: hungry or growing, they idle in the loop they were
// made with.
TEST_F(AnimalHouseTest, AnimalsFromTheMapListKeepTheirIdleLoop) {
    auto* pen = dynamic_cast<AnimalHouse*>(BuildingLayer::buildingFactory(BuildingServerData{
        .onlyId = 902, .modelId = ModelId::kChickenCoop, .column = 24, .row = 12, .direction = 1, .state = 0}));
    ASSERT_TRUE(pen);
    LayerManager::getInstance()->buildingLayer->addChild(pen);
    pen->addAnimal(6001, ModelId::kChicken, 0, true);
    pen->addAnimal(6002, ModelId::kChicken, Tools::getServerTimer() + 600, true);
    ASSERT_EQ(pen->getCurrentAnimalNum(), 2);

    const AnimalBase* hungry = pen->getAnimals()[0];
    const AnimalBase* growing = pen->getAnimals()[1];
    EXPECT_EQ(hungry->getState(), AnimalBase::State::Hungry);
    EXPECT_EQ(growing->getState(), AnimalBase::State::Growing);
    for (const AnimalBase* animal : {hungry, growing}) {
        const MovieClip* clip = nullptr;
        for (Node* child : animal->getChildren()) clip = clip ? clip : dynamic_cast<MovieClip*>(child);
        ASSERT_TRUE(clip);
        EXPECT_TRUE(clip->getClipName().starts_with("20001_1_")) << clip->getClipName();
        EXPECT_TRUE(clip->isPlaying());
    }
}

namespace {
using PetHouseMenuTest = FarmSceneTest;
}  // namespace

// Food let go over the house with an empty bowl and none in store: the menu opens again at once, as after every
// release, and gives way to the offer of the food when that shows.
TEST_F(PetHouseMenuTest, FoodThatIsShortIsOfferedAndTheMenuGivesWay) {
    auto* house = dynamic_cast<PetHouse*>(BuildingLayer::buildingFactory(
        BuildingServerData{.onlyId = 903, .modelId = 10006, .column = 24, .row = 12, .direction = 1, .state = 0}));
    ASSERT_TRUE(house);
    LayerManager::getInstance()->buildingLayer->addChild(house);
    MapDataManager::getInstance()->addMapMaterial(house);
    MapDataManager::getInstance()->addMapInfo(house->buildingData);
    house->addPetLunchBox(7001, false);
    const int food = house->getPetFeedItemIdModelId();
    ASSERT_GT(food, 0);
    ASSERT_EQ(Tools::getItemNumById(food), 0);
    frames(1);

    BuildingMenu* menu = BuildingMenu::getInstance();
    menu->showPetHouseMenu(house);
    const Node* icon = menu->getChildByName(format("tool%d", food));
    ASSERT_TRUE(icon);
    const Point over =
        LayerManager::getInstance()->buildingLayer->convertToWorldSpace(Tools::convertRowColumnPoint(12, 24));
    ASSERT_EQ(BuildingTouchController::seekTouchBuildingNoTarget(Touch{.location = over}, false), house);

    finger(engine::TouchPhase::Began, icon->getWorldPosition());
    finger(engine::TouchPhase::Moved, over);
    finger(engine::TouchPhase::Ended, over);
    EXPECT_EQ(menu->menuType, BuildingMenu::Type::PetHouse);
    frames(2);
    EXPECT_TRUE(dynamic_cast<LackResources*>(PanelManager::getInstance()->topPanel.get()));
    EXPECT_EQ(menu->menuType, BuildingMenu::Type::Closed);
}

namespace {
using ProductionMenuPagesTest = FarmSceneTest;
}  // namespace

// Eight recipes: five on the first page, three on the second, which stand where the first three stood; the page
// button wraps back to the first five.
TEST_F(ProductionMenuPagesTest, AShorterPageFillsTheFirstPagesSlots) {
    auto* bakery = dynamic_cast<SynthetiseBuliding*>(BuildingLayer::buildingFactory(
        BuildingServerData{.onlyId = 904, .modelId = 30001, .column = 24, .row = 12, .direction = 1, .state = 0}));
    ASSERT_TRUE(bakery && bakery->configModel);
    LayerManager::getInstance()->buildingLayer->addChild(bakery);
    static ConfigFileModel row;  // outlives the scene
    row = *bakery->configModel;
    row.products = "1021,1022,1023,1024,1025,1001,1002,1003";
    bakery->configModel = &row;
    const int level = std::exchange(PlayerDataManager::getInstance()->level, 99);
    frames(1);

    BuildingMenu* menu = BuildingMenu::getInstance();
    menu->showSynthesisMenu(bakery);
    const auto iconAt = [&](int itemId) {
        const Node* icon = menu->getChildByName(format("tool%d", itemId));
        return icon && icon->isVisible() ? icon->getPosition() : Point{-9999, -9999};
    };
    std::vector<int> recipes;
    for (const ConfigFileModel* item : PlayerDataManager::getInstance()->playerCurrentLevelOpenNode(&row))
        recipes.push_back(item->id);
    ASSERT_EQ(recipes.size(), 8u);
    std::vector<Point> slots;
    for (size_t i = 0; i < 5; ++i) slots.push_back(iconAt(recipes[i]));
    EXPECT_EQ(slots[2], Point(80, 90));

    const Node* next = menu->getChildByName("nextPage");
    ASSERT_TRUE(next);
    tap(next->getWorldPosition());
    ASSERT_EQ(menu->menuType, BuildingMenu::Type::Production);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(iconAt(recipes[5 + i]), slots[i]) << i;
    EXPECT_EQ(iconAt(recipes[0]), Point(-9999, -9999));

    tap(next->getWorldPosition());
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(iconAt(recipes[i]), slots[i]) << i;
    menu->close();
    PlayerDataManager::getInstance()->level = level;
}
