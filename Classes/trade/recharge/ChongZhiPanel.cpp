#include "trade/recharge/ChongZhiPanel.h"

#include "component/GridList.h"
#include "component/PanelManager.h"
#include "data/GameEvents.h"
#include "data/PlayerDataManager.h"
#include "trade/common/TradeSupport.h"
#include "trade/recharge/ChongZhiCell.h"

namespace {
constexpr Size kPanelSize{862, 570};
constexpr Point kRibbonAt{-225, 250};
constexpr Point kMirroredRibbonAt{230, 250};
constexpr Point kNoteAt{0, -35};
// Dark letters: white would not read on the light paper of the panel.
constexpr ui::TextStyle kNoteStyle = ui::style(kTextFont, 26, ui::kDark);
constexpr Point kHeaderAt{0, 264};
constexpr Size kGridSize{820, 510};
constexpr Size kCellSize{275, 250};
constexpr Point kGridAt{-410, -265};
// The grid's record leaves the direction at its first value: columns of two products side by side, filled from the
// left, which puts the rows at the bottom of the grid and the note in the gap between them.
constexpr int kProductsPerColumn = 2;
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
    setPanelSize(static_cast<int>(kPanelSize.width), static_cast<int>(kPanelSize.height));
    // The second ribbon is turned about its left end, so that the two meet behind the header.
    ui::addPicture(this, "ui_hd_1052.png", kRibbonAt)->setAnchorPoint(anchor::kLeft);
    Sprite* mirrored = ui::addPicture(this, "ui_hd_1052.png", kMirroredRibbonAt);
    mirrored->setAnchorPoint(anchor::kLeft);
    mirrored->setScaleX(-1);
    listen(events::kGift, [this] { setGifts(); });
    ui::addText(this, "shangdianbaidujia", kNoteAt, kNoteStyle);
    return true;
}

void ChongZhiPanel::setType(int page) {
    if (page != kDiamondPage && page != kCoinPage) return;
    ui::addPicture(this, page == kDiamondPage ? "ui_hd_2062.png" : "ui_hd_2063.png", kHeaderAt);
    grid_ = GridList::create({
        .viewSize = kGridSize,
        .cellSize = kCellSize,
        .direction = ScrollView::Direction::Horizontal,
        .columns = kProductsPerColumn,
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
