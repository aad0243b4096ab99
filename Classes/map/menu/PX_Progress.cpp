/*
 * Shows one shared popup with the name, remaining time and speed-up price of a growing or resting
 * object. A convert method first flattens the object into a ProgressData record, and
 * showProgress() then hangs the popup on the HUD and starts the time label. The label's ticks
 * drive setProgress(), which redraws the bar and the price and closes the popup when no second is
 * left. close() reads the record to undo what opening did, so it has to run before a new record is
 * stored.
 */
#include "map/menu/PX_Progress.h"

#include "analytics/Analytics.h"
#include "component/CountdownLabel.h"
#include "component/Ui.h"
#include "data/EventManager.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/Tools.h"
#include "garden/SecretGardenLand.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/actions/OperateDataController.h"
#include "map/animals/AnimalBase.h"
#include "map/objects/FruitTree.h"
#include "map/objects/Land.h"
#include "map/objects/SynthetiseBuliding.h"
#include "map/touch/DragScaleLayer.h"
#include "net/SocketSendController.h"

namespace {
constexpr int kSilentAnimal = 20005;
constexpr float kBelowAnimal = 20;
constexpr float kMapSlideSeconds = 1;
constexpr ui::TextStyle kText = ui::style(kTextFont, 30, colors::kWhite).outlined(colors::kBlack, 1);

// This reference keeps the popup alive while it is closed and has no parent, so one node serves
// every showing until the login's cleanup.
Ref<PX_Progress>& instance() {
    static Ref<PX_Progress> popup;
    return popup;
}

DragScaleLayer* mapContainer() { return LayerManager::getInstance()->dragScaleLayer; }

// A missing configuration row gives an empty name.
std::string nameOf(const ConfigFileModel* row) { return row ? row->name : std::string(); }

// The corner of the object's picture, raised by a quarter of its height, less `drop`.
Point pointAt(const BuildingBase* object, float drop) {
    // The picture's height is in map units, so the map's zoom is applied to get screen units: a
    // height of 200 at scale 0.5 counts as 100 and raises the point by 25.
    const float height = object->getBuildingRect().size.height * mapContainer()->getScale();
    return object->convertToWorldSpace({}) + Point{0, height / 4 - drop};
}

// Left of the site; the balloon's base is wide, and its popup starts from its middle.
Point buildingPoint(const SynthetiseBuliding* building, float halfPopup) {
    Point point = pointAt(building, halfPopup) - Point{50, 0};
    if (building->getModelId() == ModelId::kFireBalloon)
        point.x += building->getBuildingRect().size.width * mapContainer()->getScale() / 2;
    return point;
}

bool guideWantsSpeedUp(int itemId) {
    const NewbieGuideController* guide = NewbieGuideController::getInstance();
    // For an animal the item id is its product, for a building its model id, so this one number
    // tells the two guide cases apart.
    if (itemId == ItemId::kEgg) return guide->isStep(GuideStep::QuickAnimal) || guide->isStep(GuideStep::QuickAnimal2);
    return itemId == ModelId::kBakery && guide->isStep(GuideStep::BuyBreadHouse);
}
}  // namespace

PX_Progress* PX_Progress::getInstance() {
    if (!instance()) instance() = make<PX_Progress>();
    return instance();
}

void PX_Progress::cleanPXProgressInstance() {
    // An open popup also hangs in the HUD's tree, so dropping the reference alone would leave it
    // on the screen. The next getInstance() builds a new one.
    if (instance()) instance()->removeFromParent();
    instance().reset();
}

PX_Progress::~PX_Progress() { logLine("PX_Progress::~PX_Progress"); }

bool PX_Progress::init() {
    setName("progressPopup");
    setCascadeColor(true);
    setCascadeOpacity(true);
    const Size back = ui::addPicture(this, "90027.png")->getContentSize();
    setContentSize(back);

    // The bar is the time still to go, which shrinks towards the right.
    bar_ = add(ProgressTimer::create("ui_hd_2118.png", ProgressTimer::Type::Bar), {0, 2});
    bar_->setReversed(true);
    bar_->setMidpoint({1, 0});
    bar_->setPercentage(2);
    timeLabel_ = add(CountdownLabel::create(kText), {});
    timeLabel_->formatter = [](int left) { return CommonTools::getTimeString(left, false); };
    // Bar and price are redrawn from the label's own count, so all three agree on the seconds
    // left.
    timeLabel_->onTick = [this](int left) { setProgress(left); };
    nameLabel_ = ui::addLabel(this, "", {0, back.height / 2 + 6}, kText);
    nameLabel_->setAnchorPoint(anchor::kBottom);

    quickButton_ = ui::addButton(this, "ui_hd_1071.png", {}, [this] { quickTouchHandler(); });
    quickButton_->setAnchorPoint(anchor::kLeft);
    // Starts 3 units right of the picture's edge. With heights of 80 for the picture and 60 for
    // the button, y is -15.
    quickButton_->setPosition(back.width / 2 + 3, -(back.height - quickButton_->getContentSize().height) / 2 - 5);
    quickButton_->setVisible(false);  // until a record is shown
    priceLabel_ = ui::addLabel(quickButton_, "", {78, 32}, ui::style(kBoldFont, 24, colors::kWhite).narrowed(35));

    listen(events::kCloseBuildingMenuAndProgress, [this] { close(); });
    return true;
}

