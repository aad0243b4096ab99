#include "trade/recharge/ChongZhiPanel.h"

#include "component/GridList.h"
#include "component/PanelManager.h"
#include "data/GameEvents.h"
#include "data/PlayerDataManager.h"
#include "trade/common/TradeSupport.h"
#include "trade/recharge/ChongZhiCell.h"

namespace {
constexpr Size kPanelSize{862, 570};
constexpr Size kGridSize{825, 500};
constexpr Size kCellSize{275, 250};
constexpr Point kGridAt{-408, -266};
int liveShops = 0;  // a new shop is made before the one that it replaces is freed
}  // namespace

void ChongZhiPanel::open(int page) {
    ChongZhiPanel* panel = create();
    panel->setType(page);
    panel->openPanel();
}

const std::vector<ChongZhiData>& ChongZhiPanel::productsOf(int page) {
    return page == kCoinPage ? trade::player().coinPacks : trade::player().rechargeOffers;
}

ChongZhiPanel::~ChongZhiPanel() { PanelManager::getInstance()->rechargeOpen = --liveShops > 0; }

bool ChongZhiPanel::init() {
    PanelManager::getInstance()->rechargeOpen = ++liveShops > 0;
    initFramed(kPanelSize);
    ui::addPicture(this, "ui_hd_1052.png", {-113, 262});
    trade::addMirrored(this, "ui_hd_1052.png", {113, 262});
    listen(events::kGift, [this] { refresh(); });
    return true;
}

void ChongZhiPanel::setType(int page) {
    if (page != kDiamondPage && page != kCoinPage) return;
    ui::addPicture(this, page == kDiamondPage ? "ui_hd_2062.png" : "ui_hd_2063.png", {0, 264});
    if (productsOf(page).empty()) ui::addText(this, "shangdianbaidujia", {0, -35}, {.size = 26});
    grid_ = GridList::create({
        .viewSize = kGridSize,
        .cellSize = kCellSize,
        .columns = 3,
        .createCell = [this] { return ChongZhiCell::create(this); },
        .fillCell = [page](BaseTableViewCell* cell,
                           int index) { static_cast<ChongZhiCell*>(cell)->setData(page, index); },
        .itemCount = [page] { return static_cast<int>(productsOf(page).size()); },
    });
    add(grid_, kGridAt)->getTableView()->setTouchEnabled(false);
}

void ChongZhiPanel::refresh() {
    if (grid_) grid_->reloadData();
}
