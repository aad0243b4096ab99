// Lines that set the server's figures beside the game's own.
#include "component/Ui.h"
#include "hud/GameUILayer.h"
#include "net/Buffer.h"
#include "trade/storage/GameDataCrops.h"
#include "trade/storage/GameDataGoods.h"

namespace {
// The values serve as indexes into debugLines_ and kDebugZ and as row numbers: ServerTotals is 2,
// so its line stands at y 470 + 2 * 30 = 530.
enum Line { PlayerFigures, OwnTotals, ServerTotals };
constexpr Point kFirstLineAt{20, 470};
constexpr Point kLineStep{0, 30};
constexpr int kDebugZ[] = {999999, 9999999, 99999999};
constexpr ui::TextStyle kLine = ui::style(kBoldFont, 22, colors::kWhite)
                                    .shadowed(colors::kBlack, {2, -2})
                                    .anchored(anchor::kLeft)
                                    .aligned(Align::Left);
}  // namespace

void GameUILayer::showDebugLine(int line, const std::string& text) {
    // A reference to the slot, so the label made on first use is stored there and later calls only
    // change its text.
    Label*& label = debugLines_[line];
    if (!label) {
        label = ui::addLabel(this, "", kFirstLineAt + kLineStep * static_cast<float>(line), kLine, kDebugZ[line]);
    }
    label->setString(text);
}

void GameUILayer::setExpla(Buffer& body) {
    if (!debug_) return;
    // The reads follow the order of the fields in the body and must not be swapped.
    const int level = body.readInt();
    const int experience = body.readInt();
    const int coins = body.readInt();
    const int diamonds = body.readInt();
    showDebugLine(PlayerFigures, format("lv= %d , ex= %d , go= %d , zu= %d", level, experience, coins, diamonds));
    // The game's own totals change without a server message, so this line is refreshed by a
    // scheduled callback rather than once.
    schedule("storeTotals", 0, [this] {
        showDebugLine(OwnTotals, format("liang %d huo %d", GameDataCrops::getInstance()->getCurrentNum(),
                                        GameDataGoods::getInstance()->getCurrentNum()));
    });
}

void GameUILayer::setItemLa(Buffer& body) {
    if (!debug_) return;
    body.skipInts(2);
    // The total comes before the flag that tells whose it is, so it is held in a local first. A
    // non-zero flag means the warehouse, zero the barn; the other figure keeps its last value.
    const int total = body.readInt();
    (body.readInt() != 0 ? serverWarehouseTotal_ : serverBarnTotal_) = total;
    showDebugLine(ServerTotals, format("liang %d huo %d ---s", serverBarnTotal_, serverWarehouseTotal_));
}