ProgressData PX_Progress::convertProgressData(const Land* land, const AnimalBase* animal) const {
    // An animal takes precedence when both are given. With neither, the default record has an end
    // time of 0, so showProgress() starts no countdown.
    if (animal) {
        if (animal->modelId != kSilentAnimal)
            CommonTools::playSoundEffect(format("animalTouch%d.mp3", animal->modelId));
        // Converting an animal has side effects: the touch sound and this event. close() sends the
        // matching close event with the same id.
        EventManager::dispatchEventData(events::kOpenAnimalProgress, animal->onlyId);
        return {.name = nameOf(animal->config),
                .endTime = animal->getAnimalMatrueTime(),
                .totalTime = static_cast<double>(animal->growthSeconds),
                .uniqueId = animal->onlyId,
                .kind = SpeedUpKind::kAnimal,
                .animalState = static_cast<int>(animal->getState()),
                .itemId = animal->productId,
                .position = animal->convertToWorldSpace({}) - Point{0, kBelowAnimal}};
    }
    if (!land) return {};
    return {.name = nameOf(land->getItemModel()),
            .endTime = land->getMatureTime(),
            .totalTime = static_cast<double>(land->getGrowTime()),
            .uniqueId = land->getOnlyId(),
            .kind = SpeedUpKind::kLand,
            .itemId = land->getCropId(),
            .position = pointAt(land, getContentSize().height)};
}

ProgressData PX_Progress::convertBuildingData(const SynthetiseBuliding* building) const {
    return {.name = nameOf(building->configModel),
            .endTime = building->getNowEstablishMatureTime() - 1,
            .totalTime = static_cast<double>(building->getTotalEstablishTime()),
            .uniqueId = building->getOnlyId(),
            .kind = SpeedUpKind::kBuilding,
            .itemId = building->getModelId(),
            .position = buildingPoint(building, getContentSize().height / 2)};
}

ProgressData PX_Progress::convertFruitTreeData(const FruitTree* tree) const {
    return {.name = nameOf(tree->configModel),
            .endTime = tree->getEndTime(),
            .totalTime = static_cast<double>(tree->getCycleTime()),
            .uniqueId = tree->getOnlyId(),
            .kind = SpeedUpKind::kFruitTree,
            .itemId = tree->getFruitId(),
            .position = pointAt(tree, getContentSize().height / 2)};
}

ProgressData PX_Progress::convertGarndenLandData(const SecretGardenLand* land) const {
    // The record describes the land's rest, not a plant, so the name is a fixed text and the price
    // goes by the plain wait instead of an item.
    return {.name = CommonTools::getText("wilt"),
            .endTime = land->getRestEnd(),
            .totalTime = SecretGardenLand::kRestSeconds,
            .uniqueId = land->getId(),
            .kind = SpeedUpKind::kGardenLand,
            .itemId = Tools::kPlainWait,
            .position = pointAt(land, getContentSize().height)};
}

void PX_Progress::showProgress(ProgressData record) {
    // Must come before record_ is overwritten, because close() uses the old record to release the
    // previous land or animal. Without a HUD the old popup is still closed and nothing new opens.
    close();
    GameUILayer* hud = LayerManager::hud();
    if (!hud) return;
    record_ = std::move(record);
    shown_ = true;
    setPosition(record_.position);
    nameLabel_->setString(record_.name);
    GameUILayer::stopTwinkle(quickButton_);
    quickButton_->setVisible(true);
    hud->addChild(this);

    // An animal that is not growing has no time to count, so it gets a fixed text and no speed-up
    // button.
    if (record_.kind == SpeedUpKind::kAnimal && record_.animalState != static_cast<int>(AnimalBase::State::Growing)) {
        return showAnimalAtRest();
    }
    if (BuildingBase* land = shownLand()) land->playSelectEffect();
    if (record_.endTime > 0) {
        timeLabel_->countTo([this] { return int64_t{record_.endTime}; });
        // Fills the bar and the price at once instead of waiting for the first tick. With no
        // second left this ends in close(), hence the check that follows.
        updataTime();
        if (!shown_) return;  // already done: the countdown closed it
    }
    setScale(1);
    setColor(colors::kWhite);
    if (guideWantsSpeedUp(record_.itemId)) Tools::nodeTwinkleEffect(quickButton_);
}

