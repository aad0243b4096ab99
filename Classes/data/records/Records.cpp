// The little behaviour that the player's records have.

#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "net/SocketSendController.h"
#include "social/achievements/Command.h"
#include "trade/balloon/BalloonRules.h"
#include "trade/recharge/RechargeRules.h"

namespace {

constexpr int kMysticRefreshPrice = 50;

PlayerDataManager& player() { return *PlayerDataManager::getInstance(); }

// A missing row counts as untimed, so getNum then falls back to the stored num.
bool isTimed(const ChengJiuDataBase* row) { return row && row->time > 0; }

}  // namespace

int ChongZhiData::getNumByLv(int rowIndex) const {
    return rechargeRules::coinsOfPack(rowIndex, number, player().level);
}

int BoxInfo::getExp() const { return balloonRules::boxExperience(Tools::getItemSellMoney(itemId), itemNum); }

int BoxInfo::getMoney() const { return balloonRules::boxCoins(Tools::getItemSellMoney(itemId), itemNum); }

void ChengJiuData::reset() {
    // Stage 4 has no lookup of its own: the count is capped at 3, so a finished achievement keeps
    // the last stage's row while num becomes -1.
    base = player().getChengJiuDataBase(chengJiuId, std::min(count, kLastStage));
    if (count > kLastStage) num = -1;
}

void ChengJiuData::resetNum() const {
    if (isTimed(base)) player().command.clearCjTime(chengJiuId);
}

int ChengJiuData::getNum() const { return isTimed(base) ? player().command.getChengJiuHaveTime(*base) : num; }

bool ChengJiuData::isOver() const {
    // The finished case is tested first because base may still point to the stage 3 row, which
    // would otherwise be judged again.
    if (isAllOver() || !base) return false;
    return isTimed(base) ? player().command.isOver(*base) : num >= base->num;
}

void ShenMiDaoJiShi::sendRefreshShop(int kind) {
    state = kRefreshAsked;
    SocketSendController::getInstance()->sendRefreshMysticMarket(kind);
    // The 50 diamonds come off the local balance right after the request is sent, without waiting
    // for an answer.
    if (kind == kPaidRefresh) player().moneyChangeType(MoneyType::kDiamonds, -kMysticRefreshPrice);
}
