#pragma once

#include "Prelude.h"
#include "map/menu/BuildingMenuElement.h"

class AnimalBase;
class AnimalHouse;
class BuildingBase;
class FruitTree;
class GardenItemCreateList;
class ItemCreateList;
class Land;
class PetHouse;
class QueueStrip;
class SecretGardenLand;
class SecretGardenSynthesisTree;
class SynthetiseBuliding;
struct ConfigFileModel;

// The one context menu of the farm and the garden: the tools that fit an object, to be dragged over the map.
// Belongs to one login. Spread over BuildingMenu*.cpp by subject.
class BuildingMenu : public Node {
public:
    enum class Type {
        Closed = 0,
        Land = 8000,
        AnimalHouse,
        Production,
        FruitTree,
        Obstacle,
        Move,
        GardenLand,
        GardenTree,
        PetHouse
    };

    static BuildingMenu* getInstance();
    static void cleanBuildingMenuInstance();
    ~BuildingMenu() override;
    bool init();

    void showLand(Land* land);
    void showAnimalHoustMenu(AnimalHouse* house, AnimalBase* animal = nullptr);
    void showSynthesisMenu(SynthetiseBuliding* building);
    void showFruitTreeMenu(FruitTree* tree);
    void showRemoveTreeMenu(BuildingBase* obstacle);
    void showRotationMenu(BuildingBase* building);
    void showGardenLand(SecretGardenLand* land);
    void showGardenSynthesis(SecretGardenSynthesisTree* tree);
    void showPetHouseMenu(PetHouse* house);
    void close();

    // Keeps the move menu beside the object being dragged.
    void setMenuPoint(BuildingBase* building);
    // How far the map is sliding to bring the menu onto the screen.
    Point getMapShift() const { return mapShift_; }
    // What the menu keeps clear of the screen's edges: to its left, above it, and to its right and below it.
    struct Bounds {
        Size left;
        Size top;
        Size rightAndBottom;
    };
    static constexpr float kTopMargin = 20;
    // The menu's point brought onto the screen: its left half-width, right half-width, height below and height above.
    static Point keptOnScreen(Point point, const Bounds& bounds, Size screen);

    Type menuType = Type::Closed;
    bool menuOpen = false;
    bool toolHeld = false;
    bool actionDone = false;  // this touch has acted, so it must not pan the map
    bool lastResult = false;
    bool firstUse = false;
    int selectedItemId = 0;
    Weak<BuildingMenuElement> touchedElement;

private:
    void begin(Type type, BuildingBase* object);
    void addTool(int itemId, int toolCode, bool withCount);
    void addList(const std::vector<const ConfigFileModel*>& rows);
    BuildingMenuElement::Look lookOfEntry(size_t index, bool turningPage) const;
    void show(int style = 0, const Node* animal = nullptr);
    void buildingMenuView();
    void enableRotation();
    void rotateButtonTouch();
    void saveButtonCallFunction();

    void initMenuPointAndStyle(int style, const Node* animal);
    Point pointBeside(const Node* animal, Point offset) const;
    void placeIcons();
    Bounds bounds() const;
    void detectionBoundary(Point point);
    QueueStrip* strip() const;
    void placeStrip();
    void addPager();
    void selectPageButton();
    void fillPage(bool turningPage = false);
    void updataToolsPoint();

    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void pickUp(size_t index);
    void applyTool(const Touch& touch);
    void applyToLand(const Touch& touch);
    void applyToProduction(const Touch& touch);
    void applyToTrees(const Touch& touch);
    void applyToGardenLand(const Touch& touch);
    void applyToMine(const Touch& touch);
    void whistle(const Touch& touch);
    bool orderDroppedRecipe();
    void releaseOverLand(const Touch& touch, bool picked);
    void releaseOverPetHouse(const Touch& touch);
    bool isOverOwnObject(const Touch& touch) const;
    bool isOwnClearable(const Touch& touch) const;
    static bool isPen(const AnimalHouse& house);

    void newbieGuideDetectionItemTwinkle();
    void tellGuideOfOpening();
    void tellGuideOfOrder(int itemId);
    void tellGuideOfClosing();

    Weak<BuildingBase> object_;
    std::vector<BuildingMenuElement*> icons_;
    std::vector<int> itemIds_;  // all pages
    std::vector<Sprite*> pageDots_;
    Weak<BuildingMenuElement> dragged_;
    Weak<Sprite> background_;
    Weak<ControlButton> rotateButton_;
    Weak<ItemCreateList> strip_;
    Weak<GardenItemCreateList> gardenStrip_;
    bool overStrip_ = false;  // the dragged recipe is over the queue strip or its building
    Point mapShift_;
    int style_ = 1;
    size_t page_ = 0;
};