BuildingBase* PX_Progress::shownLand() const {
    // Only lands get the select effects; other kinds yield null and the callers skip them. The
    // land is looked up by id each time, so no pointer is kept that could outlive it.
    if (record_.kind != SpeedUpKind::kLand) return nullptr;
    return MapDataManager::getInstance()->getMapMaterial(record_.uniqueId);
}

void PX_Progress::showAnimalAtRest() {
    const bool ripe = record_.animalState == static_cast<int>(AnimalBase::State::Ripe);
    timeLabel_->setString(CommonTools::getText(ripe ? "shouhuo" : "jie"));
    // The bar stands for time still to go, so a ripe animal shows it empty and one in another
    // resting state shows it full.
    bar_->setPercentage(ripe ? 0 : 100);
    quickButton_->setVisible(false);
}

void PX_Progress::updataTime() { setProgress(timeLabel_->secondsLeft()); }

void PX_Progress::setProgress(int remaining) {
    if (remaining < 1) return close();
    // With 30 of 120 seconds left the bar stands at 25. A total of 0 would divide by zero, so it
    // gives an empty bar.
    bar_->setPercentage(record_.totalTime > 0 ? static_cast<float>(100 * remaining / record_.totalTime) : 0);
    price_ = Tools::getItemQuickNeedGold(remaining, record_.itemId);
    priceLabel_->setString(std::to_string(price_));
}

void PX_Progress::quickTouchHandler() {
    if (!NewbieGuideController::getInstance()->newbieGUideLegalOperation(GuideOperationCode::SpeedUp)) return;
    // price_ is the amount last written on the button, so the diamonds are checked against what
    // the player sees. A refusal closes the popup.
    if (!Tools::detecionDiamonds(price_)) return close();
    if (record_.endTime <= 0) return;

    // Copied first, because the calls below may close the popup or put another record in it, and
    // the reports must still name this object and price.
    const int kind = record_.kind;
    const int id = record_.uniqueId;
    const int price = price_;
    SocketSendController::getInstance()->sendQuick(id, kind);
    OperateDataController::getInstance()->gameQuick(kind, id, price);
    analytics::onEvent("Accelerate", {{"Type", std::to_string(kind)}, {"ID", std::to_string(id)}});
    analytics::onPurchase(format("%d:%d", kind, id), 1, price);
}

void PX_Progress::close() {
    stopAllActions();
    quickButton_->stopAllActions();
    // Clearing the flag before the cleanup makes a repeated or nested close() harmless: the close
    // event and the land's effect happen once per showing. The record itself stays readable
    // afterwards.
    if (!std::exchange(shown_, false)) return;
    removeFromParent();
    if (record_.kind == SpeedUpKind::kAnimal) {
        EventManager::dispatchEventData(events::kCloseAnimalProgress, record_.uniqueId);
    }
    if (BuildingBase* land = shownLand()) land->playNotSelectEffect();
}

void PX_Progress::detectionBoundary() {
    if (!shown_) return;
    const Size size = getContentSize();
    const Size screen = visibleSize();
    // The speed-up button hangs off the right side: half of it is made up for first.
    const Point wanted = getPosition() + Point{quickButton_->getContentSize().width / 2, 0};
    // For a popup of 200 by 100 with a button 60 wide on a screen 800 wide, x = 790 gives a wanted
    // x of 820. The right limit turns that into 600, so the shift is -220. The right and top
    // limits come last and win where a screen is too small for both sides.
    Point inside = wanted;
    if (inside.x < size.width / 2) inside.x = size.width / 2;
    if (inside.x + size.width > screen.width) inside.x = screen.width - size.width;
    if (inside.y < size.height) inside.y = size.height;
    if (inside.y + size.height > screen.height) inside.y = screen.height - size.height;
    setPosition(inside);
    const Point shift = inside - wanted;
    // The popup jumps while the map slides by the same shift, which keeps the object near its
    // popup. Without a shift the map stays put.
    if (shift != Point{}) mapContainer()->moveDragScaleLayer(mapContainer()->getPosition() + shift, kMapSlideSeconds);
}

void PX_Progress::actinoMove(Point offset) {
    // The target is reckoned from where the popup stands at the call. close() stops a move still
    // under way.
    if (shown_) runAction(act::moveTo(0.2f, getPosition() + offset));
}
